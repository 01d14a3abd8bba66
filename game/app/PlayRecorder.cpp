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

namespace {

// One JSON value as the recording writes it: text that is not UTF-8 becomes U+FFFD.
std::string Dump(const nlohmann::json& j) {
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::string PlayRecorder::Text(int frames) const {
    // The keys in this order, written out (an ordered JSON object would add a second instantiation of
    // the JSON library to the web page for it).
    std::string text = "{\"seed\":" + Dump(seed_) + ",\"size\":" + Dump({width_, height_});
    if (!scene_.empty()) text += ",\"scene\":" + Dump(scene_);
    if (!autoplay_.empty()) text += ",\"autoplay\":" + Dump(autoplay_);
    if (fps_ != 60) text += ",\"fps\":" + Dump(fps_);
    nlohmann::json prefs = nlohmann::json::parse(prefsJson_, nullptr, false);
    if (prefs.is_discarded()) prefs = nlohmann::json::object();
    text += ",\"prefs\":" + Dump(prefs) + ",\"frames\":" + Dump(frames);
    // One step a line, so that a recording reads (and diffs) as the hand-written scripts do. A float
    // goes out with the digits that read back as the same float.
    text += ",\n\"pointer\": [";
    static constexpr const char* kActions[] = {"down", "move", "up"};
    for (size_t i = 0; i < steps_.size(); ++i) {
        const Step& s = steps_[i];
        text += i ? ",\n  " : "\n  ";
        text += "{\"frame\":" + Dump(s.frame) + ",\"action\":" + Dump(kActions[int(s.action)]) +
                ",\"x\":" + Dump(s.x) + ",\"y\":" + Dump(s.y) + "}";
    }
    text += "\n]}\n";
    return text;
}

}  // namespace app
