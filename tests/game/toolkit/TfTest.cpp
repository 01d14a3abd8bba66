/*
 * Checks the record Tf, which holds a position t, Euler angles r in degrees and a scale s,
 * together with its static functions. Points are scaled, turned and then moved, and the inverse
 * takes those steps back in reverse order. Directions are only turned. Results that pass through
 * trigonometry are compared with a tolerance, stored fields exactly.
 */
#include <gtest/gtest.h>

#include "game/toolkit/Q.h"
#include "game/toolkit/Tf.h"
#include "support/ExpectVec.h"

namespace {

using testsupport::ExpectVec;

using eng::Vector3;

TEST(Tf, Constructors) {
    Tf def;
    EXPECT_EQ(def.t, Vector3(0, 0, 0));
    EXPECT_EQ(def.r, Vector3(0, 0, 0));
    EXPECT_EQ(def.s, Vector3(1, 1, 1));
    Tf at(Vector3{1, 2, 3});
    EXPECT_EQ(at.t, Vector3(1, 2, 3));
    EXPECT_EQ(at.r, def.r);
    EXPECT_EQ(at.s, def.s);
    // A rotation given as a quaternion is stored as angles from 0 to 360, so -90 reads back as
    // 270.
    Tf fromRot(Vector3{0, 0, 0}, Q::AngAxis(-90, {0, 1, 0}));
    EXPECT_NEAR(fromRot.r.y, 270, 1e-3f);
    Tf full(Vector3{1, 1, 1}, Vector3{0, 45, 0}, Vector3{2, 2, 2});
    EXPECT_EQ(full.r, Vector3(0, 45, 0));
    EXPECT_EQ(full.s, Vector3(2, 2, 2));
    full.Set({0, 0, 0}, {10, 0, 0}, {3, 3, 3});
    EXPECT_EQ(full.r, Vector3(10, 0, 0));
}

TEST(Tf, PointTransforms) {
    Tf tf(Vector3{1, 2, 3}, Vector3{0, 90, 0}, Vector3{2, 2, 2});
    // Scaling gives (2, 0, 0), the quarter turn about y gives (0, 0, -2), and adding the position
    // gives (1, 2, 1).
    ExpectVec(Tf::Pnt(tf, {1, 0, 0}), {1, 2, 1});
    ExpectVec(Tf::InvPnt(tf, {1, 2, 1}), {1, 0, 0});
}

TEST(Tf, InversePointUndoesPointForAnyRecord) {
    // Counts the cases, 7 · 6 · 3 · 3 = 378, so a loop that never ran cannot pass. Most scales are
    // uneven, which exposes an inverse that undoes its steps in the wrong order.
    int n = 0;
    for (float rx = -170; rx < 180; rx += 55)
        for (float ry = -170; ry < 180; ry += 65)
            for (float sx : {0.5f, 1.0f, 3.0f}) {
                Tf tf(Vector3{rx * 0.1f, -3, ry * 0.05f}, Vector3{rx, ry, rx * 0.5f},
                      Vector3{sx, 2.0f, 1.0f / sx});
                for (Vector3 p : {Vector3{1, 2, 3}, Vector3{-5, 0.5f, 0}, Vector3{0, 0, 0}}) {
                    ExpectVec(Tf::InvPnt(tf, Tf::Pnt(tf, p)), p, 1e-3f);
                    ++n;
                }
            }
    EXPECT_GT(n, 100);
}

TEST(Tf, DirectionsAndRotations) {
    ExpectVec(Tf::Dir(Vector3{0, 90, 0}, {0, 0, 1}), {1, 0, 0});
    ExpectVec(Tf::Dir(Q::Euler(0, 90, 0), {0, 0, 1}), {1, 0, 0});
    eng::Quaternion q = Q::Euler(20, 30, 40);
    ExpectVec(Tf::Rot(q, {1, 2, 3}), Tf::Dir(q, {1, 2, 3}));
    ExpectVec(Tf::Rot(Vector3{20, 30, 40}, {1, 2, 3}), q * Vector3{1, 2, 3});
    Tf tf(Vector3{1, 0, 0});
    ExpectVec(Tf::RotAround(tf, {0, 0, 0}, {0, 1, 0}, 90), {0, 0, -1});
    EXPECT_EQ(tf.t, Vector3(1, 0, 0));  // the record is not changed
    // The offset from the pivot, (1, 0, 0), turns to (-1, 0, 0), and adding the pivot back gives
    // the origin.
    ExpectVec(Tf::RotAround(Tf(Vector3{2, 0, 0}), {1, 0, 0}, {0, 1, 0}, 180), {0, 0, 0});
    EXPECT_NEAR(Q::Ang(Tf::LookAt({0, 0, 0}, {0, 0, 5}), Q::O), 0, 1e-3f);
    ExpectVec(Tf::LookAt({1, 1, 1}, {1, 1, -4}) * Vector3{0, 0, 1}, {0, 0, -1});
}

}  // namespace
