/*
 * Exercises the codecs that turn JSON values into typed fields and back, with the stress on what
 * they refuse. Good values are read straight into a variable and compared, while bad ones are
 * wrapped by ReadAs into a deferred call, so that a table can hold reads of different types and
 * one loop can catch the FieldError of each. The enum cases depend on the name table in EnumSlot,
 * which has to be filled before the first read or write of that enum.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"
#include "support/ValueReader.h"

namespace {

// Parsing and reading both wait until the returned function is called, so the exception surfaces
// inside the caller's try block. Only the pointer is captured, so the text must outlive the
// function, as string literals do.
template <class T>
std::function<void()> ReadAs(const char* text) {
    return [text] {
        T value{};
        testsupport::ValueReader reader;
        eng::FieldCodec<T>::Read(value, nlohmann::json::parse(text), reader);
    };
}

}  // namespace

// Most rows sit just past a limit: 2147483648 is one above the largest int. 18446744073709551615
// would become -1 if narrowed, a value that looks valid. -2147483904 is the next float below
// -2147483648, since floats of that size lie 256 apart.
TEST(FieldCodecs, NumbersBeyondTheFieldsRangeAreRefusedNotNarrowed) {
    struct Case {
        const char* what;
        std::function<void()> read;
        const char* expected;
    } cases[] = {
        {"int", ReadAs<int>("2147483648"),
         "expected an integer from -2147483648 to 2147483647, got 2147483648"},
        {"int", ReadAs<int>("-2147483649"), "expected an integer from -2147483648 to 2147483647"},
        {"int", ReadAs<int>("18446744073709551615"), "expected an integer from -2147483648 to 2147483647"},
        {"float", ReadAs<float>("3.5e38"), "expected a number within float range"},
        {"vector2int", ReadAs<eng::Vector2Int>("[3e9, 0]"),
         "expected numbers from -2147483648 to 2147483647"},
        {"vector3int", ReadAs<eng::Vector3Int>("[0, 0, -2147483904]"),
         "expected numbers from -2147483648 to 2147483647"},
    };
    for (const Case& c : cases) {
        std::string error;
        try {
            c.read();
        } catch (const eng::FieldError& e) {
            error = e.what();
        }
        // A read that throws nothing leaves error empty, which contains none of the expected
        // texts, so a value wrongly accepted fails here too.
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << " got: " << error;
    }
}

TEST(FieldCodecs, NumbersAtTheEdgesOfTheirRangeAreKept) {
    testsupport::ValueReader reader;
    int i = 0;
    eng::FieldCodec<int>::Read(i, nlohmann::json::parse("-2147483648"), reader);
    EXPECT_EQ(i, INT_MIN);
    float f = 0;
    eng::FieldCodec<float>::Read(f, nlohmann::json::parse("3.4e38"), reader);
    EXPECT_FLOAT_EQ(f, 3.4e38f);
    eng::Vector2Int v;
    eng::FieldCodec<eng::Vector2Int>::Read(v, nlohmann::json::parse("[-2147483648, 2.9]"), reader);
    EXPECT_EQ(v.x, INT_MIN);
    EXPECT_EQ(v.y, 2) << "fractions are cut toward zero";
}

namespace {

// Snow is left out of the name table below on purpose, to show how a value without a name is
// handled.
enum class Weather { Sun, Rain, Snow };

template <class T>
T Read(const char* text) {
    T value{};
    testsupport::ValueReader reader;
    eng::FieldCodec<T>::Read(value, nlohmann::json::parse(text), reader);
    return value;
}

template <class T>
std::string Written(const T& value) {
    return eng::codec::ToJson(value).dump();
}

}  // namespace

TEST(FieldCodecs, EnumsAndListsReadAndWriteTheirJsonForms) {
    // The table belongs to the type, not to a reader, so it must be set before any Weather is read
    // or written.
    eng::EnumSlot<Weather>::names = {{int(Weather::Sun), "Sun"}, {int(Weather::Rain), "Rain"}};
    EXPECT_EQ(Read<Weather>(R"("Rain")"), Weather::Rain);
    EXPECT_EQ(Read<Weather>("2"), Weather::Snow) << "an integer is taken as it is";
    EXPECT_EQ(Written(Weather::Sun), R"("Sun")");
    EXPECT_EQ(Written(Weather::Snow), "2") << "a value without a name is written as its number";

    EXPECT_EQ(Read<std::vector<bool>>("[true, false, true]"), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(Written(std::vector<bool>{false, true}), "[false,true]");
    EXPECT_EQ(Read<std::vector<std::string>>(R"(["a", "b"])"), (std::vector<std::string>{"a", "b"}));
    // An empty list has to come out as an array; a default-constructed json value would print
    // null.
    EXPECT_EQ(Written(std::vector<std::string>{}), "[]");
    EXPECT_EQ(Written(std::vector<eng::Ref<eng::SceneObject>>{nullptr}), "[null]");

    struct Case {
        const char* what;
        std::function<void()> read;
        const char* expected;
    } refusals[] = {
        {"enum of another kind", ReadAs<Weather>("1.5"), "expected an enum name, got number"},
        {"unknown enum name", ReadAs<Weather>(R"("Hail")"),
         R"(unknown value "Hail" (expected one of: Sun, Rain))"},
        {"list that is no array", ReadAs<std::vector<int>>("{}"), "expected an array, got object"},
        {"bad item", ReadAs<std::vector<int>>(R"([1, 2, "x"])"), "[2]: expected an integer, got string"},
        {"bad item in a nested list", ReadAs<std::vector<std::vector<float>>>("[[1], [2, true]]"),
         "[1]: [1]: expected a number, got boolean"},
    };
    // The messages are compared whole here. Each list level puts the index of its failing item in
    // front, so the true in [[1], [2, true]] is reported as "[1]: [1]:", outer index first.
    for (const Case& c : refusals) {
        std::string error;
        try {
            c.read();
        } catch (const eng::FieldError& e) {
            error = e.what();
        }
        EXPECT_EQ(error, c.expected) << c.what;
    }
}
