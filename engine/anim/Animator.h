#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace eng {

class AnimationSystem;

/// What an animator is playing.
struct AnimatorStateInfo {
    std::string name;
    /// Time in the state divided by the clip length (grows past 1; a looping clip repeats each 1).
    float normalizedTime = 0;
    float length = 0;  // seconds of the state's clip
    bool loop = true;
    bool IsName(const std::string& n) const { return name == n; }
};

/// Plays an AnimatorController on its object's descendants. Parameters steer the transitions; the
/// AnimationSystem advances every enabled animator once per frame after LateUpdate. Without a usable
/// controller (missing or malformed file) the character stays in its rest pose.
class Animator final : public Behaviour {
public:
    Animator() = default;
    Animator(const Animator& o) : Behaviour(o), controllerPath_(o.controllerPath_), speed_(o.speed_) {}
    ~Animator() override;

    /// Controller resource path under assets/anims (without ".json"); loaded on first use.
    const std::string& controllerPath() const { return controllerPath_; }
    void controllerPath(std::string path);
    /// Uses an already loaded controller (tools, tests).
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller();
    /// Playback rate of every state (1 normal).
    float speed() const { return speed_; }
    void speed(float s) { speed_ = s; }

    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name);
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name);
    /// Sets a trigger: it stays set until a transition uses it or ResetTrigger.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    /// Jumps to a state at a normalised time (0 start, 0.5 half way); an unknown name is logged.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = 0);
    /// Blends into a state over duration seconds.
    void CrossFade(const std::string& stateName, float duration, int layer = -1, float normalizedTime = 0);
    /// The current state (layer 0; the only layer).
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0);
    bool HasState(const std::string& stateName);
    bool isInTransition() const { return fadeDuration_ > 0; }

    /// Advances time, transitions and the pose by dt seconds (called by the AnimationSystem).
    void Tick(float dt);

    void OnEnable() override;
    void OnDisable() override;
    static void Bind(TypeBuilder<Animator>& t);

private:
    struct Bone {
        Ref<Transform> transform;
        Vector3 restPosition, restScale;
        Quaternion restRotation;
        uint8_t channels = 0;  // animated channels: 1 position, 2 rotation, 4 scale
    };
    struct Pose {
        Vector3 p, s;
        Quaternion r;
    };

    bool EnsureLoaded();
    void Bind();
    int Param(const std::string& name, AnimatorController::ParamType type);
    bool ConditionsHold(const AnimatorController::Transition& t) const;
    void EnterState(int state, float normalizedTime, float fade);
    void SamplePose(int state, float time, std::vector<Pose>& out) const;
    void ApplyPose();
    AnimatorStateInfo Info(int state, float time) const;
    float StateLength(int state) const;

    std::string controllerPath_;
    float speed_ = 1;

    std::shared_ptr<const AnimatorController> controller_;
    bool loadTried_ = false;
    bool bound_ = false;
    std::vector<float> params_;
    std::vector<Bone> bones_;
    std::vector<std::vector<int>> trackBones_;  // per state: bone index of each clip track (-1: missing)
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours_;
    std::vector<Pose> pose_, fromPose_;
    std::vector<std::string> warned_;
    int state_ = -1, fromState_ = -1;
    float time_ = 0, fromTime_ = 0;
    float fadeDuration_ = 0, fadeElapsed_ = 0;
    bool entered_ = false;
    AnimationSystem* system_ = nullptr;
    friend class AnimationSystem;
};

}  // namespace eng
