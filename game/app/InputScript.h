#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace app {

/// A scripted pointer: timed presses, moves and releases in screen pixels (origin bottom-left), fed to
/// the engine's input at the start of their frame. File form (JSON, comments allowed):
/// `[{"frame": 10, "action": "down", "x": 270, "y": 300}, {"t": 0.5, "action": "up", "x": 270, "y": 300}]`
/// where "t" is seconds (at `framesPerSecond`, 60 unless the run says otherwise) and action is down, move or
/// up. "frame" wins over "t"; a step must fall between frame 0 and the last frame the runner counts
/// (2147483647), and x and y must fit a float.
///
/// A recorded play (--record) is the same steps in an object that also says how the run began:
/// `{"seed": 42, "size": [540, 960], "scene": "Boot", "autoplay": "good", "fps": 30, "prefs": {...},
/// "frames": 900, "pointer": [steps]}`, every key but "pointer" optional ("frames": the play's length,
/// "fps": its display rate when not 60).
class InputScript {
public:
    struct Step {
        int frame;
        enum class Action { Down, Move, Up } action;
        eng::Vector2 position;
    };

    /// Reads a script; throws std::runtime_error with the file, entry and fault.
    static InputScript Load(const std::string& path, double framesPerSecond = 60);
    static InputScript FromJsonText(const std::string& text, const std::string& path,
                                    double framesPerSecond = 60);

    /// Feeds the steps of frame `frame` to the engine's input.
    void Apply(int frame);
    const std::vector<Step>& steps() const { return steps_; }

    /// How a recorded run began (each unset when the script does not say).
    struct Start {
        std::optional<uint64_t> seed;
        std::optional<int> width, height;
        std::optional<int> frames;
        std::optional<int> fps;
        std::string scene, autoplay;
        std::optional<std::string> prefs;  // the store's values, as JSON object text
    };
    const Start& start() const { return start_; }

private:
    std::vector<Step> steps_;
    Start start_;
    size_t next_ = 0;
};

}  // namespace app
