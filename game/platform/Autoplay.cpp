#include "game/platform/Autoplay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/PlayerMovementController.h"
#include "game/level/LevelSpawner.h"
#include "game/main/MB.h"
#include "game/platform/RunOptions.h"

namespace game {

namespace {

constexpr float kGateX = 3.3f;
constexpr float kTrackKeep = 5.0f;  // never steer further out than this

}  // namespace

float Autoplay::GateTargetX(const std::string& pairName, bool wantGood) {
    float goodX = pairName == "RedDoor" ? -kGateX : kGateX;
    return wantGood ? goodX : -goodX;
}

void Autoplay::Start() {
    if (mode.empty()) mode = RunOptions::autoplay;
    pmc_ = eng::FindObjectOfType<PlayerMovementController>();
}

void Autoplay::Press(eng::Vector2 at) {
    finger_ = at;
    eng::Input::InjectPointer(true, at);
    held_ = true;
}

void Autoplay::Release() {
    eng::Input::InjectPointer(false, finger_);
    held_ = false;
}

bool Autoplay::OnNarrowStretch(float runnerZ) {
    // Keep to the centre from a little before a narrow strip until the body has left it.
    for (eng::Transform* c : LevelSpawner::Instance().transform().children()) {
        eng::Transform* entrance = c->Find("NarrowTileStart");
        eng::Collider* strip = entrance ? entrance->gameObject().GetComponent<eng::Collider>() : nullptr;
        if (!strip) continue;
        eng::Bounds b = strip->bounds();
        if (runnerZ > b.min.z - narrowLeadIn && runnerZ < b.max.z + 0.6f) return true;
    }
    return false;
}

float Autoplay::TargetX(float runnerZ) {
    if (OnNarrowStretch(runnerZ)) return 0;
    // The nearest gate pair still ahead decides; between gates the bot keeps to the centre line.
    eng::SceneObject* next = nullptr;
    float nextZ = 1e9f;
    eng::Transform& spawner = LevelSpawner::Instance().transform();
    for (eng::Transform* c : spawner.children()) {
        const std::string& n = c->gameObject().name();
        if ((n != "GreenDoor" && n != "RedDoor") || c->gameObject().destroyPending()) continue;
        float z = c->position().z;
        if (z > runnerZ - 0.5f && z < nextZ) {
            next = &c->gameObject();
            nextZ = z;
        }
    }
    if (!next || nextZ - runnerZ > gateLookAhead) return 0;
    if (decidedGate_.get() != next) {
        decidedGate_ = next;
        decidedGood_ = mode == "good" || (mode == "random" && eng::Random::Value() < 0.5f);
    }
    return GateTargetX(next->name(), decidedGood_);
}

void Autoplay::Steer(PlayerMovementController& pmc, float target) {
    const float w = float(eng::Screen::width());
    const float unit = w / 500.0f;
    const float quantum = 0.02f * std::max(pmc.leftSpeed, 1e-3f);
    // Wait until the movement controller has read the last move (its sample equals the finger).
    if (std::fabs(pmc.moustartPos.x - finger_.x) > 0.01f) return;
    float err = std::clamp(target, -kTrackKeep, kTrackKeep) - pmc.shiftDest;
    int n = int(std::lround(std::fabs(err) / quantum));
    if (n < 2) return;  // a drag counts at least two units; smaller errors are left alone
    n = std::min(n, 200);
    float dx = (float(n) - 0.5f) * unit * (err < 0 ? -1.0f : 1.0f);
    float x = finger_.x + dx;
    if (x < 0.05f * w || x > 0.95f * w) {
        Release();  // out of room: lift the finger, press again at the centre next frame
        lifted_ = true;
        return;
    }
    finger_.x = x;
    eng::Input::InjectPointerMove(finger_);
}

void Autoplay::Update() {
    if (mode.empty()) return;
    ++frames_;
    const eng::Vector2 centre{eng::Screen::width() * 0.5f, eng::Screen::height() * 0.35f};
    if (MB::IsStarting()) {
        if (frames_ >= startDelayFrames && !held_) Press(centre);
        return;
    }
    if (!MB::IsPlaying()) {
        if (held_) Release();
        return;
    }
    PlayerMovementController* pmc = pmc_.get();
    if (!pmc) return;
    if (lifted_) {
        lifted_ = false;
        Press(centre);
        return;
    }
    if (!held_) {
        Press(centre);
        return;
    }
    Steer(*pmc, TargetX(pmc->transform().position().z));
}

void Autoplay::Bind(eng::TypeBuilder<Autoplay>& t) {
    t.field("mode", &Autoplay::mode)
        .field("gateLookAhead", &Autoplay::gateLookAhead)
        .field("narrowLeadIn", &Autoplay::narrowLeadIn)
        .field("startDelayFrames", &Autoplay::startDelayFrames);
}

}  // namespace game
