#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace eng {
class Image;
}

namespace game {

/// A camera flash on a full-screen UI image: it turns fully opaque at once and fades out over
/// `flashTimelength` seconds. A request made while a flash fades is dropped. The finish line fires it
/// when it wakes the stage (the photo of the post is taken).
class Flash : public eng::Behaviour {
public:
    /// Fade-out time in seconds.
    float flashTimelength = 0.2f;
    /// Set to have the flash fire on the next frame; cleared then.
    bool doCameraFlash = false;

    void Start() override;
    void Update() override;

    /// Starts a flash at once (a flash already fading starts over).
    void CameraFlash();
    /// A flash is fading.
    bool flashing() const { return flashing_; }

    static void Bind(eng::TypeBuilder<Flash>& t);

private:
    eng::Sequence Fade();
    void SetAlpha(float a);

    eng::Ref<eng::Image> flashImage;
    float startTime = 0;
    bool flashing_ = false;
};

}  // namespace game
