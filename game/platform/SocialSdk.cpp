/*
 * Simulates the SDK with one process-wide state that every static method reads or changes. Init
 * settles the outcome and calls onInit before it returns, so callers get their answer within the
 * call.
 */
#include "game/platform/SocialSdk.h"

namespace game {

namespace {

struct State {
    bool initialized = false;
    bool failNext = false;
    int activations = 0;
    std::function<void(bool)> onHide;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

bool SocialSdk::IsInitialized() {
    return S().initialized;
}

void SocialSdk::Init(std::function<void()> onInit, std::function<void(bool)> onHide) {
    State& s = S();
    // The outcome is set before onInit runs, because the callback asks IsInitialized. A requested
    // failure is used up here: after Reset(true) the first Init fails and the second succeeds.
    s.initialized = !s.failNext;
    s.failNext = false;
    s.onHide = std::move(onHide);
    if (onInit) onInit();
}

void SocialSdk::ActivateApp() {
    S().activations++;
}
int SocialSdk::activations() {
    return S().activations;
}

void SocialSdk::ShowOwnScreen(bool isGameShown) {
    if (S().onHide) S().onHide(isGameShown);
}

void SocialSdk::Reset(bool failNextInit) {
    // Wiping comes first, since it would also clear failNext.
    S() = State{};
    S().failNext = failNextInit;
}

}  // namespace game
