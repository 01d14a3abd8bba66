#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/Mixer.h"
#include "engine/core/Behaviour.h"

namespace game {

/// The game's sound and haptic feedback, in one place: it follows the moments the event stream
/// reports (gates, tiers, hackers, ice, pickups, the start and the end of a run) instead of hooks in
/// the gameplay code, and clicks for every press of a button or switch. Put once on the game's
/// canvas. On waking it makes the sounds (once per run of the app) and applies the player's settings;
/// on its first frame it makes and starts the music loop, which then plays on across scene loads.
///
/// | moment | sound | haptic (A::Vibrate) |
/// |---|---|---|
/// | good gate | "gate_good", then "cheer" | Success |
/// | bad gate | "gate_bad", then "boo" | Warning |
/// | tier up | "tier_up" | Medium |
/// | hacker hit | "hacker_hit" | Error |
/// | ice | "slide" | |
/// | pickup | "pickup" | |
/// | finish | "finish" | Heavy |
/// | game over | "boo" | |
/// | the tap that starts or resumes play | "tap" | |
/// | a button or switch | "click" (interface bus) | |
class SoundCues : public eng::Behaviour {
public:
    float musicVolume = 0.4f;  ///< the loop's volume on the music bus
    float crowdDelay = 0.3f;   ///< seconds of game time between a gate's sound and the crowd's
    float crowdVolume = 0.7f;

    SoundCues() = default;
    SoundCues(const SoundCues& other);
    SoundCues& operator=(const SoundCues&) = delete;
    /// Stops observing even when torn down without OnDisable (a world freed as a whole).
    ~SoundCues() override;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

    /// Starts the music loop unless it already plays (a switched-off music bus refuses it).
    static void StartMusic(float volume = 0.4f);
    /// Reacts to one event of the stream (public for tests).
    void OnEvent(std::string_view type, const nlohmann::json& fields);

    static void Bind(eng::TypeBuilder<SoundCues>& t);

private:
    struct Pending {
        float due;
        std::string name;
        float volume;
    };
    void Later(float delay, std::string name, float volume);

    int observer_ = 0;
    int lastTier_ = 0;
    bool lastLevelWon_ = true;  // from the "result" event that comes before the level-completed state
    std::vector<Pending> pending_;
    static inline eng::VoiceId music_;
};

}  // namespace game
