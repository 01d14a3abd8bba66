#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// One photo set of a post (one set per girl model): shows the photo at `PhotoIndex` when it starts.
/// The post sets the index before the set first runs.
class PhotoChooser : public eng::Behaviour {
public:
    /// One photo per activity, in the order of Post::getPhotoIndexFromTitle.
    std::vector<eng::Ref<eng::SceneObject>> photos;
    /// Which photo to show.
    int PhotoIndex = 0;
    /// The girl model the photos of this set show, given to the shown photo's PostPhoto before it wakes
    /// (so a set template serves every model); -1 leaves each photo's own `model`.
    int model = -1;

    void Start() override;

    static void Bind(eng::TypeBuilder<PhotoChooser>& t);
};

}  // namespace game
