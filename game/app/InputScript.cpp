#include "game/app/InputScript.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Input.h"
#include "engine/core/ReadWholeFile.h"
#include "engine/core/SceneFile.h"

namespace app {

InputScript InputScript::Load(const std::string& path, double framesPerSecond) {
    std::string error;
    const std::optional<std::string> text = eng::ReadWholeFile(path, eng::FileLimit::kInputScript, &error);
    if (!text) throw std::runtime_error("input script " + error);
    return FromJsonText(*text, path, framesPerSecond);
}

namespace {

// The runner counts frames in an int: a step past its last frame could never fire on time.
constexpr int kLastFrame = std::numeric_limits<int>::max();
// The frame of a step: "frame" (a whole number) when given, else "t" (seconds, to the nearest frame).
int StepFrame(const nlohmann::json& e, const std::string& at, double kFramesPerSecond) {
    if (auto f = e.find("frame"); f != e.end()) {
        if (!f->is_number_unsigned() || f->get<uint64_t>() > uint64_t(kLastFrame))
            throw std::runtime_error(at + "\"frame\" expects a whole number from 0 to " +
                                     std::to_string(kLastFrame));
        return int(f->get<uint64_t>());
    }
    if (auto t = e.find("t"); t != e.end()) {
        const double seconds = t->is_number() ? t->get<double>() : -1;
        const double frame = std::round(seconds * kFramesPerSecond);
        if (!(seconds >= 0 && frame <= kLastFrame))  // NaN fails as well
            throw std::runtime_error(at + "\"t\" expects seconds from 0 to " +
                                     std::to_string(int(kLastFrame / kFramesPerSecond)));
        return int(frame);
    }
    throw std::runtime_error(at + "expected \"frame\" (whole number >= 0) or \"t\" (seconds >= 0)");
}

InputScript::Step::Action StepAction(const nlohmann::json& e, const std::string& at) {
    auto a = e.find("action");
    // A missing or non-string action becomes empty, matches no case and ends in the throw.
    const std::string action = a != e.end() && a->is_string() ? a->get<std::string>() : "";
    if (action == "down") return InputScript::Step::Action::Down;
    if (action == "move") return InputScript::Step::Action::Move;
    if (action == "up") return InputScript::Step::Action::Up;
    throw std::runtime_error(at + "expected \"action\" down, move or up");
}

// A coordinate must fit a float: converting a larger double is undefined.
bool IsCoordinate(const nlohmann::json& e, const char* key) {
    auto v = e.find(key);
    return v != e.end() && v->is_number() && std::abs(v->get<double>()) <= std::numeric_limits<float>::max();
}

}  // namespace

InputScript InputScript::FromJsonText(const std::string& text, const std::string& path,
                                      double framesPerSecond) {
    nlohmann::json doc = eng::SceneFile::Parse(text, path);
    if (!doc.is_array()) throw std::runtime_error(path + ": expected a JSON list of pointer events");
    InputScript script;
    for (size_t i = 0; i < doc.size(); ++i) {
        const auto& e = doc[i];
        std::string at = path + ": at /" + std::to_string(i) + ": ";
        if (!e.is_object()) throw std::runtime_error(at + "expected an object");
        Step s{};
        s.frame = StepFrame(e, at, framesPerSecond);
        s.action = StepAction(e, at);
        if (!IsCoordinate(e, "x") || !IsCoordinate(e, "y"))
            throw std::runtime_error(at + "expected numbers \"x\" and \"y\" (screen pixels)");
        s.position = {e["x"].get<float>(), e["y"].get<float>()};
        script.steps_.push_back(s);
    }
    std::stable_sort(script.steps_.begin(), script.steps_.end(),
                     [](const Step& a, const Step& b) { return a.frame < b.frame; });
    return script;
}

void InputScript::Apply(int frame) {
    // Steps of skipped frames are caught up: a first call with 5 delivers everything from frame 0
    // to 5.
    while (next_ < steps_.size() && steps_[next_].frame <= frame) {
        const Step& s = steps_[next_++];
        switch (s.action) {
            case Step::Action::Down:
                eng::Input::InjectPointer(true, s.position);
                break;
            case Step::Action::Move:
                eng::Input::InjectPointerMove(s.position);
                break;
            case Step::Action::Up:
                eng::Input::InjectPointer(false, s.position);
                break;
        }
    }
}

}  // namespace app
