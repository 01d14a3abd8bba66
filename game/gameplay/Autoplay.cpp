#include "game/gameplay/Autoplay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/Hacker.h"
#include "game/gameplay/PlayerCollissionController.h"
#include "game/gameplay/PlayerMovementController.h"
#include "game/level/LevelSpawner.h"
#include "game/main/MB.h"
#include "game/main/RunOptions.h"

namespace game {

namespace {

constexpr float kGateX = 3.3f;
constexpr float kTrackKeep = 5.0f;    // never steer further out than this for gates and dodges
constexpr float kSeekKeep = 6.5f;     // a hazard sought near the edge is reached from here (the track is ±8)
constexpr float kBodyRadius = 0.4f;   // the runner's capsule
constexpr float kClearance = 0.45f;   // room kept beside a hazard, for the ease towards the target
constexpr float kSidePenalty = 4.0f;  // how much a gate's side is worth when dodging near it
constexpr float kCrossingLead = 2.0f;  // units before a hazard from which the bot no longer crosses it

bool IsHackerName(const std::string& n) {
    return n == "WalkingHacker" || n == "StandingHacker";
}

// The enabled collider of a hazard, or nullptr once it has fired (ice, zones and hackers switch theirs
// off) or when its template has none.
eng::Collider* LiveCollider(eng::SceneObject& o) {
    eng::Collider* c = o.GetComponentInChildren<eng::Collider>();
    return c && c->enabled() && c->gameObject().activeInHierarchy() ? c : nullptr;
}

}  // namespace

float Autoplay::GateTargetX(const std::string& pairName, bool wantGood) {
    float goodX = pairName == "RedDoor" ? -kGateX : kGateX;
    return wantGood ? goodX : -goodX;
}

void Autoplay::Start() {
    if (mode.empty()) mode = RunOptions::autoplay;
    pmc_ = eng::FindObjectOfType<PlayerMovementController>();
    // The thumb's own generator, from the run's seed: its strokes vary by seed without moving the
    // game's draws.
    uint64_t s = eng::Random::seed() * 0x9E3779B97F4A7C15ull + 1;
    thumbRng_ = uint32_t(s ^ (s >> 32)) | 1u;
}

float Autoplay::ThumbRandom() {
    thumbRng_ ^= thumbRng_ << 13;
    thumbRng_ ^= thumbRng_ >> 17;
    thumbRng_ ^= thumbRng_ << 5;
    return float(thumbRng_ >> 8) / float(1u << 24);
}

float Autoplay::ThumbAim(float runnerZ, const std::vector<Strip>& strips, const std::vector<Gate>& gates,
                         float viewDistance) {
    // The next thing ahead decides: a strip not yet left (the body is off it 0.6 past its end), or a
    // gate pair not yet passed.
    const Strip* strip = nullptr;
    for (const Strip& s : strips)
        if (s.zMax + 0.6f > runnerZ && (!strip || s.zMin < strip->zMin)) strip = &s;
    const Gate* gate = nullptr;
    for (const Gate& g : gates)
        if (g.z > runnerZ - 0.5f && (!gate || g.z < gate->z)) gate = &g;
    if (strip && (!gate || strip->zMin < gate->z) && (gate || strip->zMin - runnerZ < viewDistance))
        return strip->x;
    if (gate && gate->z - runnerZ < viewDistance) return gate->goodX;
    return 0;
}

void Autoplay::ThumbUpdate(PlayerMovementController& pmc) {
    const float dt = eng::Time::deltaTime();
    const float w = float(eng::Screen::width());
    const eng::Vector2 centre{w * 0.5f, eng::Screen::height() * 0.35f};
    if (thumbRegrip_ > 0) {  // lifted near a screen edge: the thumb comes back to the centre
        thumbRegrip_ -= dt;
        if (thumbRegrip_ <= 0) {
            Press(centre);
            strokeStart_ = centre;
        }
        return;
    }
    if (!held_) {
        Press(centre);
        strokeStart_ = centre;
        return;
    }
    strips_.clear();
    gates_.clear();
    for (eng::Transform* c : LevelSpawner::Instance().transform().children()) {
        eng::SceneObject& o = c->gameObject();
        if (o.destroyPending()) continue;
        const std::string& n = o.name();
        if (n == "GreenDoor" || n == "RedDoor") {
            gates_.push_back({c->position().z, GateTargetX(n, true)});
        } else if (eng::Transform* entrance = c->Find("NarrowTileStart")) {
            if (eng::Collider* strip = entrance->gameObject().GetComponent<eng::Collider>()) {
                eng::Bounds b = strip->bounds();
                strips_.push_back({b.min.z, b.max.z, b.center().x});
            }
        }
    }
    float aim = ThumbAim(pmc.transform().position().z, strips_, gates_, viewDistance);
    // A change of aim is acted on once it has stood for the reaction time.
    if (std::fabs(aim - thumbPending_) > 0.01f) {
        thumbPending_ = aim;
        thumbPendingFor_ = 0;
    } else {
        thumbPendingFor_ += dt;
    }
    if (thumbPendingFor_ >= reactionSeconds && thumbAim_ != thumbPending_) {
        thumbAim_ = thumbPending_;
        thumbStrokeSpeed_ = thumbSpeed * (0.8f + 0.4f * ThumbRandom());
        strokeStart_ = finger_;
    }
    // Where the runner is headed once the controller has read the finger's last move.
    eng::Vector3 fingerNow{finger_.x, finger_.y, 0};
    float headed =
        pmc.shiftDest + PlayerMovementController::DragShift(pmc.moustartPos, fingerNow, w, pmc.leftSpeed);
    float err = thumbAim_ - headed;
    const float perPixel = 0.02f * std::max(pmc.leftSpeed, 1e-3f) * 500.0f / w;
    if (std::fabs(err) < 0.1f) return;  // close enough for a thumb
    float step = std::clamp(err / perPixel, -thumbStrokeSpeed_ * w * dt, thumbStrokeSpeed_ * w * dt);
    float x = finger_.x + step;
    if (x < 0.05f * w || x > 0.95f * w) {
        Release();
        thumbRegrip_ = 0.12f;
        return;
    }
    // A thumb pivots at the hand: a sideways stroke rises in an arc.
    float y = strokeStart_.y + 0.3f * std::fabs(x - strokeStart_.x);
    finger_ = {x, y};
    eng::Input::InjectPointerMove(finger_);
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

bool Autoplay::OnNarrowStretch(float runnerZ, float leadIn) {
    // Keep to the centre from a little before a narrow strip until the body has left it.
    for (eng::Transform* c : LevelSpawner::Instance().transform().children()) {
        eng::Transform* entrance = c->Find("NarrowTileStart");
        eng::Collider* strip = entrance ? entrance->gameObject().GetComponent<eng::Collider>() : nullptr;
        if (!strip) continue;
        eng::Bounds b = strip->bounds();
        if (runnerZ > b.min.z - leadIn && runnerZ < b.max.z + 0.6f) return true;
    }
    return false;
}

float Autoplay::ClearX(float wanted, const std::vector<Hazard>& blocked, float limit, float sidePenalty) {
    auto free = [&](float x) {
        for (const Hazard& h : blocked)
            if (x > h.minX && x < h.maxX) return false;
        return true;
    };
    wanted = std::clamp(wanted, -limit, limit);
    if (free(wanted)) return wanted;
    float best = wanted, bestCost = 1e9f;
    auto consider = [&](float x) {
        x = std::clamp(x, -limit, limit);
        if (!free(x)) return;
        float cost = std::fabs(x - wanted) + ((x < 0) != (wanted < 0) && wanted != 0 ? sidePenalty : 0);
        if (cost < bestCost) {
            best = x;
            bestCost = cost;
        }
    };
    consider(-limit);
    consider(limit);
    for (const Hazard& h : blocked) {
        consider(h.minX - 0.01f);
        consider(h.maxX + 0.01f);
    }
    return best;
}

bool Autoplay::Seeks(const Hazard& h) {
    if (!h.seekable || mode == "good") return false;
    if (mode == "bad") return true;
    for (const auto& [obj, seek] : drawn_)
        if (obj.get() == h.object) return seek;
    bool seek = eng::Random::Value() < 0.5f;
    drawn_.emplace_back(h.object, seek);
    return seek;
}

void Autoplay::CollectHazards(float runnerZ, float forwardSpeed) {
    hazards_.clear();
    for (eng::Transform* c : LevelSpawner::Instance().transform().children()) {
        eng::SceneObject& o = c->gameObject();
        if (o.destroyPending()) continue;
        const std::string& n = o.name();
        if (n == "GreenDoor" || n == "RedDoor") {
            // The post between a pair's gates is no way through: it is kept clear of like a hazard.
            float z = c->position().z;
            if (z > runnerZ && z < runnerZ + hazardLookAhead)
                hazards_.push_back({z - 0.5f, z + 0.5f,
                                    -PlayerCollissionController::kDividerReach - kClearance,
                                    PlayerCollissionController::kDividerReach + kClearance, false, &o});
            continue;
        }
        bool hacker = IsHackerName(n);
        if (!hacker && n != "Ice" && n != "BudrehZone") continue;
        eng::Collider* col = LiveCollider(o);
        if (!col) continue;
        eng::Bounds b = col->bounds();
        Hazard h{b.min.z - kBodyRadius,
                 b.max.z + kBodyRadius,
                 b.min.x - kBodyRadius - kClearance,
                 b.max.x + kBodyRadius + kClearance,
                 n != "BudrehZone",
                 &o};
        if (h.zMax < runnerZ || h.zMin > runnerZ + hazardLookAhead) continue;
        Hacker* walker = n == "WalkingHacker" ? o.GetComponent<Hacker>() : nullptr;
        if (walker && walker->enabled() && !walker->Iscollided) {
            // Where the patrol will be while the runner crosses its row: step the patrol forward frame by
            // frame over that time and widen the interval to every place it passes.
            float half = (b.max.x - b.min.x) * 0.5f, x = c->position().x, lo = 1e9f, hi = -1e9f;
            bool left = walker->left;
            int enter = int(std::max(0.0f, h.zMin - runnerZ) / forwardSpeed * 60);
            int leave = int(std::max(0.0f, h.zMax - runnerZ) / forwardSpeed * 60) + 6;
            for (int f = 1; f <= leave; ++f) {
                x = Hacker::PatrolStep(x, walker->Speed, left);
                if (f >= enter) {
                    lo = std::min(lo, x);
                    hi = std::max(hi, x);
                }
            }
            h.minX = lo - half - kBodyRadius - kClearance;
            h.maxX = hi + half + kBodyRadius + kClearance;
        }
        hazards_.push_back(h);
    }
}

float Autoplay::TargetX(float runnerZ, float here) {
    // On the strip itself the centre line is the only way on; before it, hazards may still be dodged.
    if (OnNarrowStretch(runnerZ, 1.0f)) return 0;
    bool fromGate = false;
    float wanted = GateOrCentreX(runnerZ, fromGate);
    // A hazard to run into, when it comes before the next gate's decision.
    const Hazard* seek = nullptr;
    for (const Hazard& h : hazards_)
        if (Seeks(h) && (!seek || h.zMin < seek->zMin)) seek = &h;
    if (seek && (!fromGate || decidedGate_->transform().position().z > seek->zMin)) {
        float x = (seek->minX + seek->maxX) * 0.5f;
        return std::clamp(x, -kSeekKeep, kSeekKeep);
    }
    // The rest are kept clear of.
    std::erase_if(hazards_, [this](const Hazard& h) { return Seeks(h); });
    // Heading for a gate, what lies beyond it is for after it.
    if (fromGate) {
        const float gateZ = decidedGate_->transform().position().z;
        std::erase_if(hazards_, [gateZ](const Hazard& h) { return h.zMin > gateZ + 0.5f; });
    }
    float x = ClearX(wanted, hazards_, kTrackKeep, fromGate ? kSidePenalty : 0);
    // Alongside a hazard (or about to be), never cross it: stay on the side the runner is on (the
    // nearer side when she is already at its edge).
    for (const Hazard& h : hazards_) {
        if (runnerZ < h.zMin - kCrossingLead) continue;
        if (h.object && (h.object->name() == "GreenDoor" || h.object->name() == "RedDoor")) continue;
        if (here < (h.minX + h.maxX) * 0.5f)
            x = std::min(x, h.minX - 0.01f);
        else
            x = std::max(x, h.maxX + 0.01f);
    }
    return x;
}

float Autoplay::GateOrCentreX(float runnerZ, bool& fromGate) {
    fromGate = false;
    if (OnNarrowStretch(runnerZ, narrowLeadIn)) return 0;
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
    fromGate = true;
    return GateTargetX(next->name(), decidedGood_);
}

void Autoplay::Steer(PlayerMovementController& pmc, float target) {
    const float w = float(eng::Screen::width());
    const float unit = w / 500.0f;
    const float quantum = 0.02f * std::max(pmc.leftSpeed, 1e-3f);
    // Wait until the movement controller has read the last move (its sample equals the finger).
    if (std::fabs(pmc.moustartPos.x - finger_.x) > 0.01f) return;
    float err = std::clamp(target, -kSeekKeep, kSeekKeep) - pmc.shiftDest;
    int n = int(std::lround(std::fabs(err) / quantum));
    if (n < 2) return;  // a drag counts at least two units; smaller errors are left alone
    n = std::min(n, 200);
    float dx = float(n) * unit * (err < 0 ? -1.0f : 1.0f);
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
    frames_ += MB::Ticks60(ticks_);  // the start delay is in 60ths of a second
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
    if (mode == "thumb") {
        ThumbUpdate(*pmc);
        return;
    }
    if (lifted_) {
        lifted_ = false;
        Press(centre);
        return;
    }
    if (!held_) {
        Press(centre);
        return;
    }
    float runnerZ = pmc->transform().position().z;
    float forward = pmc->speed / 5;  // the movement controller's units per second at this speed
    if (forward < 1) forward = 10;   // standing still for now: plan with the normal run
    CollectHazards(runnerZ, forward);
    Steer(*pmc, TargetX(runnerZ, pmc->transform().position().x));
}

void Autoplay::Bind(eng::TypeBuilder<Autoplay>& t) {
    t.field("mode", &Autoplay::mode)
        .field("gateLookAhead", &Autoplay::gateLookAhead)
        .field("narrowLeadIn", &Autoplay::narrowLeadIn)
        .field("startDelayFrames", &Autoplay::startDelayFrames)
        .field("hazardLookAhead", &Autoplay::hazardLookAhead)
        .field("viewDistance", &Autoplay::viewDistance)
        .field("reactionSeconds", &Autoplay::reactionSeconds)
        .field("thumbSpeed", &Autoplay::thumbSpeed);
}

}  // namespace game
