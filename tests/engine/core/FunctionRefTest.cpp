// FunctionRef: calls the caller's own callable (its state, not a copy) and gives back its result.
#include "engine/core/FunctionRef.h"

#include <gtest/gtest.h>

#include <string>

namespace {

int Twice(eng::FunctionRef<int(int)> f, int v) {
    return f(f(v));
}

TEST(FunctionRef, CallsTheCallersCallableWithItsStateAndReturnsItsResult) {
    int calls = 0;
    auto addOne = [&calls](int v) {
        ++calls;
        return v + 1;
    };
    EXPECT_EQ(Twice(addOne, 5), 7);
    EXPECT_EQ(calls, 2);

    struct Counter {
        int seen = 0;
        int operator()(int v) { return seen += v; }
    } counter;
    EXPECT_EQ(Twice(counter, 3), 6);  // 3, then 3 + 3: the same object both times
    EXPECT_EQ(counter.seen, 6);

    std::string text;
    auto add = [&text](const std::string& s) { text += s; };  // named: it outlives the reference
    eng::FunctionRef<void(const std::string&)> append = add;
    append("a");
    append("b");
    EXPECT_EQ(text, "ab");
}

}  // namespace
