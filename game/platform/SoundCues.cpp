#include "game/platform/SoundCues.h"

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/core/Events.h"
#include "engine/core/Input.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "game/main/A.h"
#include "game/platform/GameSounds.h"
#include "game/platform/PlayerSettings.h"
#include "game/platform/Vib.h"

namespace game {

// A copy (a template instanced) starts with its own observer and no pending cues.
SoundCues::SoundCues(const SoundCues& other)
    : eng::Behaviour(other),
      musicVolume(other.musicVolume),
      crowdDelay(other.crowdDelay),
      crowdVolume(other.crowdVolume) {}

SoundCues::~SoundCues() {
    if (observer_) eng::Events::RemoveObserver(observer_);
}

void SoundCues::Awake() {
    GameSounds::Register();
    PlayerSettings::Apply();
}

void SoundCues::Start() {
    // The music is made when it first plays here, a frame after the cues are registered (and never
    // where nothing is heard), so the scene's first frame (the menu) is not held up by the costliest clip.
    GameSounds::RegisterMusic();
    StartMusic(musicVolume);
}

void SoundCues::OnEnable() {
    if (observer_) return;
    observer_ = eng::Events::AddObserver(
        [this](std::string_view type, const nlohmann::json& fields) { OnEvent(type, fields); });
}

void SoundCues::OnDisable() {
    eng::Events::RemoveObserver(observer_);
    observer_ = 0;
    pending_.clear();
}

void SoundCues::StartMusic(float volume) {
    if (!eng::Audio::IsPlaying(music_)) music_ = eng::Audio::PlayLoop("music", volume, eng::AudioBus::Music);
}

void SoundCues::Later(float delay, std::string name, float volume) {
    pending_.push_back({eng::Time::time() + delay, std::move(name), volume});
}

void SoundCues::OnEvent(std::string_view type, const nlohmann::json& fields) {
    if (type == "gate") {
        const bool good = fields.value("good", false);
        eng::Audio::Play(good ? "gate_good" : "gate_bad");
        Later(crowdDelay, good ? "cheer" : "boo", crowdVolume);
        A::Vibrate(good ? Vib::Success : Vib::Warning);
    } else if (type == "tier") {
        const int tier = fields.value("tier", 0);
        if (tier > lastTier_) {
            eng::Audio::Play("tier_up");
            A::Vibrate(Vib::Medium);
        }
        lastTier_ = tier;
    } else if (type == "hacker") {
        if (fields.value("phase", "") == "start") {
            eng::Audio::Play("hacker_hit");
            A::Vibrate(Vib::Error);
        }
    } else if (type == "zone") {
        if (fields.value("zone", "") == "Ice" && fields.value("action", "") == "enter")
            eng::Audio::Play("slide");
    } else if (type == "result") {
        lastLevelWon_ = fields.value("won", true);
    } else if (type == "pickup") {
        eng::Audio::Play("pickup");
    } else if (type == "state") {
        const std::string state = fields.value("state", "");
        const std::string from = fields.value("from", "");
        if (state == "Playing" && (from == "Starting" || from == "Pause")) {
            eng::Audio::Play("tap");
        } else if (state == "LevelCompleted" && lastLevelWon_) {
            eng::Audio::Play("finish");
            A::Vibrate(Vib::Heavy);
        } else if (state == "LevelCompleted") {
            // A level that gained nothing is booed, not celebrated.
            eng::Audio::Play("boo", crowdVolume);
            A::Vibrate(Vib::Warning);
        } else if (state == "GameOver") {
            eng::Audio::Play("boo", crowdVolume);
        }
    }
}

void SoundCues::Update() {
    // Due in game time, so a pause holds the crowd's answer with everything else.
    const float now = eng::Time::time();
    for (size_t i = 0; i < pending_.size();) {
        if (pending_[i].due <= now) {
            eng::Audio::Play(pending_[i].name, pending_[i].volume);
            pending_.erase(pending_.begin() + long(i));
        } else {
            ++i;
        }
    }
}

void SoundCues::LateUpdate() {
    // The UI handles the pointer after LateUpdate: a release over the widget that took the press is a
    // click of that widget in this frame.
    if (!eng::Input::PointerUp()) return;
    eng::UiSystem* ui = eng::UiSystem::Current();
    if (!ui || !ui->pressed()) return;
    const eng::Vector3 p = eng::Input::PointerPosition();
    if (ui->HitSelectable({p.x, p.y}) == ui->pressed()) eng::Audio::Play("click", 1, eng::AudioBus::Ui);
}

void SoundCues::Bind(eng::TypeBuilder<SoundCues>& t) {
    t.field("musicVolume", &SoundCues::musicVolume)
        .field("crowdDelay", &SoundCues::crowdDelay)
        .field("crowdVolume", &SoundCues::crowdVolume);
}

}  // namespace game
