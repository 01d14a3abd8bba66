#include "game/main/ExtensionData.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "game/extensions/ExtensionTypeCast.h"
#include "game/main/GameController.h"

namespace {

using game::Data;
using game::ExtensionData;

// Switching to the memory store gives each test an empty start and keeps it off the disk. Checks
// such as the missing Level key after a failed write depend on that.
class ExtensionDataTest : public ::testing::Test {
protected:
    ExtensionDataTest() { eng::Prefs::UseMemory(); }
};

TEST_F(ExtensionDataTest, FreshStoreGivesTheDefaults) {
    EXPECT_TRUE(ExtensionData::B(Data::IsWin));
    EXPECT_EQ(ExtensionData::F(Data::Score), 0);
    EXPECT_EQ(ExtensionData::I(Data::Followers), 0);
    EXPECT_EQ(ExtensionData::F(Data::Best), 0);
    EXPECT_EQ(ExtensionData::I(Data::Level), 1);
    EXPECT_EQ(ExtensionData::I(Data::Diamond), 0);
    EXPECT_EQ(ExtensionData::I(Data::Coin), 0);
    EXPECT_EQ(ExtensionData::Str(Data::PlayerName), "Player");
    EXPECT_TRUE(ExtensionData::B(Data::IsVibration));
    EXPECT_EQ(ExtensionData::I(Data::PlayerSkinIdx), 0);
    EXPECT_EQ(ExtensionData::I(Data::LevelIdx), -1);
    EXPECT_EQ(ExtensionData::F(Data::ShiftLerp), 1);
    EXPECT_TRUE(ExtensionData::B(Data::Crowd));
}

// The comparison is exact, so a new key with a default must be added here at its declared
// position.
TEST_F(ExtensionDataTest, DefaultsComeInTheirDeclaredOrder) {
    std::vector<Data> order;
    for (const auto& [k, v] : game::GameController::Datas()) order.push_back(k);
    EXPECT_EQ(order,
              (std::vector<Data>{Data::IsWin, Data::Score, Data::Best, Data::Level, Data::Diamond, Data::Coin,
                                 Data::PlayerName, Data::IsVibration, Data::PlayerSkinIdx, Data::LevelIdx,
                                 Data::ShiftLerp, Data::Crowd, Data::Followers, Data::PlayerCol}));
}

// Reads back through the raw preferences to pin the stored format: bare key names, and booleans as
// the integers 0 and 1. The fallback of -7 matches no expected value, so a missing key cannot pass
// unnoticed.
TEST_F(ExtensionDataTest, KeysAreTheBareNamesAndValuesTheirStoredKinds) {
    ExtensionData::Set(Data::Level, 5);
    ExtensionData::Set(Data::Best, 12.5f);
    ExtensionData::Set(Data::IsWin, false);
    ExtensionData::Set(Data::PlayerName, "Zoe");
    EXPECT_EQ(eng::Prefs::GetInt("Level", -7), 5);
    EXPECT_EQ(eng::Prefs::GetFloat("Best", -7), 12.5f);
    EXPECT_EQ(eng::Prefs::GetInt("IsWin", -7), 0);
    EXPECT_EQ(eng::Prefs::GetString("PlayerName"), "Zoe");
    ExtensionData::Set(Data::IsWin, true);
    EXPECT_EQ(eng::Prefs::GetInt("IsWin", -7), 1);
    EXPECT_EQ(ExtensionData::I(Data::Level), 5);
}

TEST_F(ExtensionDataTest, BoolIsTrueOnlyForTheStoredOne) {
    // The value is compared with 1 and not tested for being nonzero, so 2 reads as false.
    eng::Prefs::SetInt("Crowd", 2);
    EXPECT_FALSE(ExtensionData::B(Data::Crowd));
    eng::Prefs::SetInt("Crowd", 1);
    EXPECT_TRUE(ExtensionData::B(Data::Crowd));
}

TEST_F(ExtensionDataTest, WrongTypeThrowsAndWritesNothing) {
    // The type is checked before anything is written, which is why the key is still missing
    // afterwards. Numbers are not converted either: a float is refused for an integer key, both on
    // writing and on reading.
    EXPECT_THROW(ExtensionData::Set(Data::Level, 1.5f), game::InvalidCast);
    EXPECT_FALSE(eng::Prefs::HasKey("Level"));
    EXPECT_THROW(ExtensionData::Get<float>(Data::Level), game::InvalidCast);
    EXPECT_THROW(ExtensionData::Set(Data::PlayerName, 3), game::InvalidCast);
}

TEST_F(ExtensionDataTest, KeyWithoutDefaultIsIgnoredOnSetAndFailsOnGet) {
    // 99 stands for a key that has no default. Writing it does nothing, reading an integer throws,
    // and reading a string gives an empty one.
    const Data unknown = static_cast<Data>(99);
    ExtensionData::Set(unknown, 4);
    EXPECT_TRUE(eng::Prefs::All().empty());
    EXPECT_THROW(ExtensionData::I(unknown), game::InvalidCast);
    EXPECT_EQ(ExtensionData::Str(unknown), "");
}

TEST_F(ExtensionDataTest, VectorKeysGoThroughTheirTextForm) {
    const game::DataValue def = eng::Vector2{1.5f, 2};
    EXPECT_EQ(std::get<eng::Vector2>(ExtensionData::Read("Aim", def)), (eng::Vector2{1.5f, 2}));
    ExtensionData::Write("Aim", def, eng::Vector2{3, 4});
    EXPECT_EQ(eng::Prefs::GetString("Aim"), "(3, 4)");
    EXPECT_EQ(std::get<eng::Vector2>(ExtensionData::Read("Aim", def)), (eng::Vector2{3, 4}));
    const game::DataValue col = eng::Color{1, 0, 0, 1};
    ExtensionData::Write("Tint", col, eng::Color{0, 1, 0, 1});
    EXPECT_EQ(eng::Prefs::GetString("Tint"), "RGBA(0.000, 1.000, 0.000, 1.000)");
}

// A stored text its type's parser refuses, or one with a part that is not finite, gives the default
// with one warning for the key (it once threw out of the game's start on every launch).
TEST_F(ExtensionDataTest, AStoredTextThatIsNotItsTypeGivesTheDefaultWithOneWarning) {
    int warnings = 0;
    const int listener = eng::Log::AddListener([&](eng::LogLevel level, std::string_view) {
        if (level == eng::LogLevel::Warning) ++warnings;
    });
    struct Case {
        const char* stored;
        game::DataValue def;
    } cases[] = {
        {"x", eng::Color{1, 0, 0, 1}},      {"RGBA(NaN, 0, 0, 1)", eng::Color{1, 0, 0, 1}},
        {"(1, )", eng::Vector2{1.5f, 2}},   {"(Infinity, 0, 0)", eng::Vector3{1, 2, 3}},
        {"(a, 1)", eng::Vector2Int{3, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        eng::Prefs::UseMemory();
        eng::Prefs::SetString("Key", c.stored);
        warnings = 0;
        EXPECT_EQ(ExtensionData::Read("Key", c.def), c.def);
        EXPECT_EQ(ExtensionData::Read("Key", c.def), c.def);
        EXPECT_EQ(warnings, 1);
        EXPECT_EQ(eng::Prefs::GetString("Key"), c.stored) << "the stored text stays until a write";
    }
    eng::Log::RemoveListener(listener);
}

TEST(ExtensionTypeCastTest, TextForms) {
    using T = ExtensionTypeCast;
    EXPECT_EQ(T::Str(eng::Vector3{1, 0.5f, -2}), "(1, 0.5, -2)");
    EXPECT_EQ(T::Str(eng::Vector2Int{3, -1}), "(3, -1)");
    EXPECT_EQ(T::Str(1.0f / 3), "0.3333333");
    EXPECT_EQ(T::Str(eng::Color{1, 0, 0, 1}), "RGBA(1.000, 0.000, 0.000, 1.000)");
    // The first flag adds the alpha digits and the second the leading hash sign. In the next line
    // alpha 0.5 is 127.5 of 255 and is written as 80, which is 128.
    EXPECT_EQ(T::HexStr({1, 0, 0, 1}, false, true), "#FF0000");
    EXPECT_EQ(T::HexStr({1, 0, 0, 0.5f}, true, false), "FF000080");
}

TEST(ExtensionTypeCastTest, Parsers) {
    using T = ExtensionTypeCast;
    EXPECT_EQ(T::V2("(1, 2)"), (eng::Vector2{1, 2}));
    // Brackets are optional and a missing last component becomes 0, also for the alpha of a
    // colour. Surplus components are dropped, as (7, 8, 9) shows, but text that is no number of
    // the wanted kind throws.
    EXPECT_EQ(T::V3("4,5"), (eng::Vector3{4, 5, 0}));
    EXPECT_EQ(T::V2I("(7, 8, 9)"), (eng::Vector2Int{7, 8}));
    EXPECT_EQ(T::Col("RGBA(0.100, 0.200, 0.300, 0.400)"), (eng::Color{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(T::Col("0.1, 0.2, 0.3"), (eng::Color{0.1f, 0.2f, 0.3f, 0}));
    EXPECT_THROW(T::V2("(a, 1)"), std::invalid_argument);
    EXPECT_THROW(T::V2I("(1.5, 1)"), std::invalid_argument);
}

TEST(ExtensionTypeCastTest, HexColours) {
    using T = ExtensionTypeCast;
    // Six digits give full alpha, eight carry their own, and the hash sign is optional. Malformed
    // text yields the clear colour instead of an exception, unlike the parsers above.
    EXPECT_EQ(T::HexCol("ff0000"), (eng::Color{1, 0, 0, 1}));
    EXPECT_EQ(T::HexCol("#00FF0080").a, 128 / 255.0f);
    EXPECT_EQ(T::HexCol("#12345"), eng::Color::clear());
    EXPECT_EQ(T::HexCol("red"), eng::Color::clear());
    EXPECT_EQ(T::HexCol("xxff0000"), eng::Color::clear());  // found, but "#xxff0000" is no colour
}

}  // namespace
