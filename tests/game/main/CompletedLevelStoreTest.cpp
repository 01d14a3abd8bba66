// What one completed level changes reaches the store together: the real game, quit at many frames
// around the completion or killed (SIGKILL) at every store write, never leaves the next level stored
// with the old follower total.
#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/HeadlessRun.h"

namespace {

namespace fs = std::filesystem;

/// One bot run of the first level and the start of the second; the same seed gives the same run.
const std::vector<std::string> kRun = {"--headless", "--seed", "1", "--autoplay", "good", "--frames", "2600"};

class CompletedLevelStore : public testsupport::HeadlessRun {
protected:
    std::string Store() const { return Path("prefs.json"); }
    void ForgetStore() const {
        fs::remove(Store());
        fs::remove(Store() + ".tmp");
    }
    /// Level and follower total as the next start would read them (a missing file holds the defaults).
    std::pair<int, int> Stored() const {
        if (!fs::exists(Store())) return {1, 0};
        std::ifstream in(Store());
        nlohmann::json s = nlohmann::json::parse(in, nullptr, false);
        EXPECT_TRUE(s.is_object()) << "the store is always a whole content";
        if (!s.is_object()) return {0, 0};
        return {s.value("Level", 1), s.value("Followers", 0)};
    }
    /// The level and followers once the first level is completed, from a whole run.
    std::pair<int, int> Completed() {
        ForgetStore();
        EXPECT_EQ(RunUntilStop(-1), 0);
        const std::pair<int, int> done = Stored();
        EXPECT_EQ(done.first, 2);
        EXPECT_GT(done.second, 0) << "the bot gains followers, so old and new totals differ";
        return done;
    }

    /// Runs the game with kRun and its own store, traced: every entry into and exit from a rename (the
    /// step that commits a store write) is a stop. Kills the game with SIGKILL at stop `killAt` and
    /// returns -1; returns the number of stops when the game ran to its end (0 when it succeeded).
    /// `stops`, when given, receives the count of a run that was not killed.
    int RunUntilStop(int killAt, int* stops = nullptr) {
        std::vector<std::string> args = {binary, "--prefs", Store()};
        args.insert(args.end(), kRun.begin(), kRun.end());
        const std::string dataHome = Path("data");
        pid_t pid = ::fork();
        if (pid == 0) {
            ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
            int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, 1);
            ::dup2(null, 2);
            ::setenv("XDG_DATA_HOME", dataHome.c_str(),
                     1);  // the run's other files stay in the scratch folder
            // In a sanitizer build the leak check cannot run in a traced process (it would end the
            // run with exit 1); the kill points are what this test is about.
            std::string asan = "detect_leaks=0";
            if (const char* given = std::getenv("ASAN_OPTIONS")) asan = given + (":" + asan);
            ::setenv("ASAN_OPTIONS", asan.c_str(), 1);
            std::vector<char*> argv;
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);  // stopped at the exec
        ::ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
        int seen = 0;
        bool inRename = false;
        ::ptrace(PTRACE_SYSCALL, pid, nullptr, nullptr);
        while (::waitpid(pid, &status, 0) == pid && WIFSTOPPED(status)) {
            int signal = 0;
            if (WSTOPSIG(status) == (SIGTRAP | 0x80)) {
                __ptrace_syscall_info info{};
                ::ptrace(PTRACE_GET_SYSCALL_INFO, pid, sizeof info, &info);
                bool stop = false;
                if (info.op == PTRACE_SYSCALL_INFO_ENTRY) {
                    inRename = IsRename(long(info.entry.nr));
                    stop = inRename;
                } else if (info.op == PTRACE_SYSCALL_INFO_EXIT && inRename) {
                    inRename = false;
                    stop = true;
                }
                if (stop && seen++ == killAt) {
                    ::kill(pid, SIGKILL);
                    ::waitpid(pid, &status, 0);
                    return -1;
                }
            } else {
                signal = WSTOPSIG(status);
            }
            ::ptrace(PTRACE_SYSCALL, pid, nullptr, signal);
        }
        if (stops) *stops = seen;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    static bool IsRename(long nr) {
#ifdef SYS_rename
        if (nr == SYS_rename) return true;
#endif
        return nr == SYS_renameat || nr == SYS_renameat2;
    }
};

TEST_F(CompletedLevelStore, AKillAtEveryStoreWriteLeavesALevelWithItsOwnFollowers) {
    const auto [nextLevel, newFollowers] = Completed();
    int stops = 0;
    ForgetStore();
    ASSERT_EQ(RunUntilStop(-1, &stops), 0);
    ASSERT_GE(stops, 4) << "at least the first start's and the completion's writes";
    int leftOld = 0, leftNew = 0;
    for (int k = 0; k < stops; ++k) {
        SCOPED_TRACE("killed at stop " + std::to_string(k) +
                     (k % 2 ? " (after a write)" : " (before a write)"));
        ForgetStore();
        ASSERT_EQ(RunUntilStop(k), -1);
        const auto [level, followers] = Stored();
        if (level == nextLevel) {
            ++leftNew;
            EXPECT_EQ(followers, newFollowers);
        } else {
            ++leftOld;
            EXPECT_EQ(level, 1);
            EXPECT_EQ(followers, 0);
        }
    }
    EXPECT_GT(leftOld, 0);
    EXPECT_GT(leftNew, 0);
}

TEST_F(CompletedLevelStore, AQuitAtAnyFrameAroundTheCompletionLeavesALevelWithItsOwnFollowers) {
    Play("--seed 1 --autoplay good --frames 2600");
    int completed = 0, screen = 0;
    for (const nlohmann::json& e : events) {
        if (e["type"] == "state" && e["state"] == "LevelCompleted") completed = e["frame"];
        if (e["type"] == "screen" && e["name"] == "levelCompleted") screen = e["frame"];
    }
    ASSERT_GT(completed, 0);
    ASSERT_GT(screen, completed + 30) << "the result screen waits before it shows";
    const std::pair<int, int> done = Stored();
    // Twenty stops spread from just before the completion to just after the screen.
    for (int i = 0; i < 20; ++i) {
        const int frames = completed - 2 + i * (screen - completed + 12) / 19;
        SCOPED_TRACE("quit after " + std::to_string(frames) + " frames");
        ForgetStore();
        ASSERT_EQ(Exec("--headless --prefs " + Store() + " --seed 1 --autoplay good --frames " +
                       std::to_string(frames))
                      .exitCode,
                  0);
        const auto [level, followers] = Stored();
        if (level == done.first) {
            EXPECT_EQ(followers, done.second);
        } else {
            EXPECT_EQ(level, 1);
            EXPECT_EQ(followers, 0);
        }
    }
}

}  // namespace
