#pragma once

namespace game {

/// The player's own switches, shown on the menu: sound effects, music and vibration. They live in the
/// preference store with the other values ("IsSound" and "IsMusic", stored as 1 or 0 and on when
/// absent, like the bool entries of Data; vibration is Data::IsVibration itself) and take effect at
/// once: the mixer's buses follow sound and music, GameController::IsVibration follows vibration.
struct PlayerSettings {
    static constexpr const char* kSoundKey = "IsSound";
    static constexpr const char* kMusicKey = "IsMusic";

    static bool Sound();
    static bool Music();
    static bool Vibration();
    static void SetSound(bool on);
    static void SetMusic(bool on);
    static void SetVibration(bool on);

    /// Hands the stored switches to the mixer and the game controller (at start, after a load).
    static void Apply();
};

}  // namespace game
