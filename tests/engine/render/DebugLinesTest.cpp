// Debug lines: kept only while enabled, which release builds (and so the web page) are not unless the
// game is asked (--debug-lines); development builds are.
#include "engine/render/Debug.h"

#include <gtest/gtest.h>

namespace {

TEST(DebugLines, OffInReleaseBuildsUntilAskedFor) {
#ifdef NDEBUG
    EXPECT_FALSE(eng::Debug::enabled) << "a release build draws debug lines nobody asked for";
#else
    EXPECT_TRUE(eng::Debug::enabled);
#endif
    const bool was = eng::Debug::enabled;
    eng::Debug::Clear();
    eng::Debug::enabled = false;
    eng::Debug::DrawLine({0, 0, 0}, {1, 0, 0});
    eng::Debug::DrawRay({0, 0, 0}, {0, 1, 0});
    EXPECT_TRUE(eng::Debug::lines().empty());
    eng::Debug::enabled = true;
    eng::Debug::DrawLine({0, 0, 0}, {1, 0, 0});
    EXPECT_EQ(eng::Debug::lines().size(), 1u);
    eng::Debug::Clear();
    eng::Debug::enabled = was;
}

}  // namespace
