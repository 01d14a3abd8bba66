// The street lining: buildings from the "Shop" folder edge to edge along both sides of the road.
#include "game/level/ForwardHouseSpawner.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "tests/game/gameplay/GameWorld.h"

using eng::Vector3;
using game::ForwardHouseSpawner;

namespace {

// One building seen from the road: where its centre stands across it, the stretch it covers along
// it, and which way it is turned.
struct Placed {
    float x, zMin, zMax, yaw;
};

// Takes one side's buildings in order along the road, so neighbours in the list are neighbours in
// the street. The position is the centre: z 25 with a depth of 10 covers 20 to 30. Depth can be
// read as z directly because the expected yaws, 0 and 180, leave it on that axis.
std::vector<Placed> Side(const ForwardHouseSpawner& s, bool left) {
    std::vector<Placed> out;
    for (eng::Transform* t : s.transform().children()) {
        const Vector3 size = ForwardHouseSpawner::GetSize(t->gameObject());
        const Vector3 p = t->position();
        if ((p.x < 0) == left) out.push_back({p.x, p.z - size.z / 2, p.z + size.z / 2, t->eulerAngles().y});
    }
    std::sort(out.begin(), out.end(), [](const Placed& a, const Placed& b) { return a.zMin < b.zMin; });
    return out;
}

class Street : public gametest::GameWorld {};

}  // namespace

TEST_F(Street, BothSidesAreLinedEdgeToEdgeWithTheirInnerFacesOnTheRoad) {
    eng::SceneObject& o = eng::SceneObject::Create("Street");
    auto& s = o.AddComponent<ForwardHouseSpawner>();
    s.roadWidth = 12;
    // A start other than 0 shows whether lengths are measured from it or from the world's origin.
    s.startZ = 20;
    Frames(2);
    EXPECT_EQ(s.buildings.size(), ForwardHouseSpawner::FolderTemplates("Shop").size());
    ASSERT_FALSE(s.buildings.empty());
    for (bool left : {true, false}) {
        std::vector<Placed> side = Side(s, left);
        ASSERT_FALSE(side.empty());
        EXPECT_FLOAT_EQ(side.front().zMin, 20);
        // Each building must begin where the one before ended; a gap or an overlap would both
        // fail.
        for (size_t i = 1; i < side.size(); ++i) EXPECT_NEAR(side[i].zMin, side[i - 1].zMax, 1e-3f);
        // Together with the next check this fixes where a row stops: at the first building whose
        // far end reaches the length, which may overshoot by part of that building.
        EXPECT_GE(side.back().zMax - 20, ForwardHouseSpawner::kLineLength);
        EXPECT_LT(side.back().zMin - 20, ForwardHouseSpawner::kLineLength);  // no building beyond the need
        for (const Placed& p : side) EXPECT_NEAR(p.yaw, left ? 0 : 180, 1e-3f);
    }
    EXPECT_FLOAT_EQ(s.leftLen, Side(s, true).back().zMax - 20);
    // Inner faces on the road's edges: x ± half the building's width is ±6.
    for (eng::Transform* t : s.transform().children()) {
        const float halfWidth = ForwardHouseSpawner::GetSize(t->gameObject()).x / 2;
        // A building 8 wide would have its centre at x 10 or -10, since 10 - 4 = 6. Wider ones
        // stand further out, so the inner faces line up.
        EXPECT_NEAR(std::abs(t->position().x) - halfWidth, 6, 1e-3f);
    }
}

TEST_F(Street, TemplatesWithoutDepthAreLeftOutAndNothingHangs) {
    // A folder of its own whose only building has no box collider.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("sr-street-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "templates" / "Shop");
    std::ofstream(root / "templates" / "Shop" / "Flat.json") << R"({ "name": "Flat" })";
    eng::Resources::SetRoot(root.string());
    std::vector<std::string> warnings;
    int id = eng::Log::AddListener([&](eng::LogLevel level, std::string_view m) {
        if (level == eng::LogLevel::Warning) warnings.emplace_back(m);
    });
    eng::SceneObject& o = eng::SceneObject::Create("Street");
    auto& s = o.AddComponent<ForwardHouseSpawner>();
    Frames(2);
    eng::Log::RemoveListener(id);
    eng::Resources::SetRoot(SR_ASSETS_DIR);
    std::filesystem::remove_all(root);
    EXPECT_TRUE(s.buildings.empty());
    EXPECT_EQ(s.transform().childCount(), 0);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Shop/Flat"), std::string::npos);
}
