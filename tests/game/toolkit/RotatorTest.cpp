// Rotator spins its transform by its speed (degrees per second) about its own axes.
#include "game/toolkit/Rotator.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/CoreTypes.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneFile.h"
#include "engine/core/World.h"

TEST(Rotator, SpinsBySpeedTimesFrameTime) {
    eng::RegisterCoreTypes();
    eng::Registry::Get().Add<Rotator, eng::Behaviour>("Rotator");
    eng::World world;
    const char* text =
        R"({ "name": "Spinner", "components": [ { "type": "Rotator", "speed": [0, 90, 0] } ] })";
    eng::SceneObject& o = world.Instantiate(
        eng::SceneFile::BuildTemplate(eng::SceneFile::Parse(text, "Spinner.json"), "Spinner.json"));
    EXPECT_EQ(o.GetComponent<Rotator>()->spin(), eng::Vector3(0, 90, 0));
    for (int i = 0; i < 60; ++i) world.Frame(1.0f / 60);  // one second
    const eng::Vector3 fwd = o.transform().forward();
    EXPECT_NEAR(fwd.x, 1, 1e-3f);  // a quarter turn: +z turned to +x
    EXPECT_NEAR(fwd.z, 0, 1e-3f);
}
