#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationClip.h"

namespace eng {

/// An animator's data: parameters, states (each playing a clip) and the transitions between them. One
/// file per character type, assets/anims/<path>.json; the format is in docs/animation.md.
class AnimatorController {
public:
    enum class ParamType { Int, Float, Bool, Trigger };
    struct Parameter {
        std::string name;
        ParamType type = ParamType::Int;
        float defaultValue = 0;
    };
    enum class Op { Equals, NotEquals, Greater, Less, IsSet };
    struct Condition {
        int parameter = 0;
        Op op = Op::IsSet;
        float value = 0;
    };
    struct Transition {
        int from = -1;  // -1: from any state
        int to = 0;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1;  // normalised time of the source state
        float duration = 0;  // cross-fade seconds
        bool canTransitionToSelf = false;
    };
    struct State {
        std::string name;
        std::string clipPath;
        std::shared_ptr<const AnimationClip> clip;  // nullptr: the rest pose
        float speed = 1;
        bool loop = true;
        std::vector<std::string> behaviours;
    };

    /// The controller at assets/anims/<path>.json, loaded once and shared; a missing or malformed file is
    /// logged with its path and location and gives nullptr.
    static std::shared_ptr<const AnimatorController> Load(const std::string& path);
    /// Builds a controller from a parsed document (clips are loaded by their paths); throws SceneFileError.
    static std::shared_ptr<AnimatorController> Parse(const nlohmann::json& doc, const std::string& path);
    static void ClearCache();

    const std::string& path() const { return path_; }
    const std::vector<Parameter>& parameters() const { return parameters_; }
    const std::vector<State>& states() const { return states_; }
    const std::vector<Transition>& transitions() const { return transitions_; }
    int defaultState() const { return defaultState_; }
    /// Index of a state or parameter by name, or -1.
    int FindState(const std::string& name) const;
    int FindParameter(const std::string& name) const;

private:
    std::string path_;
    std::vector<Parameter> parameters_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    int defaultState_ = 0;
};

}  // namespace eng
