#include "game/app/PlayRecorder.h"

#include <nlohmann/json.hpp>

namespace app {

PlayRecorder::PlayRecorder(uint64_t seed, int width, int height, std::string scene, std::string autoplay,
                           std::string prefsJson)
    : seed_(seed),
      width_(width),
      height_(height),
      scene_(std::move(scene)),
      autoplay_(std::move(autoplay)),
      prefsJson_(std::move(prefsJson)) {}

PlayRecorder::~PlayRecorder() {
    Stop();
}

void PlayRecorder::Start() {
    listening_ = true;
    eng::Input::SetPointerObserver([this](eng::Input::PointerAction action, eng::Vector2 p) {
        steps_.push_back({frame_, action, p.x, p.y});
    });
}

void PlayRecorder::Stop() {
    if (!listening_) return;
    eng::Input::SetPointerObserver({});
    listening_ = false;
}

std::string PlayRecorder::Text(int frames) const {
    nlohmann::ordered_json head;
    head["seed"] = seed_;
    head["size"] = {width_, height_};
    if (!scene_.empty()) head["scene"] = scene_;
    if (!autoplay_.empty()) head["autoplay"] = autoplay_;
    if (fps_ != 60) head["fps"] = fps_;
    head["prefs"] = nlohmann::json::parse(prefsJson_, nullptr, false);
    if (head["prefs"].is_discarded()) head["prefs"] = nlohmann::json::object();
    head["frames"] = frames;
    // One step a line, so that a recording reads (and diffs) as the hand-written scripts do. A float
    // goes out with the digits that read back as the same float.
    std::string text = head.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    text.pop_back();  // the closing brace: the steps come first
    text += ",\n\"pointer\": [";
    static constexpr const char* kActions[] = {"down", "move", "up"};
    for (size_t i = 0; i < steps_.size(); ++i) {
        const Step& s = steps_[i];
        nlohmann::ordered_json step;
        step["frame"] = s.frame;
        step["action"] = kActions[int(s.action)];
        step["x"] = s.x;
        step["y"] = s.y;
        text += (i ? ",\n  " : "\n  ") + step.dump();
    }
    text += "\n]}\n";
    return text;
}

}  // namespace app
