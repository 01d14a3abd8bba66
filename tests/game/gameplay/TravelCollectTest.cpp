/*
 * Drops travel pickups onto the fixture's cleared track and lets frames run, because placement,
 * pickup and putting away show only as frames pass. One test spreads a group over its spots under
 * several random seeds and compares each pickup with its spot. The other walks the runner into
 * single pickups and follows the prop, the animation and the timed end.
 */
#include "game/gameplay/TravelCollect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/physics/SphereCollider.h"
#include "game/gameplay/Stuffs.h"
#include "game/gameplay/TravelCollectParent.h"
#include "tests/game/gameplay/TrackWorld.h"

namespace {

class Travel : public gametest::TrackWorld {};

}  // namespace

TEST_F(Travel, TheGroupPutsEveryPickupOnItsOwnSpotShiftedAcrossTheTrack) {
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
        eng::Random::InitState(seed);
        eng::SceneObject& group = eng::Instantiate(eng::Resources::Require("Collectable/TravelGroup"),
                                                   {0, 0, 40}, eng::Quaternion::identity());
        game::TravelCollectParent& p = *group.GetComponent<game::TravelCollectParent>();
        // The loop below indexes objects by spot number, so there must be at least as many objects
        // as spots.
        ASSERT_GE(p.objects.size(), p.positions.size());
        for (auto& o : p.objects) EXPECT_FALSE(o->activeSelf()) << "hidden until placed";
        Frames(1);
        std::set<float> used;
        for (size_t i = 0; i < p.positions.size(); ++i) {
            eng::SceneObject& o = *p.objects[i];
            EXPECT_TRUE(o.activeSelf());
            eng::Vector3 at = o.transform().position(), spot = p.positions[i]->transform().position();
            EXPECT_EQ(at.z, spot.z);
            float dx = at.x - spot.x;
            // The shift is a whole number of units: from a spot at x 1 a pickup may land at -3 to
            // 5, but not at 1.5.
            EXPECT_EQ(dx, std::round(dx));
            EXPECT_LE(std::fabs(dx), 4);
            used.insert(spot.z);
        }
        EXPECT_EQ(used.size(), p.positions.size()) << "each spot once";
        eng::Destroy(group);
        Frames(1);
    }
}

TEST_F(Travel, AHatPickupShowsTheHatAndASuitcaseTheTravelWalk) {
    struct Case {
        game::TravelItems item;
        eng::Ref<eng::SceneObject> game::Stuffs::*prop;
        const char* anim;
    } cases[] = {{game::TravelItems::Hat, &game::Stuffs::malgai, "Walk"},
                 {game::TravelItems::Chemodan, &game::Stuffs::chemodan, "Travel"}};
    for (const Case& c : cases) {
        // Starting from the plain walk shows that the hat leaves it alone while the suitcase
        // switches it to Travel.
        Anim().Walk();
        eng::SceneObject& o = eng::SceneObject::Create("Pickup");
        o.transform().position({0, 1.2f, 0});
        o.AddComponent<eng::SphereCollider>().isTrigger(true);
        o.AddComponent<game::TravelCollect>().item = c.item;
        eng::Ref<eng::SceneObject> pickup(&o);
        Frames(1);
        MoveRunner({0, 0.5f, 0});
        EXPECT_TRUE(((*girl->stuffs).*c.prop)->activeSelf());
        EXPECT_EQ(Anim().currentMethodName, c.anim);
        EXPECT_FALSE(pickup) << "taken";
        // She leaves before the next pickup is created at the same place, so she has to run into
        // that one afresh.
        MoveRunner({0, 0.5f, -20});
    }
    Seconds(3.1f);
    EXPECT_FALSE(girl->stuffs->chemodan->activeSelf()) << "hat and suitcase are put away 3 s later";
    EXPECT_FALSE(girl->stuffs->malgai->activeSelf());
}
