/*
 * Activates a single photo at start; an index outside the list or an empty reference leaves the
 * photos as the scene had them.
 */
#include "game/social/PhotoChooser.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace game {

void PhotoChooser::Start() {
    if (PhotoIndex < 0 || PhotoIndex >= int(photos.size())) return;
    if (eng::SceneObject* photo = photos[size_t(PhotoIndex)].get()) photo->SetActive(true);
}

void PhotoChooser::Bind(eng::TypeBuilder<PhotoChooser>& t) {
    t.field("photos", &PhotoChooser::photos).field("PhotoIndex", &PhotoChooser::PhotoIndex);
}

}  // namespace game
