#include "engine/core/SharedLibrary.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

// The window, GL and sound libraries are loaded this way when the first window or sound device opens:
// a machine without one must get a message that names what is missing, never a crash.
TEST(SharedLibrary, AMissingLibraryOrFunctionFailsWithItsName) {
    SharedLibrary none;
    std::string error;
    EXPECT_FALSE(none.Open("libsr-not-installed.so.1", error));
    EXPECT_FALSE(none.isOpen());
    EXPECT_EQ(error.rfind("cannot load libsr-not-installed.so.1: ", 0), 0u) << error;
    double (*fn)(double) = nullptr;
    EXPECT_FALSE(none.Bind(fn, "cos", error));
    EXPECT_EQ(error, "libsr-not-installed.so.1 is not loaded (looking for cos)");

    SharedLibrary math;
    ASSERT_TRUE(math.Open("libm.so.6", error)) << error;
    EXPECT_FALSE(math.Bind(fn, "sr_no_such_function", error));
    EXPECT_EQ(fn, nullptr);
    EXPECT_EQ(error, "libm.so.6 has no function sr_no_such_function");
    ASSERT_TRUE(math.Bind(fn, "cos", error)) << error;
    EXPECT_EQ(fn(0.0), 1.0);
}

}  // namespace
}  // namespace eng
