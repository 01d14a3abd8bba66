/*
 * Runs a controller's state machine and writes the resulting pose to a hierarchy of transforms.
 * The controller is loaded on first need, then bound, which resolves clip tracks to bones and
 * creates the state behaviours; only after that can a state be entered. Each tick advances the
 * clocks, takes at most one transition, runs update callbacks, samples the pose, blends it with
 * the state being faded out and applies it. Parameters set between ticks are plain numbers that
 * the transition conditions read on the next one.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace eng {

namespace {

using Controller = AnimatorController;

// Exceptions derived from std::exception are logged here, so one failing behaviour does not stop
// the others or the rest of the frame. Other thrown types pass through.
template <class Fn>
void CallBehaviour(const SceneObject& owner, const char* what, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Exception(std::string("state behaviour ") + what + " on \"" + owner.name() + "\": " + e.what());
    }
}

}  // namespace

Animator::~Animator() {
    // OnDisable leaves system_ null, so this acts only when the component goes away while still
    // registered.
    if (system_) system_->Remove(*this);
}

void Animator::OnEnable() {
    // With no current system nothing is registered; a system created later picks the animator up
    // in its constructor.
    if (AnimationSystem* s = AnimationSystem::Current()) s->Add(*this);
}

void Animator::OnDisable() {
    if (system_) system_->Remove(*this);
}

void Animator::Bind(TypeBuilder<Animator>& t) {
    t.field("controller", &Animator::controllerPath_).field("speed", &Animator::speed_);
}

// Loads nothing itself. It clears the load flag, so the next call that needs the controller reads
// the new path.
void Animator::controllerPath(std::string path) {
    controllerPath_ = std::move(path);
    controller_.reset();
    loadTried_ = bound_ = entered_ = false;
    state_ = -1;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // Marks loading as done even for a null controller, so passing null leaves the animator idle
    // instead of falling back to its path.
    loadTried_ = true;
    // Dropping entered_ means the old state gets no OnStateExit, and the next tick binds again and
    // enters the default state. Parameter values set earlier are replaced by the new controller's
    // defaults.
    bound_ = entered_ = false;
    state_ = fromState_ = -1;
    fadeDuration_ = 0;
    params_.clear();
    if (controller_)
        for (const auto& p : controller_->parameters()) params_.push_back(p.defaultValue);
}

const AnimatorController* Animator::controller() {
    return EnsureLoaded() ? controller_.get() : nullptr;
}

bool Animator::EnsureLoaded() {
    if (controller_) return true;
    if (loadTried_) return false;
    // Set before the attempt, so a failed load is not repeated on each tick.
    loadTried_ = true;
    if (controllerPath_.empty()) return false;
    auto c = AnimatorController::Load(controllerPath_);  // failures are logged by the loader
    if (!c) return false;
    SetController(std::move(c));
    return true;
}

// Needs a loaded controller. The rest pose is whatever local pose the bones have at this moment,
// so binding must happen before the first pose is applied.
void Animator::Bind() {
    bound_ = true;
    bones_.clear();
    trackBones_.clear();
    behaviours_.clear();
    // Runs parallel to bones_: the same index names the same bone, so a bone used by several clips
    // gets a single entry.
    std::vector<std::string> paths;
    for (const auto& state : controller_->states()) {
        std::vector<int> map;
        behaviours_.emplace_back();
        for (const std::string& name : state.behaviours)
            behaviours_.back().push_back(StateMachineBehaviour::Create(name));
        if (state.clip) {
            for (const auto& track : state.clip->tracks()) {
                auto it = std::find(paths.begin(), paths.end(), track.bone);
                int index = int(it - paths.begin());
                if (it == paths.end()) {
                    Transform* t = track.bone.empty() ? &transform() : transform().Find(track.bone);
                    if (!t) {
                        Log::Warning("animator on \"" + gameObject().Path() + "\": clip " +
                                     state.clip->path() + " names the missing bone \"" + track.bone +
                                     "\"; its other bones still play");
                        // The map needs one entry per track, missing bones included, because
                        // SamplePose looks tracks up by position.
                        map.push_back(-1);
                        continue;
                    }
                    paths.push_back(track.bone);
                    bones_.push_back({t, t->localPosition(), t->localScale(), t->localRotation(), 0});
                }
                if (index < int(bones_.size()) && bones_[size_t(index)].transform.get() == nullptr) {
                    map.push_back(-1);
                    continue;
                }
                Bone& b = bones_[size_t(index)];
                // Bits 1, 2 and 4 stand for position, rotation and scale, gathered over the clips
                // of all states. If one clip keys position and another rotation, the mask is 3 and
                // ApplyPose leaves the bone's scale to other code.
                b.channels |= (track.position.empty() ? 0 : 1) | (track.rotation.empty() ? 0 : 2) |
                              (track.scale.empty() ? 0 : 4);
                map.push_back(index);
            }
        }
        trackBones_.push_back(std::move(map));
    }
    // Sized once here; SamplePose writes by index and does not grow its output.
    pose_.resize(bones_.size());
    fromPose_.resize(bones_.size());
}

// Int, float and bool parameters are interchangeable because they are stored alike as numbers;
// triggers match only triggers. On -1 the setters do nothing and the getters return zero or false.
int Animator::Param(const std::string& name, Controller::ParamType type) {
    if (!EnsureLoaded()) return -1;
    int i = controller_->FindParameter(name);
    bool numeric = type != Controller::ParamType::Trigger;
    if (i >= 0) {
        auto have = controller_->parameters()[size_t(i)].type;
        bool haveNumeric = have != Controller::ParamType::Trigger;
        if (have == type || (numeric && haveNumeric)) return i;
    }
    // The requested type is part of the key, so a wrong call made each frame warns once per name
    // and type.
    std::string key = name + "/" + std::to_string(int(type));
    if (std::find(warned_.begin(), warned_.end(), key) == warned_.end()) {
        warned_.push_back(key);
        Log::Warning("animator on \"" + gameObject().Path() + "\": controller " + controller_->path() +
                     (i < 0 ? " has no parameter \"" : " has a parameter of another type named \"") + name +
                     "\"");
    }
    return -1;
}

void Animator::SetInteger(const std::string& name, int value) {
    // Stored as a float, so whole numbers are exact only up to 16777216 in size.
    if (int i = Param(name, Controller::ParamType::Int); i >= 0) params_[size_t(i)] = float(value);
}
int Animator::GetInteger(const std::string& name) {
    int i = Param(name, Controller::ParamType::Int);
    // Reading a float parameter this way drops the fraction: 2.7 gives 2.
    return i >= 0 ? int(params_[size_t(i)]) : 0;
}
void Animator::SetFloat(const std::string& name, float value) {
    if (int i = Param(name, Controller::ParamType::Float); i >= 0) params_[size_t(i)] = value;
}
float Animator::GetFloat(const std::string& name) {
    int i = Param(name, Controller::ParamType::Float);
    return i >= 0 ? params_[size_t(i)] : 0;
}
void Animator::SetBool(const std::string& name, bool value) {
    if (int i = Param(name, Controller::ParamType::Bool); i >= 0) params_[size_t(i)] = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(const std::string& name) {
    int i = Param(name, Controller::ParamType::Bool);
    return i >= 0 && params_[size_t(i)] != 0;
}
// The trigger stays set until a transition that tests it fires or ResetTrigger clears it, so it
// can wait over many frames.
void Animator::SetTrigger(const std::string& name) {
    if (int i = Param(name, Controller::ParamType::Trigger); i >= 0) params_[size_t(i)] = 1;
}
void Animator::ResetTrigger(const std::string& name) {
    if (int i = Param(name, Controller::ParamType::Trigger); i >= 0) params_[size_t(i)] = 0;
}

bool Animator::HasState(const std::string& stateName) {
    return EnsureLoaded() && controller_->FindState(stateName) >= 0;
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    CrossFade(stateName, 0, layer, normalizedTime);
}

// The state changes and its callbacks run inside this call, but the bones move only at the next
// tick. Naming the current state restarts it, and with a duration it fades from its own earlier
// time.
void Animator::CrossFade(const std::string& stateName, float duration, int /*layer*/, float normalizedTime) {
    if (!EnsureLoaded()) return;
    int s = controller_->FindState(stateName);
    if (s < 0) {
        Log::Warning("animator on \"" + gameObject().Path() + "\": controller " + controller_->path() +
                     " has no state \"" + stateName + "\"");
        return;
    }
    // EnterState indexes the behaviour lists that Bind creates, so this cannot wait for the first
    // tick.
    if (!bound_) Bind();
    EnterState(s, normalizedTime, duration);
}

