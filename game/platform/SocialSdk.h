#pragma once
#include <functional>

namespace game {

/// Stand-in for the social-network SDK: initialisation finishes at once (successfully unless told to
/// fail) and calls back; app activations are counted.
struct SocialSdk {
    static bool IsInitialized();
    /// Initialises and then calls onInit; onHide is kept for the SDK's own screens (ShowOwnScreen).
    static void Init(std::function<void()> onInit, std::function<void(bool isGameShown)> onHide);
    static void ActivateApp();
    /// App activations signalled so far.
    static int activations();
    /// Simulates the SDK covering (false) or uncovering (true) the game.
    static void ShowOwnScreen(bool isGameShown);
    /// Makes the next Init fail (tests) and forgets every state.
    static void Reset(bool failNextInit = false);
};

}  // namespace game
