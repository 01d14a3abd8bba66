/*
 * Checks that a file is replaced as a whole or not at all: data goes to a ".tmp" sibling, is
 * synced, renamed over the target, and then the folder is synced. The tests compare file contents
 * at each stage with the order of paths held by a sync recorder. The preferences store is held to
 * the same sequence.
 */
#include "engine/core/AtomicFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Prefs.h"
#include "support/FsyncRecorder.h"

namespace fs = std::filesystem;

namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    // The process id and test name keep tests running in parallel out of each other's folder. The
    // member must stay above path, which is built from it.
    fs::path dir =
        fs::temp_directory_path() / ("sr-atomic-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::string path = (dir / "file.json").string();
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(path) << "old";
        // The recorder's list outlives a test, so it starts empty here.
        testsupport::ClearSyncedPaths();
    }
    void TearDown() override {
        // Takes the store off its file before the folder is deleted.
        eng::Prefs::UseMemory();
        fs::remove_all(dir);
    }
    static std::string Read(const std::string& p) {
        std::ifstream in(p);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The new file is synced under its temporary name, before the rename; the folder after it.
    void ExpectFileThenFolderSynced() {
        // Resolves symbolic links in the temp path so that it matches the recorded form.
        const fs::path folder = fs::canonical(dir);
        const std::string name = fs::path(path).filename().string();
        const std::vector<std::string> expected = {(folder / (name + ".tmp")).string(), folder.string()};
        EXPECT_EQ(testsupport::SyncedPaths(), expected);
    }
};

TEST_F(AtomicFileTest, WriteReplacesTheFileAndSyncsItAndItsFolder) {
    std::string error;
    ASSERT_TRUE(eng::AtomicFile::Write(path, "new", error)) << error;
    EXPECT_EQ(Read(path), "new");
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    ExpectFileThenFolderSynced();
}

TEST_F(AtomicFileTest, TheStoreSyncsItsFileAndItsFolder) {
    eng::Prefs::UseFile(path + "-store");
    // The helpers read path, so it now has to name the store's file. Clearing the list afterwards
    // leaves out syncs made while opening the store.
    path += "-store";
    testsupport::ClearSyncedPaths();
    eng::Prefs::SetInt("Level", 2);
    eng::Prefs::Save();
    EXPECT_NE(Read(path).find("\"Level\": 2"), std::string::npos);
    ExpectFileThenFolderSynced();
}

TEST_F(AtomicFileTest, AppendedBytesReachTheTempFileAtOnceAndTheTargetOnlyOnCommit) {
    eng::AtomicFile file(path);
    ASSERT_TRUE(file.Open()) << file.error();
    ASSERT_TRUE(file.Append("line 1\n"));
    EXPECT_EQ(Read(path + ".tmp"), "line 1\n") << "a process that dies keeps what it wrote";
    EXPECT_EQ(Read(path), "old");
    ASSERT_TRUE(file.Append("line 2\n"));
    ASSERT_TRUE(file.Commit()) << file.error();
    EXPECT_EQ(Read(path), "line 1\nline 2\n");
    // The list must match exactly, so the two appends cause no syncs of their own.
    ExpectFileThenFolderSynced();
}

TEST_F(AtomicFileTest, AWriterDroppedWithoutCommitLeavesTheFileAsItWas) {
    {
        eng::AtomicFile file(path);
        ASSERT_TRUE(file.Open());
        file.Append("half");
    }
    // Leaving the block destroyed the writer, which removed its temp file without syncing
    // anything.
    EXPECT_EQ(Read(path), "old");
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    EXPECT_TRUE(testsupport::SyncedPaths().empty());
}

TEST_F(AtomicFileTest, FailuresNameTheStepAndKeepTheOldFile) {
    std::string error;
    EXPECT_FALSE(eng::AtomicFile::Write((dir / "missing" / "f.json").string(), "x", error));
    // rfind from position 0 tests for a prefix; the system's reason after it may vary. The temp
    // file's name appears because creating it is the step that failed.
    EXPECT_EQ(error.rfind("cannot write " + (dir / "missing" / "f.json.tmp").string() + ": ", 0), 0u)
        << error;

    // A folder in the way: the rename fails, the temp file goes, the folder stays.
    fs::create_directories(dir / "taken" / "inside");
    const std::string taken = (dir / "taken").string();
    EXPECT_FALSE(eng::AtomicFile::Write(taken, "x", error));
    EXPECT_EQ(error.rfind("cannot replace " + taken + ": ", 0), 0u) << error;
    EXPECT_TRUE(fs::is_directory(dir / "taken" / "inside"));
    EXPECT_FALSE(fs::exists(taken + ".tmp"));

    // Never opened, so both calls must fail and leave the target alone.
    eng::AtomicFile never(path);
    EXPECT_FALSE(never.Append("x"));
    EXPECT_FALSE(never.Commit());
    EXPECT_EQ(Read(path), "old");
}

}  // namespace
