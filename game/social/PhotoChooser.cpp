#include "game/social/PhotoChooser.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "game/social/PostPhoto.h"

namespace game {

void PhotoChooser::Start() {
    if (PhotoIndex < 0 || PhotoIndex >= int(photos.size())) return;
    eng::SceneObject* photo = photos[size_t(PhotoIndex)].get();
    if (!photo) return;
    if (model >= 0)
        if (auto* shot = photo->GetComponent<PostPhoto>()) shot->model = model;
    photo->SetActive(true);
}

void PhotoChooser::Bind(eng::TypeBuilder<PhotoChooser>& t) {
    t.field("photos", &PhotoChooser::photos)
        .field("PhotoIndex", &PhotoChooser::PhotoIndex)
        .field("model", &PhotoChooser::model);
}

}  // namespace game
