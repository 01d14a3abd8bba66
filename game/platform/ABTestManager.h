#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// Holds the A/B-test variant read from the remote configuration. The first instance (the boot
/// scene's) survives scene loads for the whole run; a later one destroys itself when it wakes.
class ABTestManager : public eng::Behaviour {
public:
    /// The surviving instance, or nullptr before the boot scene.
    static ABTestManager* Instance() { return instance_.get(); }
    /// The variant; empty until Init.
    std::string TestABVariable;

    void Awake() override;
    /// Reads "ab_test_key" from the remote configuration (default "default") and logs it.
    void Init();

    static void Bind(eng::TypeBuilder<ABTestManager>& t);

private:
    static inline eng::Ref<ABTestManager> instance_;
};

}  // namespace game
