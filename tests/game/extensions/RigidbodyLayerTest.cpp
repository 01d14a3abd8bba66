/*
 * Checks the rigid body helpers and the layer helpers against literal bit values. The body tests
 * run several helpers on one body, so a call that added to the earlier state instead of replacing
 * it would fail. The layer tests convert between index, mask and name, including inputs with no
 * matching layer.
 */
#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "game/extensions/ExtensionRigidbody.h"
#include "game/extensions/Lyr.h"

namespace {

TEST(ExtensionRigidbody, ConstraintsAreExactlyTheListedFreezes) {
    eng::Rigidbody rb;
    FreezeAll(rb);
    // Freezing the first and third position axes gives 2 + 8 = 10, and the bits from FreezeAll
    // must be gone.
    Constraints(rb, true, false, true);
    EXPECT_EQ(rb.constraints(), 10);
    Constraints(rb);
    EXPECT_EQ(rb.constraints(), 0);
    Constraints(rb, false, true, false, true, true, true);  // the alternate controllers' set-up
    EXPECT_EQ(rb.constraints(), 4 | 16 | 32 | 64);
    FreezeAll(rb);
    EXPECT_EQ(rb.constraints(), 126);
    FreezePos(rb);
    EXPECT_EQ(rb.constraints(), 14);
    FreezeRot(rb);
    EXPECT_EQ(rb.constraints(), 112);
    None(rb);
    EXPECT_EQ(rb.constraints(), 0);
}

TEST(ExtensionRigidbody, VelocityAndGravity) {
    eng::Rigidbody rb;
    rb.velocity({1, 2, 3});
    rb.angularVelocity({0, 4, 0});
    V0(rb);
    EXPECT_EQ(rb.velocity(), eng::Vector3(0, 0, 0));
    EXPECT_EQ(rb.angularVelocity(), eng::Vector3(0, 4, 0));  // untouched
    NoG(rb);
    EXPECT_FALSE(rb.useGravity());
    UseG(rb);
    EXPECT_TRUE(rb.useGravity());
    UseG(rb, false);
    EXPECT_FALSE(rb.useGravity());
}

TEST(Lyr, MasksAndIndices) {
    EXPECT_EQ(Lyr::LayerLm(3), 8);
    EXPECT_EQ(Lyr::LmLayer(8), 3);
    // The index wraps modulo 32: 33 acts as 1 and gives 2, while -1 acts as 31 and gives the sign
    // bit.
    EXPECT_EQ(Lyr::LayerLm(33), 2);
    EXPECT_EQ(Lyr::LayerLm(-1), 1 << 31);
    EXPECT_EQ(Lyr::LmLayer(1), 0);
    EXPECT_EQ(Lyr::LmLayer(32), 5);
    EXPECT_EQ(Lyr::LmLayer(1 << 31), 31);
    for (int layer = 0; layer < 32; ++layer) EXPECT_EQ(Lyr::LmLayer(Lyr::LayerLm(layer)), layer);
}

TEST(Lyr, Names) {
    EXPECT_EQ(Lyr::LayerName(5), "UI");
    EXPECT_EQ(Lyr::NameLayer("Ignore Raycast"), 2);
    EXPECT_EQ(Lyr::LmName(1 << 4), "Water");
    EXPECT_EQ(Lyr::NameLm("UI"), 32);
    EXPECT_EQ(Lyr::NameLayer("NoSuchLayer"), -1);
    EXPECT_EQ(Lyr::NameLm("NoSuchLayer"), 1 << 31);  // the mask of layer −1
    EXPECT_EQ(Lyr::LayerName(20), "");
}

}  // namespace
