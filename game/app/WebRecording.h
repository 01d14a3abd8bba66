#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "game/app/PlayRecorder.h"

namespace app {

/// The page's play recorder (`?record=1`): records the play as --record does on the desktop, keeps the
/// event stream beside it, and offers the recording as a download ("spotlight-run-recording.json")
/// when a run ends (game over or level completed) and whenever the player presses the page's
/// "Save recording" button. The desktop replays it with `spotlight-run --headless --input FILE`.
class WebRecording {
public:
    WebRecording(uint64_t seed, int width, int height, std::string scene, std::string autoplay,
                 std::string prefsJson);

    /// Takes one line of the event stream; a run's end offers the download.
    void OnEvent(const std::string& line, const std::string& type, const std::string& state);
    /// The first scene, once it has loaded (the page falls back to the boot scene when asked for one
    /// that does not load).
    void SetScene(std::string scene) { recorder_.SetScene(std::move(scene)); }
    /// After each frame, with the frames run so far.
    void AfterFrame(int framesRun);
    /// The recording of the frames run so far.
    std::string Text() const { return recorder_.Text(framesRun_); }
    /// The event stream so far, one JSON object a line (as --events writes it).
    const std::string& stream() const { return stream_; }
    /// Offers the recording as a download.
    void Download() const;

private:
    PlayRecorder recorder_;
    std::string stream_;
    int framesRun_ = 0;
};

}  // namespace app
