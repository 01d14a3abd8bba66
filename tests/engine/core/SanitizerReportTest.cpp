// The sanitizer build's promise to its tests: a report of undefined behaviour ends the process, so the
// test that met it fails instead of passing with the report in its log. Built only there.
#ifdef SR_SANITIZE_BUILD
#include <gtest/gtest.h>

#include <climits>

namespace {

int OverflowingSum(volatile int big) {
    return big + 1;
}

TEST(SanitizerBuild, AnUndefinedBehaviourReportEndsTheProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH((void)OverflowingSum(INT_MAX), "runtime error: signed integer overflow");
}

}  // namespace
#endif
