#include "game/app/InputScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/Input.h"
#include "engine/core/SceneFile.h"

namespace app {

InputScript InputScript::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": input script not found or unreadable");
    std::ostringstream ss;
    ss << in.rdbuf();
    return FromJsonText(ss.str(), path);
}

InputScript InputScript::FromJsonText(const std::string& text, const std::string& path) {
    nlohmann::json doc = eng::SceneFile::Parse(text, path);
    if (!doc.is_array()) throw std::runtime_error(path + ": expected a JSON list of pointer events");
    InputScript script;
    for (size_t i = 0; i < doc.size(); ++i) {
        const auto& e = doc[i];
        std::string at = path + ": at /" + std::to_string(i) + ": ";
        if (!e.is_object()) throw std::runtime_error(at + "expected an object");
        Step s{};
        if (e.contains("frame") && e["frame"].is_number_integer() && e["frame"].get<int>() >= 0)
            s.frame = e["frame"].get<int>();
        else if (e.contains("t") && e["t"].is_number() && e["t"].get<double>() >= 0)
            s.frame = int(std::lround(e["t"].get<double>() * 60));
        else
            throw std::runtime_error(at + "expected \"frame\" (whole number >= 0) or \"t\" (seconds >= 0)");
        std::string action = e.value("action", "");
        if (action == "down")
            s.action = Step::Action::Down;
        else if (action == "move")
            s.action = Step::Action::Move;
        else if (action == "up")
            s.action = Step::Action::Up;
        else
            throw std::runtime_error(at + "expected \"action\" down, move or up");
        if (!e.contains("x") || !e["x"].is_number() || !e.contains("y") || !e["y"].is_number())
            throw std::runtime_error(at + "expected numbers \"x\" and \"y\" (screen pixels)");
        s.position = {e["x"].get<float>(), e["y"].get<float>()};
        script.steps_.push_back(s);
    }
    std::stable_sort(script.steps_.begin(), script.steps_.end(),
                     [](const Step& a, const Step& b) { return a.frame < b.frame; });
    return script;
}

void InputScript::Apply(int frame) {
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
