#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "support/ScopedEnv.h"

namespace fs = std::filesystem;
using eng::Prefs;

class PrefsFile : public ::testing::Test {
protected:
    // The process id and test name keep tests that run at the same time out of each other's files.
    // path is built from dir, so dir has to be declared first.
    fs::path dir =
        fs::temp_directory_path() / ("sr-prefs-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::string path = (dir / "prefs.json").string();
    // Only clears leftovers and does not create the folder, so a test that writes a file by hand
    // must create it first, while the round trip also covers saving where no folder exists yet.
    void SetUp() override { fs::remove_all(dir); }
    void TearDown() override {
        // Detaches the static store from the file before its folder is deleted, so nothing later
        // works on the removed path.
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
    // An int in the file reads as the default when asked for as a float, so 2.0 must not be
    // written as plain 2, or it would be lost on reload.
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
    // Saving and reloading show that the deletion reached the disk and not just the values in
    // memory.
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
    // The listener refers to local variables, so it must not outlive this test.
    eng::Log::RemoveListener(id);
    EXPECT_EQ(Prefs::GetInt("Level", 1), 1);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("corrupt"), std::string::npos);
    EXPECT_EQ(Read(path + ".corrupt"), "{\"Level\": 4, oops") << "the old file is kept, not lost";
    Prefs::SetInt("Level", 2);
    Prefs::Save();
    EXPECT_NE(Read(path).find("\"Level\": 2"), std::string::npos);
    // Saving the new store writes a fresh file and leaves the copy that was set aside untouched.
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

// Text that is not UTF-8 (a lone surrogate encoded by a page once reached the name so) is saved with
// U+FFFD in its place; the save once threw, and every later save with it.
TEST_F(PrefsFile, TextThatIsNotUtf8IsSavedWithReplacements) {
    Prefs::UseFile(path);
    Prefs::SetString("PlayerName",
                     "Zo\xed\xa0\x80"
                     "e");
    Prefs::Save();
    Prefs::UseFile(path);
    const std::string name = Prefs::GetString("PlayerName");
    EXPECT_EQ(name.substr(0, 5), "Zo\xef\xbf\xbd") << name;
    EXPECT_EQ(name.back(), 'e') << name;
}

/// Counts the warnings and errors logged while it lives.
struct LogCount {
    int warnings = 0, errors = 0;
    std::vector<std::string> lines;
    // Declared last, so the counters and lines exist before the listener can be called.
    int id = eng::Log::AddListener([this](eng::LogLevel l, std::string_view m) {
        if (l == eng::LogLevel::Warning) ++warnings;
        if (l == eng::LogLevel::Error) ++errors;
        lines.emplace_back(m);
    });
    ~LogCount() { eng::Log::RemoveListener(id); }
};

TEST_F(PrefsFile, NumbersOutsideTheReadTypeGiveTheDefaultWithOneWarning) {
    struct Case {
        const char* stored;
        int asInt;
        float asFloat;
        int warnings;  // over two reads of each kind: one for the key at most
    };
    // A whole number reads as a float too; a fraction asked as a whole number is of another kind.
    const Case cases[] = {
        {"2147483647", 2147483647, 2147483647.0f, 0},
        {"-2147483648", -2147483648, -2147483648.0f, 0},
        {"2147483648", 7, 2147483648.0f, 1},
        {"-2147483649", 7, -2147483649.0f, 1},
        {"99999999999", 7, 99999999999.0f, 1},  // once narrowed to 1215752191
        {"18446744073709551615", 7, 18446744073709551615.0f, 1},
        {"3.4e38", 7, 3.4e38f, 1},
        {"-3.4e38", 7, -3.4e38f, 1},
        {"1e39", 7, -1, 1},  // beyond the largest float
        {"-1e300", 7, -1, 1},
        {"0.5", 7, 0.5f, 1},  // once read as the default without a word
    };
    fs::create_directories(dir);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        { std::ofstream(path) << "{\"N\": " << c.stored << ", \"Other\": 3}"; }
        LogCount log;
        Prefs::UseFile(path);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(Prefs::GetInt("N", 7), c.asInt);
            EXPECT_EQ(Prefs::GetFloat("N", -1), c.asFloat);
        }
        EXPECT_EQ(Prefs::GetInt("Other"), 3) << "the other values are kept";
        EXPECT_EQ(log.warnings, c.warnings);
        if (c.warnings && !log.lines.empty()) {
            EXPECT_NE(log.lines.back().find("\"N\""), std::string::npos) << log.lines.back();
        }
        Prefs::SetInt("N", 4);
        EXPECT_EQ(Prefs::GetInt("N"), 4);
        EXPECT_EQ(log.warnings, c.warnings) << "a value written since reads without a warning";
    }
}

