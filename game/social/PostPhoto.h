#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// A post's photo, taken from the game's own girl: when it first wakes it draws the girl's model
/// `model` as she stands now, with the props of activity `activity` (photo index, see
/// Post::getPhotoIndexFromTitle) in her hands, on that activity's backdrop, and shows the picture on
/// its renderer (a quad) or UI image. Nothing is drawn when the scene has no girl or no such model.
class PostPhoto : public eng::Behaviour {
public:
    int model = 0;
    int activity = 0;
    /// Picture size in texels.
    int width = 128, height = 128;

    void Awake() override;

    /// The names of the model's props the photo of `activity` shows (empty for none).
    static std::vector<const char*> PropsOf(int activity);

    static void Bind(eng::TypeBuilder<PostPhoto>& t);
};

}  // namespace game
