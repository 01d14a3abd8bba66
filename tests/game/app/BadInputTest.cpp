// Bad input a player, a link or an author can give, played through the real executable: a bad stored
// value, a file that is not a file, a link, a missing home folder, a scene past its limits. Each row
// once broke the game or lost a save; the web page's rows are in the browser test.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/ImageFile.h"
#include "support/HeadlessRun.h"
#include "support/ScopedEnv.h"

namespace fs = std::filesystem;

namespace {

using testsupport::ScopedEnv;

class BadInput : public testsupport::HeadlessRun {
protected:
    ScopedEnv dataHome{"XDG_DATA_HOME", Path("user-data")};
    ScopedEnv storeFromEnv{"SPOTLIGHT_PREFS", std::nullopt};

    // Runs with a time limit: a read that waits on a pipe must fail the test, not hang it.
    Result Run(const std::string& args, const std::string& env = "") {
        const std::string out = Path("stdout"), err = Path("stderr");
        const std::string command = "cd " + dir.string() + " && " + env + " timeout 60 " + binary + " " +
                                    args + " >" + out + " 2>" + err;
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(out), Slurp(err)};
    }
    static std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }
    std::vector<std::string> Warnings() const {
        std::vector<std::string> out;
        std::ifstream in(Path("events.jsonl"));
        for (std::string line; std::getline(in, line);) {
            nlohmann::json e = nlohmann::json::parse(line);
            if (e["type"] == "log" && e["level"] == "warning") out.push_back(e["message"]);
        }
        return out;
    }
};

bool IsFifo(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

}  // namespace

// A stored value the game cannot use gives its default with one warning, the level plays to its end, and
// the store as it was is kept beside it before the save replaces it. A colour that is not a colour once
// ended every run one frame after the tap, on every start; values of the wrong kind were dropped silently.
TEST_F(BadInput, StoredValuesThatCannotBeUsedGiveTheirDefaultWithOneWarningAndAreKept) {
    struct Case {
        std::string store, key;
    } cases[] = {
        {R"({"PlayerCol": "x"})", "PlayerCol"},
        {R"x({"PlayerCol": "RGBA(NaN, 0, 0, 1)"})x", "PlayerCol"},
        {R"({"Level": "7"})", "Level"},
        {R"({"Level": 7.9})", "Level"},
        {R"({"Followers": 1e30})", "Followers"},
        {R"({"Level": [3]})", "Level"},
        {R"({"Level": true, "PlayerName": null})", "Level"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.store);
        for (const char* f : {"prefs.json", "prefs.json.corrupt", "prefs.json.corrupt.1"})
            fs::remove(Path(f));
        Write("prefs.json", c.store);
        Result r =
            Run("--headless --prefs prefs.json --events events.jsonl --seed 1 --autoplay good "
                "--until-state LevelCompleted --frames 3000");
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const nlohmann::json summary = nlohmann::json::parse(r.out);
        EXPECT_EQ(summary["stopped"], "state") << "the level was not completed";
        EXPECT_EQ(summary["prefs"]["Level"], 2);
        const std::vector<std::string> warnings = Warnings();
        const size_t expected = c.store.find("null") == std::string::npos ? 1 : 2;  // one for each bad key
        ASSERT_EQ(warnings.size(), expected);
        EXPECT_NE(warnings[0].find("\"" + c.key + "\""), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find("prefs.json.corrupt"), std::string::npos) << warnings[0];
        EXPECT_EQ(Slurp(Path("prefs.json.corrupt")), c.store) << "the store as it was is kept";
        EXPECT_FALSE(fs::exists(Path("prefs.json.corrupt.1"))) << "one copy for one store";
    }
}

