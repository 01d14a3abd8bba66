/*
 * Takes a single material through the rendering modes and checks the blend factors, depth write,
 * shader keywords and render queue that result. The material is reused throughout, so a switch has
 * to undo what the mode before it set as well as apply its own values.
 */
#include <gtest/gtest.h>

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/extensions/Mat.h"

namespace {

TEST(Mat, RenderingModesSetBlendKeywordsAndQueue) {
    eng::Material mat;
    Mat::RenMode(mat, RenderingMode::Transparent);
    EXPECT_EQ(mat.GetInt("_SrcBlend"), 1);
    EXPECT_EQ(mat.GetInt("_DstBlend"), 10);
    EXPECT_EQ(mat.GetInt("_ZWrite"), 0);
    EXPECT_TRUE(mat.IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"));
    EXPECT_EQ(mat.renderQueueOverride, 3000);
    Mat::RenMode(mat, RenderingMode::Opaque);
    EXPECT_FALSE(mat.IsKeywordEnabled("_ALPHATEST_ON"));
    EXPECT_FALSE(mat.IsKeywordEnabled("_ALPHABLEND_ON"));
    // The Transparent step switched this keyword on, so this fails if a mode change adds its own
    // keyword without clearing the others.
    EXPECT_FALSE(mat.IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"));
    EXPECT_EQ(mat.renderQueueOverride, -1);
    EXPECT_EQ(mat.blend, eng::BlendMode::Opaque);
    Mat::RenMode(mat, RenderingMode::Cutout);
    EXPECT_TRUE(mat.IsKeywordEnabled("_ALPHATEST_ON"));
    EXPECT_EQ(mat.renderQueueOverride, 2450);
    Mat::RenMode(mat, RenderingMode::Fade);
    EXPECT_EQ(mat.GetInt("_SrcBlend"), 5);
    EXPECT_TRUE(mat.IsKeywordEnabled("_ALPHABLEND_ON"));
    EXPECT_FALSE(mat.IsKeywordEnabled("_ALPHATEST_ON"));
    Mat::RenMode(mat, static_cast<RenderingMode>(7));  // outside the four modes: nothing changes
    // 5 is left over from the Fade step.
    EXPECT_EQ(mat.GetInt("_SrcBlend"), 5);
    EXPECT_EQ(mat.blend, eng::BlendMode::Fade);
}

}  // namespace
