// --record writes a play as a pointer script that --input replays to the same event stream.
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "support/HeadlessRun.h"

namespace fs = std::filesystem;

namespace {

class PlayRecording : public testsupport::HeadlessRun {};

}  // namespace

TEST_F(PlayRecording, ARecordedPlayReplaysToTheSameStreamFromItsOwnStartAndWritesNoStore) {
    // A player who has been here before (a name, level 2), taps to start and drags to one side.
    Write("store.json", R"({"LevelZero": 1, "Level": 2, "PlayerName": "Ada"})");
    Write("play.json", R"([{"frame": 150, "action": "down", "x": 270, "y": 300},
                           {"frame": 152, "action": "up", "x": 270, "y": 300},
                           {"frame": 170, "action": "down", "x": 270.5, "y": 300},
                           {"frame": 200, "action": "move", "x": 333.3333, "y": 301.25},
                           {"frame": 400, "action": "up", "x": 333.3333, "y": 301.25}])");
    Result played =
        Exec("--headless --frames 900 --seed 11 --size 360x640 --input " + Path("play.json") + " --prefs " +
             Path("store.json") + " --events " + Path("played.jsonl") + " --record " + Path("rec.json"));
    ASSERT_EQ(played.exitCode, 0) << played.err;
    const nlohmann::json rec = nlohmann::json::parse(Slurp(Path("rec.json")));
    EXPECT_EQ(rec["seed"], 11);
    EXPECT_EQ(rec["size"], nlohmann::json::array({360, 640}));
    EXPECT_EQ(rec["prefs"]["PlayerName"], "Ada") << "the store as the run began";
    EXPECT_EQ(rec["prefs"]["Level"], 2);
    EXPECT_EQ(rec["frames"], 900);
    ASSERT_EQ(rec["pointer"].size(), 5u);
    EXPECT_EQ(rec["pointer"][3]["x"].get<float>(), 333.3333f);
    const std::string playedStream = Slurp(Path("played.jsonl"));
    ASSERT_NE(playedStream.find("\"type\":\"state\""), std::string::npos) << "the taps started a run";

    // The replay names no seed, size, store or length: the recording carries them. It writes no store.
    Result replayed = Exec("--headless --input " + Path("rec.json") + " --prefs " +
                           Path("replay-store.json") + " --events " + Path("replayed.jsonl"));
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    EXPECT_EQ(Slurp(Path("replayed.jsonl")), playedStream);
    EXPECT_FALSE(fs::exists(Path("replay-store.json")));
    EXPECT_EQ(nlohmann::json::parse(replayed.out)["seed"], 11);
    EXPECT_EQ(nlohmann::json::parse(replayed.out)["frames"], 900);

    // What the command line says wins over the recording: another seed is another run.
    Result reseeded = Exec("--headless --frames 900 --seed 12 --input " + Path("rec.json") + " --events " +
                           Path("reseeded.jsonl") + " --prefs " + Path("reseeded-store.json"));
    ASSERT_EQ(reseeded.exitCode, 0) << reseeded.err;
    EXPECT_EQ(nlohmann::json::parse(reseeded.out)["seed"], 12);
}

TEST_F(PlayRecording, TheBotsPressesAreNotRecordedForItPlaysThemAgainAtTheRecordedRate) {
    // At 30 frames a second, which the recording carries too.
    Result played =
        Exec("--headless --frames 1500 --fps 30 --seed 4 --autoplay good --prefs " + Path("store.json") +
             " --events " + Path("played.jsonl") + " --record " + Path("rec.json"));
    ASSERT_EQ(played.exitCode, 0) << played.err;
    const nlohmann::json rec = nlohmann::json::parse(Slurp(Path("rec.json")));
    EXPECT_EQ(rec["autoplay"], "good");
    EXPECT_EQ(rec["fps"], 30);
    EXPECT_TRUE(rec["pointer"].empty()) << rec["pointer"].dump();
    const std::string playedStream = Slurp(Path("played.jsonl"));
    ASSERT_NE(playedStream.find("\"type\":\"gate\""), std::string::npos) << "the bot went through a gate";
    Result replayed = Exec("--headless --frames 1500 --input " + Path("rec.json") + " --prefs " +
                           Path("replay-store.json") + " --events " + Path("replayed.jsonl"));
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    EXPECT_EQ(Slurp(Path("replayed.jsonl")), playedStream);
}

TEST_F(PlayRecording, AMalformedRecordingIsRefusedWithOneLine) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"seed": -1, "pointer": []})", "/seed"},
        {R"({"size": [10, 640], "pointer": []})", "/size"},
        {R"({"prefs": [1], "pointer": []})", "/prefs"},
        {R"({"autoplay": "sometimes", "pointer": []})", "/autoplay"},
        {R"({"seed": 1, "pointr": []})", "/pointr"},
        {R"({"seed": 1})", "\"pointer\""},
        {R"({"frames": 0, "pointer": []})", "/frames"},
        {R"({"pointer": [{"frame": 1, "action": "jump", "x": 0, "y": 0}]})", "/pointer/0"},
    };
    for (const auto& [text, says] : cases) {
        Write("bad.json", text);
        Result r = Exec("--headless --frames 5 --input " + Path("bad.json") + " --prefs " + Path("p.json"));
        EXPECT_EQ(r.exitCode, 2) << text;
        EXPECT_NE(r.err.find(says), std::string::npos) << text << ": " << r.err;
        EXPECT_FALSE(fs::exists(Path("p.json"))) << text;
    }
}

TEST_F(PlayRecording, ARecordingThatWouldReplaceAnotherFileIsRefused) {
    Write("store.json", R"({"Level": 4})");
    Write("events.jsonl", "keep me\n");
    for (const std::string& target : {Path("store.json"), Path("events.jsonl")}) {
        Result r = Exec("--headless --frames 5 --prefs " + Path("store.json") + " --events " +
                        Path("events.jsonl") + " --record " + target);
        EXPECT_EQ(r.exitCode, 2) << target;
        EXPECT_NE(r.err.find("--record"), std::string::npos) << r.err;
    }
    EXPECT_EQ(Slurp(Path("store.json")), R"({"Level": 4})");
    EXPECT_EQ(Slurp(Path("events.jsonl")), "keep me\n");
}