float Animator::StateLength(int state) const {
    const auto& s = controller_->states()[size_t(state)];
    // A state without a clip counts as one second long, which gives its exit times a meaning and
    // keeps divisions by the length valid.
    return s.clip ? s.clip->length() : 1;
}

AnimatorStateInfo Animator::Info(int state, float time) const {
    const auto& s = controller_->states()[size_t(state)];
    float len = StateLength(state);
    // The normalized time is not wrapped: 3 seconds into a 2-second state is 1.5, one full pass
    // and a half.
    return {s.name, time / len, len, s.loop};
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) {
    if (!EnsureLoaded()) return {};
    // Before any state is entered, the default state is reported at time zero, which is where the
    // first tick will start.
    if (state_ < 0) return Info(controller_->defaultState(), 0);
    return Info(state_, time_);
}

// The order matters: the old state is told to exit while state_ and time_ still describe it, and
// the new one is told to enter once they describe the new state.
void Animator::EnterState(int state, float normalizedTime, float fade) {
    if (state_ >= 0 && entered_) {
        AnimatorStateInfo old = Info(state_, time_);
        for (auto& b : behaviours_[size_t(state_)])
            if (b) CallBehaviour(gameObject(), "OnStateExit", [&] { b->OnStateExit(*this, old); });
    }
    // Only one outgoing state is kept. A fade begun during another drops the earlier source and
    // blends from the state that was current.
    if (fade > 0 && state_ >= 0) {
        fromState_ = state_;
        fromTime_ = time_;
        fadeDuration_ = fade;
        fadeElapsed_ = 0;
    } else {
        fromState_ = -1;
        fadeDuration_ = 0;
    }
    state_ = state;
    // The start is a fraction of the state's length: 0.25 of a 2-second clip is 0.5 seconds.
    time_ = normalizedTime * StateLength(state);
    entered_ = true;
    AnimatorStateInfo info = Info(state_, time_);
    for (auto& b : behaviours_[size_t(state)])
        if (b) CallBehaviour(gameObject(), "OnStateEnter", [&] { b->OnStateEnter(*this, info); });
}

