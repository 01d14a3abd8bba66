/*
 * Places travel and make-up pickups near objects tagged Obstacle and checks where they stand after
 * their first frame. The nearest obstacle decides, and only if it is less than three units away: a
 * travel pickup then moves 2 in x and a make-up pickup 3. Obstacles must exist before Placed runs,
 * because it also runs the frame in which the pickup moves.
 */
#include "game/gameplay/ObstacleAvoidance.h"

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "game/gameplay/MakeUp.h"
#include "game/gameplay/TravelCollect.h"
#include "tests/game/gameplay/GameWorld.h"

namespace {

class Avoidance : public gametest::GameWorld {
protected:
    void Obstacle(eng::Vector3 p) {
        eng::SceneObject& o = eng::SceneObject::Create("Rock");
        o.tag("Obstacle");
        o.transform().position(p);
    }
    // A pickup of type T at p, after its first frame.
    template <class T>
    eng::Vector3 Placed(eng::Vector3 p) {
        eng::SceneObject& o = eng::SceneObject::Create("Pickup");
        o.transform().position(p);
        o.AddComponent<T>();
        Frames(1);
        return o.transform().position();
    }
};

}  // namespace

TEST_F(Avoidance, APickupCloserThanThreeUnitsStepsAwayFromTheObstaclesSide) {
    // travelX and makeUpX are final positions, not steps: the last pickup is sqrt(16 + 6.25) = 4.7
    // away from its obstacle, stays, and so reads 4.
    struct Case {
        eng::Vector3 obstacle, pickup;
        float travelX, makeUpX;
    } cases[] = {
        {{0, 0, 3}, {0, 0, 0}, 0, 0},     // exactly 3 away: stays
        {{0, 0, 2.9f}, {0, 0, 0}, 2, 3},  // obstacle at x = 0: to the right
        {{1, 0, 0}, {0, 0, 0}, -2, -3},   // obstacle on the right: to the left
        {{-1, 0, 0}, {0, 0, 0}, 2, 3},    // obstacle on the left: to the right
        {{0, 2.5f, 0}, {4, 0, 0}, 4, 4},  // the distance is in 3D: 4.7 away
    };
    for (const Case& c : cases) {
        Obstacle(c.obstacle);
        EXPECT_EQ(Placed<game::TravelCollect>(c.pickup).x, c.travelX) << c.obstacle.x << "," << c.obstacle.z;
        EXPECT_EQ(Placed<game::MakeUp>(c.pickup).x, c.makeUpX) << c.obstacle.x << "," << c.obstacle.z;
        // A rock left over from this row could be the nearest one in the next, so all are
        // destroyed and a frame is run before going on.
        for (eng::SceneObject* o : world.FindAllWithTag("Obstacle")) eng::Destroy(*o);
        Frames(1);
    }
}

TEST_F(Avoidance, TheNearestObstacleDecidesAndAllAreCollected) {
    // Seen from the pickup at the origin the obstacles are 5, 1 and about 30 away, so only the
    // second is near enough to act, yet allObstacles must hold all three.
    Obstacle({5, 0, 0});
    Obstacle({0, 0, 1});
    Obstacle({-2, 0, 30});
    eng::SceneObject& o = eng::SceneObject::Create("Pickup");
    game::TravelCollect& t = o.AddComponent<game::TravelCollect>();
    Frames(1);
    EXPECT_EQ(o.transform().position().x, 2) << "the obstacle 1 away at x = 0 decides, not the one at x = 5";
    EXPECT_EQ(t.allObstacles.size(), 3u);
}

TEST_F(Avoidance, WithoutObstaclesAPickupStaysWhereItWasPlaced) {
    EXPECT_EQ(Placed<game::TravelCollect>({1.5f, 0, 7}), (eng::Vector3{1.5f, 0, 7}));
    EXPECT_EQ(Placed<game::MakeUp>({-1, 0, 2}), (eng::Vector3{-1, 0, 2}));
}