// A file option that names something other than a regular file, a file above its kind's limit, or a
// file another option uses, is refused with one line and exit 2, and what is there is left as it was.
// Reads once had no bound (--input /dev/zero took 16.8 GB), a pipe as --input blocked forever, and
// --events replaced whatever sat at its path, the store included (and, run as root, a device node: so no
// row names a device as --events, which an older build would replace).
TEST_F(BadInput, FilesThatCannotBeReadOrReplacedAreRefusedWithOneLine) {
    const std::string fifo = Path("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    Write("prefs.json", R"({"Level": 4})");
    Write("input.json", "[]");
    { std::ofstream(Path("huge.json")) << std::string((16u << 20) + 1, ' '); }
    struct Case {
        std::string args, expected;
    } cases[] = {
        {"--input /dev/zero", "--input: /dev/zero is not a regular file"},
        {"--input " + fifo, "--input: " + fifo + " is not a regular file"},
        {"--input " + Path("huge.json"), "--input: " + Path("huge.json") + " is larger than 16777216 bytes"},
        {"--remote-config /dev/zero", "--remote-config: /dev/zero is not a regular file"},
        {"--events " + fifo, "--events: " + fifo + " is not a regular file"},
        {"--events prefs.json", "--events: prefs.json is the file of --prefs"},
        {"--events ./prefs.json", "--events: ./prefs.json is the file of --prefs"},
        {"--events input.json --input input.json", "--events: input.json is the file of --input"},
    };
    for (const Case& c : cases) {
        Result r = Run("--headless --frames 5 --prefs prefs.json " + c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args << "\n" << r.err;
        EXPECT_NE(FirstLine(r.err).find(c.expected), std::string::npos) << c.args << "\n" << r.err;
        EXPECT_TRUE(r.out.empty()) << c.args;
    }
    EXPECT_TRUE(IsFifo(fifo)) << "the pipe is still a pipe";
    EXPECT_EQ(Slurp(Path("prefs.json")), R"({"Level": 4})");
    EXPECT_EQ(Slurp(Path("input.json")), "[]");
}

// A store or an event stream reached through a link is written to the link's target: the link stays
// (a store kept in a synced folder goes on being updated there). The save once renamed over the link.
TEST_F(BadInput, LinksAreWrittenThroughToTheirTarget) {
    fs::create_directories(Path("synced"));
    Write("synced/prefs.json", R"({"Level": 1})");
    Write("synced/events.jsonl", "old\n");
    fs::create_symlink("synced/prefs.json", Path("prefs.json"));
    fs::create_symlink("synced/events.jsonl", Path("events.jsonl"));
    Result r =
        Run("--headless --prefs prefs.json --events events.jsonl --seed 1 --autoplay good "
            "--until-state LevelCompleted --frames 3000");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(fs::is_symlink(Path("prefs.json")));
    EXPECT_TRUE(fs::is_symlink(Path("events.jsonl")));
    EXPECT_EQ(nlohmann::json::parse(Slurp(Path("synced/prefs.json")))["Level"], 2);
    EXPECT_NE(Slurp(Path("synced/events.jsonl")).find("\"type\":\"state\""), std::string::npos);
    EXPECT_FALSE(fs::exists(Path("prefs.json.tmp")));
}

// With no home folder (HOME empty, no XDG_DATA_HOME, no store named) the store once went to
// ./.spotlight-run of whatever folder the game started in, without a word. Now it is refused with one
// line saying so; the game plays on with its values in memory.
TEST_F(BadInput, WithoutAHomeFolderTheStoreIsRefusedWithOneLine) {
    Result r = Run("--headless --frames 200 --seed 1", "env -u XDG_DATA_HOME -u SPOTLIGHT_PREFS HOME=");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("preferences cannot be kept where asked: there is no folder for them (HOME and "
                         "XDG_DATA_HOME are not set"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(nlohmann::json::parse(r.out)["errors"], 1);
    EXPECT_FALSE(fs::exists(Path(".spotlight-run")));
    EXPECT_FALSE(fs::exists(Path("analytics.jsonl")));
}

// A scene that makes more objects than a file may (templates holding copies of the next multiply: nine
// files of 220 bytes once made 8^8 objects and aborted on 3.6 GB), or a builder's size field outside its
// range (which threw bad_alloc every frame or overflowed), is refused with one line naming the file.
TEST_F(BadInput, ScenesPastTheirLimitsAreRefusedWithOneLineNamingTheFile) {
    const fs::path assets = dir / "assets";
    fs::copy(SR_ASSETS_DIR, assets, fs::copy_options::recursive);
    fs::create_directories(assets / "templates" / "Bomb");
    for (int i = 0; i < 6; ++i) {
        nlohmann::json node = {{"name", "B" + std::to_string(i)}, {"children", nlohmann::json::array()}};
        for (int k = 0; k < 8; ++k)
            node["children"].push_back({{"template", "Bomb/B" + std::to_string(i + 1)}});
        std::ofstream(assets / "templates" / "Bomb" / ("B" + std::to_string(i) + ".json")) << node.dump();
    }
    std::ofstream(assets / "templates" / "Bomb" / "B6.json") << R"({"name": "B6"})";
    auto component = [](const std::string& fields) {
        return R"({"objects": [{"name": "O", "components": [)" + fields + "]}]}";
    };
    struct Case {
        std::string scene, text, expected;
    } cases[] = {
        {"Bomb", R"({"objects": [{"template": "Bomb/B0"}]})", "makes more than 20000 objects"},
        {"Particles", component(R"({"type": "ParticleSystem", "maxParticles": 2147483647})"),
         "maxParticles: expected a number from 0 to 100000, got 2147483647"},
        {"Segments", component(R"({"type": "PrimitiveShape", "shape": "UvSphere", "uvSphereSegments": -5})"),
         "uvSphereSegments: expected a number from 3 to 1024, got -5"},
        {"Ico", component(R"({"type": "PrimitiveShape", "shape": "IcoSphere", "icoSphereSubdivisions": 30})"),
         "icoSphereSubdivisions: expected a number from 0 to 6, got 30"},
        {"Torus", component(R"({"type": "PrimitiveShape", "shape": "Torus", "torusMajorSegments": 100000})"),
         "torusMajorSegments: expected a number from 3 to 256, got 100000"},
        {"Cone", component(R"({"type": "PrimitiveShape", "shape": "Cone", "coneVertices": -1})"),
         "coneVertices: expected a number from 3 to 1024, got -1"},
        {"Road", component(R"({"type": "RoadSample", "maxSteps": 2147483647})"),
         "maxSteps: expected a number from 1 to 10000000, got 2147483647"},
    };
    for (const Case& c : cases) {
        std::ofstream(assets / "scenes" / (c.scene + ".json")) << c.text;
        Result r = Run("--headless --frames 5 --prefs prefs.json --assets " + assets.string() + " --scene " +
                       c.scene);
        EXPECT_EQ(r.exitCode, 2) << c.scene << "\n" << r.err;
        const std::string line = FirstLine(r.err);
        EXPECT_NE(line.find(c.scene + ".json"), std::string::npos) << line;
        EXPECT_NE(line.find(c.expected), std::string::npos) << c.scene << "\n" << r.err;
    }
}

// A level sheet is a picture someone drew: one that is all border (a 5.7 KB red 1024 x 1024 PNG once
// needed more than 5.6 GB of tile meshes) or simply large (a white 8192 x 8192 one cost 1.3 GB, copied to
// float colours once per level asked) is read within its bounds: the picture's size, the cells built.
TEST_F(BadInput, LevelPicturesCostNoMoreThanTheirBounds) {
    const fs::path assets = dir / "assets";
    fs::copy(SR_ASSETS_DIR, assets, fs::copy_options::recursive);
    struct Case {
        int side;
        uint8_t r, g, b;
    } cases[] = {{1024, 255, 0, 0}, {8192, 255, 255, 255}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        std::vector<uint8_t> rgba(size_t(c.side) * size_t(c.side) * 4);
        for (size_t i = 0; i < rgba.size(); i += 4)
            rgba[i] = c.r, rgba[i + 1] = c.g, rgba[i + 2] = c.b, rgba[i + 3] = 255;
        ASSERT_TRUE(
            eng::WritePng((assets / "textures" / "LevelSheet.png").string(), c.side, c.side, rgba.data()));
        rgba = {};
        Result r = Run("--headless --frames 3 --prefs prefs.json --assets " + assets.string() +
                       " --scene TexLevelSample");
        EXPECT_EQ(r.exitCode, 0) << r.err;
    }
    // The largest resident size of the runs (the children waited for): the 8192 x 8192 picture's own
    // 256 MB of texels and the game, far below what the meshes or a float copy took.
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    EXPECT_LT(usage.ru_maxrss, 1024 * 1024) << "kilobytes";
}
