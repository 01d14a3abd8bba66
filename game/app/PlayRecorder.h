#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Input.h"

namespace app {

/// Records a play's pointer as a replayable script (--record): every pointer event the engine is fed
/// (by the window, the page or a script), with the frame it came in, and how the run began: the seed,
/// the screen size, the first scene, the bot's mode, the store's values and the play's length. `Text()` is
/// what
/// `--input` reads back, so a headless run of it plays the same frames to the same event stream.
///
///     PlayRecorder rec(seed, Screen::width(), Screen::height(), scene, autoplay, Prefs::All().dump());
///     rec.Start();                     // from here on every pointer event is kept
///     rec.SetFrame(frame);             // before each frame, with the runner's frame number
///     rec.Stop(); Write(rec.Text(framesRun));
class PlayRecorder {
public:
    PlayRecorder(uint64_t seed, int width, int height, std::string scene, std::string autoplay,
                 std::string prefsJson);
    ~PlayRecorder();
    PlayRecorder(const PlayRecorder&) = delete;
    PlayRecorder& operator=(const PlayRecorder&) = delete;

    /// Listens to the engine's pointer (one recorder at a time).
    void Start();
    /// Stops listening (also on destruction).
    void Stop();
    /// The first scene, when it is known only after the recording began.
    void SetScene(std::string scene) { scene_ = std::move(scene); }
    /// The run's display rate when it is not 60 frames a second (a headless --fps run).
    void SetFps(int fps) { fps_ = fps; }
    /// The frame the events fed from now on belong to.
    void SetFrame(int frame) { frame_ = frame; }
    /// The recording so far, as a pointer script (JSON, one step a line), of a play `frames` frames
    /// long (a replay stops there unless told otherwise).
    std::string Text(int frames) const;
    size_t steps() const { return steps_.size(); }

private:
    struct Step {
        int frame;
        eng::Input::PointerAction action;
        float x, y;
    };
    uint64_t seed_;
    int width_, height_;
    std::string scene_, autoplay_, prefsJson_;
    std::vector<Step> steps_;
    int frame_ = 0;
    int fps_ = 60;
    bool listening_ = false;
};

}  // namespace app
