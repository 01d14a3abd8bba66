/*
 * Checks the format, frame limit and skip count of the log's stack traces, on glibc builds outside
 * Emscripten only.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Counts a last line that has no newline after it: "a\nb" gives 2, and an empty text gives 0.
int Lines(const std::string& s) {
    if (s.empty()) return 0;
    int n = 1;
    for (char c : s) n += c == '\n';
    return n;
}

#if defined(__GLIBC__) && !defined(__EMSCRIPTEN__)
TEST(LogStackTrace, ListsTheCallersOneFramePerLineUpToTheLimit) {
    const std::string all = eng::Log::StackTrace(0, 48);
    ASSERT_GE(Lines(all), 3) << all;  // this test, gtest's runner, main at least
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(all.rfind("  at ", 0), 0u) << all;
    EXPECT_EQ(all.find("StackTrace"), std::string::npos) << "the log's own frame is left out:\n" << all;
    EXPECT_EQ(Lines(eng::Log::StackTrace(0, 2)), 2);
    EXPECT_EQ(Lines(eng::Log::StackTrace(1, 48)), Lines(all) - 1) << "skip drops callers";
    EXPECT_EQ(all.find('/'), std::string::npos) << "modules by name, not path:\n" << all;
}
#endif

}  // namespace