// The conditions must hold together, and the exit time too if there is one. With neither, the
// transition is taken as soon as it is checked.
bool Animator::ConditionsHold(const Controller::Transition& t) const {
    for (const auto& c : t.conditions) {
        float v = params_[size_t(c.parameter)];
        bool ok = false;
        switch (c.op) {
            case Controller::Op::Equals:
                ok = v == c.value;
                break;
            case Controller::Op::NotEquals:
                ok = v != c.value;
                break;
            case Controller::Op::Greater:
                ok = v > c.value;
                break;
            case Controller::Op::Less:
                ok = v < c.value;
                break;
            case Controller::Op::IsSet:
                ok = v != 0;
                break;
        }
        if (!ok) return false;
    }
    if (t.hasExitTime) {
        float nt = time_ / StateLength(state_);
        bool loop = controller_->states()[size_t(state_)].loop;
        // An exit time below 1 is compared within the current loop. The second test catches a
        // frame that steps over the end: with exit time 0.8, going from 0.78 to 1.1 leaves a
        // fraction of 0.1 but still passes.
        if (loop && t.exitTime < 1) return nt - std::floor(nt) >= t.exitTime || nt >= 1;
        // Here total time counts, so a looping state with exit time 2.5 plays two and a half times
        // before it may leave.
        return nt >= t.exitTime;
    }
    return true;
}

