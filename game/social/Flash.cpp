/*
 * Update turns a request into a flash, and a sequence then lowers the image's alpha from the time
 * elapsed since the flash began.
 */
#include "game/social/Flash.h"

#include "engine/core/Events.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace game {

void Flash::Start() {
    flashImage = GetComponent<eng::Image>();
    SetAlpha(0);
}

void Flash::Update() {
    if (doCameraFlash && !flashing_)
        CameraFlash();
    else
        doCameraFlash = false;
}

void Flash::CameraFlash() {
    // A fade still running reads this same start time, so it jumps back to full opacity along with
    // the new one.
    startTime = eng::Time::time();
    doCameraFlash = false;
    SetAlpha(1);
    flashing_ = true;
    StartSequence(Fade());
    if (eng::Events::enabled()) eng::Events::Emit("flash", {});
}

eng::Sequence Flash::Fade() {
    for (bool last = false; !last;) {
        float c = flashTimelength > 0 ? (eng::Time::time() - startTime) / flashTimelength : 1;
        // Past the full length the value is pinned to 1, so the last pass writes an alpha of
        // exactly 0.
        if (c > 1) {
            c = 1;
            last = true;
        }
        SetAlpha(1 - c);
        co_await eng::NextFrame{};
    }
    flashing_ = false;
}

void Flash::SetAlpha(float a) {
    if (eng::Image* img = flashImage.get()) img->color.a = a;
}

void Flash::Bind(eng::TypeBuilder<Flash>& t) {
    t.field("flashTimelength", &Flash::flashTimelength)
        .field("doCameraFlash", &Flash::doCameraFlash)
        .method("CameraFlash", &Flash::CameraFlash);
}

}  // namespace game