TEST_F(PrefsFile, SomethingThatIsNotARegularFileIsNeverMovedNorReplaced) {
    fs::create_directories(dir);
    const std::string folder = (dir / "folder").string();
    fs::create_directories(folder);
    { std::ofstream(folder + "/keep.txt") << "mine"; }
    // Opening a pipe for reading normally blocks until a writer appears, so a store that simply
    // opened its path would hang here.
    const std::string fifo = (dir / "pipe").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    for (const std::string& target : {folder, fifo}) {
        SCOPED_TRACE(target);
        const fs::file_type type = fs::status(target).type();
        LogCount log;
        Prefs::UseFile(target);
        EXPECT_NE(Prefs::LoadError(), "");
        EXPECT_EQ(log.errors, 1) << "reported once, as an error";
        EXPECT_EQ(Prefs::GetInt("Level", 1), 1);
        Prefs::SetInt("Level", 2);
        Prefs::Save();
        // Saved twice, since a message on every failed save would flood the log of a running game.
        Prefs::Save();
        EXPECT_EQ(log.errors, 1) << "the failed saves add no message";
        EXPECT_EQ(fs::status(target).type(), type);
        EXPECT_FALSE(fs::exists(target + ".corrupt"));
        EXPECT_FALSE(fs::exists(target + ".tmp"));
    }
    EXPECT_EQ(Read(folder + "/keep.txt"), "mine");
    // Moving on to a usable path clears the earlier load error.
    Prefs::UseFile(path);
    EXPECT_EQ(Prefs::LoadError(), "") << "a missing file is no error";
}

// The store's folder and the variable that may name its file are the application's, never the engine's.
TEST(PrefsApplication, TheApplicationNamesItsDataFolderAndItsStoreVariable) {
    struct Case {
        const char* what;
        const char* xdg;
        const char* home;
        const char* variable;         // the application's store variable ("" for none)
        const char* ownValue;         // its value in the environment
        const char* otherGamesValue;  // $SPOTLIGHT_PREFS, which only the game names
        const char* folder;
        const char* path;
    };
    const Case cases[] = {
        {"XDG data home", "/xdg", "/home/u", "MY_GAME_PREFS", nullptr, nullptr, "/xdg/my-game",
         "/xdg/my-game/prefs.json"},
        {"home without XDG", nullptr, "/home/u", "MY_GAME_PREFS", nullptr, nullptr,
         "/home/u/.local/share/my-game", "/home/u/.local/share/my-game/prefs.json"},
        // Once the working folder, without a word: the store is refused instead (FilePrefsStorage).
        {"neither: no folder", "", "", "MY_GAME_PREFS", nullptr, nullptr, "", ""},
        {"the application's variable names the file", "/xdg", nullptr, "MY_GAME_PREFS", "/tmp/p.json",
         nullptr, "/xdg/my-game", "/tmp/p.json"},
        {"an empty variable is not a path", "/xdg", nullptr, "MY_GAME_PREFS", "", nullptr, "/xdg/my-game",
         "/xdg/my-game/prefs.json"},
        {"another game's variable is not read", "/xdg", nullptr, "MY_GAME_PREFS", nullptr, "/tmp/theirs.json",
         "/xdg/my-game", "/xdg/my-game/prefs.json"},
        {"an application without a variable", "/xdg", nullptr, "", nullptr, "/tmp/theirs.json",
         "/xdg/my-game", "/xdg/my-game/prefs.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto value = [](const char* v) { return v ? std::optional<std::string>(v) : std::nullopt; };
        testsupport::ScopedEnv xdg("XDG_DATA_HOME", value(c.xdg)), home("HOME", value(c.home)),
            own("MY_GAME_PREFS", value(c.ownValue)), other("SPOTLIGHT_PREFS", value(c.otherGamesValue));
        Prefs::SetApplication("my-game", c.variable);
        EXPECT_EQ(Prefs::DataDirectory(), c.folder);
        EXPECT_EQ(Prefs::DefaultPath(), c.path);
    }
    Prefs::SetApplication("eng-app", "");
}
