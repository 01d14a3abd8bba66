// The sanitizer build's promise to its tests: a report of undefined behaviour ends the process, so the
// test that met it fails instead of passing with the report in its log. Built only there.
#ifdef SR_SANITIZE_BUILD
#include <gtest/gtest.h>

#include <climits>

namespace {

// The operand is read through a volatile, so the compiler cannot fold the overflow away.
int OverflowingSum(int big) {
    volatile int operand = big;
    return operand + 1;
}

TEST(SanitizerBuild, AnUndefinedBehaviourReportEndsTheProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH((void)OverflowingSum(INT_MAX), "runtime error: signed integer overflow");
}

}  // namespace
#endif
