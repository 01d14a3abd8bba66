#pragma once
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

private:
    std::vector<Step> steps_;
    size_t next_ = 0;
};

}  // namespace app