void Animator::Tick(float dt) {
    if (!EnsureLoaded()) return;
    if (!bound_) Bind();
    // Skipped when Play or CrossFade has already chosen a state.
    if (!entered_) EnterState(controller_->defaultState(), 0, 0);
    // The animator's speed scales the fade as well as both clocks, while a state's own speed
    // affects only that state's clock.
    float d = dt * speed_;
    const auto& states = controller_->states();
    time_ += d * states[size_t(state_)].speed;
    if (fadeDuration_ > 0) {
        // The outgoing state keeps playing while it fades, so its motion does not freeze during
        // the blend.
        fromTime_ += d * states[size_t(fromState_)].speed;
        fadeElapsed_ += d;
        if (fadeElapsed_ >= fadeDuration_) fadeDuration_ = 0, fromState_ = -1;
    }

    // Transitions from any state are checked first, then those of the current state; the first that holds
    // wins.
    for (int pass = 0; pass < 2; ++pass) {
        bool fired = false;
        for (const auto& t : controller_->transitions()) {
            if (pass == 0 ? t.from != -1 : t.from != state_) continue;
            // Without this, an any-state transition whose condition stays true would restart its
            // target on each tick.
            if (t.from == -1 && t.to == state_ && !t.canTransitionToSelf) continue;
            if (!ConditionsHold(t)) continue;
            // Only the triggers of the transition taken are used up. They are cleared before
            // EnterState, so a callback that sets one again is not undone.
            for (const auto& c : t.conditions)
                if (controller_->parameters()[size_t(c.parameter)].type == Controller::ParamType::Trigger)
                    params_[size_t(c.parameter)] = 0;
            EnterState(t.to, 0, t.duration);
            fired = true;
            break;
        }
        // Stopping after one transition means a chain of states whose conditions already hold
        // takes one tick per step.
        if (fired) break;
    }

    if (!behaviours_[size_t(state_)].empty()) {
        AnimatorStateInfo info = Info(state_, time_);
        for (auto& b : behaviours_[size_t(state_)])
            if (b) CallBehaviour(gameObject(), "OnStateUpdate", [&] { b->OnStateUpdate(*this, info); });
    }

    // Sampled after the callbacks, so a behaviour that calls Play is already visible in this
    // frame's pose.
    SamplePose(state_, time_, pose_);
    if (fadeDuration_ > 0 && fromState_ >= 0) {
        SamplePose(fromState_, fromTime_, fromPose_);
        // The weight belongs to the new state: 0.1 seconds into a 0.4-second fade it is 0.25, so
        // three quarters of the old pose remain.
        float w = math::Clamp01(fadeElapsed_ / fadeDuration_);
        for (size_t i = 0; i < pose_.size(); ++i) {
            pose_[i].p = Vector3::LerpUnclamped(fromPose_[i].p, pose_[i].p, w);
            pose_[i].s = Vector3::LerpUnclamped(fromPose_[i].s, pose_[i].s, w);
            pose_[i].r = Quaternion::Lerp(fromPose_[i].r, pose_[i].r, w);
        }
    }
    ApplyPose();
}

void Animator::SamplePose(int state, float time, std::vector<Pose>& out) const {
    // Starting from the rest pose returns channels that this state's clip does not key to rest,
    // instead of keeping the previous state's values.
    for (size_t i = 0; i < bones_.size(); ++i)
        out[i] = {bones_[i].restPosition, bones_[i].restScale, bones_[i].restRotation};
    const auto& s = controller_->states()[size_t(state)];
    if (!s.clip) return;
    float len = s.clip->length();
    // The state's loop flag decides here, not the clip's. At time 2.5 a 2-second clip is sampled
    // at 0.5 when looping and held at 2 otherwise.
    float t = s.loop ? math::Repeat(time, len) : std::min(std::max(time, 0.0f), len);
    const auto& tracks = s.clip->tracks();
    const auto& map = trackBones_[size_t(state)];
    for (size_t k = 0; k < tracks.size(); ++k) {
        int b = map[k];
        if (b < 0) continue;
        const auto& tr = tracks[k];
        Pose& p = out[size_t(b)];
        if (!tr.position.empty()) p.p = tr.position.Sample(t, tr.interpolation);
        if (!tr.rotation.empty()) p.r = Quaternion::Euler(tr.rotation.Sample(t, tr.interpolation));
        if (!tr.scale.empty()) p.s = tr.scale.Sample(t, tr.interpolation);
    }
}

void Animator::ApplyPose() {
    for (size_t i = 0; i < bones_.size(); ++i) {
        Transform* t = bones_[i].transform.get();
        // A bone's transform may be gone since binding; the other bones still get their pose.
        if (!t) continue;
        uint8_t ch = bones_[i].channels;
        if (ch & 1) t->localPosition(pose_[i].p);
        if (ch & 2) t->localRotation(pose_[i].r);
        if (ch & 4) t->localScale(pose_[i].s);
    }
}

}  // namespace eng
