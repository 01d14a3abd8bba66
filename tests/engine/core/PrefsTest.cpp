#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace fs = std::filesystem;
using eng::Prefs;

class PrefsFile : public ::testing::Test {
protected:
    fs::path dir =
        fs::temp_directory_path() / ("sr-prefs-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::string path = (dir / "prefs.json").string();
    void SetUp() override { fs::remove_all(dir); }
    void TearDown() override {
        Prefs::UseMemory();
        fs::remove_all(dir);
    }
    static std::string Read(const std::string& p) {
        std::ifstream in(p);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(PrefsFile, RoundTripKeepsTypesAndDefaults) {
    Prefs::UseFile(path);
    EXPECT_EQ(Prefs::GetInt("Level", 1), 1);
    Prefs::SetInt("Level", 3);
    Prefs::SetFloat("Volume", 0.5f);
    Prefs::SetFloat("Whole", 2.0f);
    Prefs::SetString("Name", "Zoe \"Z\"");
    Prefs::Save();
    Prefs::UseFile(path);  // reload from disk
    EXPECT_EQ(Prefs::GetInt("Level"), 3);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Volume"), 0.5f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Whole"), 2.0f) << "a whole float stays a float";
    EXPECT_EQ(Prefs::GetString("Name"), "Zoe \"Z\"");
    EXPECT_EQ(Prefs::GetInt("Volume", -1), -1) << "another type reads as the default";
    EXPECT_TRUE(Prefs::HasKey("Name"));
    Prefs::DeleteAll();
    Prefs::Save();
    Prefs::UseFile(path);
    EXPECT_FALSE(Prefs::HasKey("Name"));
    EXPECT_FALSE(fs::exists(path + ".tmp")) << "no temp file is left behind";
}

TEST_F(PrefsFile, CorruptFileIsMovedAsideReportedOnceAndStoreStartsEmpty) {
    fs::create_directories(dir);
    { std::ofstream(path) << "{\"Level\": 4, oops"; }
    std::vector<std::string> warnings;
    int id = eng::Log::AddListener([&](eng::LogLevel l, std::string_view m) {
        if (l == eng::LogLevel::Warning) warnings.emplace_back(m);
    });
    Prefs::UseFile(path);
    eng::Log::RemoveListener(id);
    EXPECT_EQ(Prefs::GetInt("Level", 1), 1);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("corrupt"), std::string::npos);
    EXPECT_EQ(Read(path + ".corrupt"), "{\"Level\": 4, oops") << "the old file is kept, not lost";
    Prefs::SetInt("Level", 2);
    Prefs::Save();
    EXPECT_NE(Read(path).find("\"Level\": 2"), std::string::npos);
    EXPECT_EQ(Read(path + ".corrupt"), "{\"Level\": 4, oops");
}

TEST_F(PrefsFile, ValuesOfUnknownKindsAreIgnored) {
    fs::create_directories(dir);
    { std::ofstream(path) << R"({"Level": 5, "Odd": [1, 2], "Flag": true})"; }
    Prefs::UseFile(path);
    EXPECT_EQ(Prefs::GetInt("Level"), 5);
    EXPECT_FALSE(Prefs::HasKey("Odd"));
    EXPECT_FALSE(Prefs::HasKey("Flag"));
}
