/*
 * Checks that an event stream gathers its lines in a temporary file beside the target and puts
 * them in the target's place when it is committed. The fixture gives a test its own scratch folder
 * with an events file reading "old", so an untouched target can be told from a replaced one. It
 * also clears the shared record of synced paths before the test, because the commit test compares
 * that record as a whole.
 */
#include "game/app/EventStream.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/FsyncRecorder.h"

namespace fs = std::filesystem;

namespace {

class EventStreamTest : public ::testing::Test {
protected:
    // The process id and the test name keep runs and tests out of each other's folders. path is
    // built from dir, so dir has to stay declared first.
    fs::path dir =
        fs::temp_directory_path() / ("sr-events-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::string path = (dir / "events.jsonl").string();
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(path) << "old\n";
        testsupport::ClearSyncedPaths();
    }
    void TearDown() override { fs::remove_all(dir); }
    static std::string Read(const std::string& p) {
        std::ifstream in(p);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(EventStreamTest, LinesReachTheTempFileAsTheyComeAndCommitReplacesTheFileDurably) {
    app::EventStream stream;
    ASSERT_TRUE(stream.Open(path));
    stream.Add(R"({"frame":0})");
    EXPECT_EQ(Read(path + ".tmp"), "{\"frame\":0}\n");
    stream.Add(R"({"frame":1})");
    ASSERT_TRUE(stream.Commit());
    EXPECT_EQ(Read(path), "{\"frame\":0}\n{\"frame\":1}\n");
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    EXPECT_EQ(stream.lines(), 2u);
    // Synced before the rename (under the temporary name), and the folder after it.
    const fs::path folder = fs::canonical(dir);
    // Comparing whole vectors pins the order of the two syncs and rules out a third.
    const std::vector<std::string> synced = {(folder / "events.jsonl.tmp").string(), folder.string()};
    EXPECT_EQ(testsupport::SyncedPaths(), synced);
}

TEST_F(EventStreamTest, AStreamNeverCommittedLeavesTheFileAsItWas) {
    {
        // The inner block ends the stream's life before the checks, so they see what its
        // destructor leaves.
        app::EventStream stream;
        ASSERT_TRUE(stream.Open(path));
        stream.Add("{}");
    }
    EXPECT_EQ(Read(path), "old\n");
    EXPECT_FALSE(fs::exists(path + ".tmp"));

    app::EventStream counted;  // no file: only the count
    ASSERT_TRUE(counted.Open(""));
    counted.Add("{}");
    EXPECT_EQ(counted.lines(), 1u);
    EXPECT_TRUE(counted.Commit());
    EXPECT_FALSE(app::EventStream().Open((dir / "no" / "such.jsonl").string()));
}

}  // namespace
