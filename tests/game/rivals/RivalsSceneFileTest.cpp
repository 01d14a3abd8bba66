// The rivals' fields in scene files: a character's record and a waypoint entry, read with their defaults
// and refused with the key at fault.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/SceneFile.h"
#include "game/rivals/HWP.h"
#include "game/rivals/RivalsWorld.h"

namespace {

class RivalsSceneFile : public rivalstest::RivalsWorld {
protected:
    // Builds a one-object scene, always named "C", from the given component text. Returns the
    // loader's message when the scene is refused and an empty string on success, so one helper
    // serves both tests.
    std::string Build(const std::string& components) {
        const std::string text = R"({"objects": [{"name": "C", "components": [)" + components + "]}]}";
        try {
            // Parsing and building are both inside the try, so a message from either step is
            // returned. Other exception types are not caught and fail the test.
            eng::SceneFile::BuildScene(eng::SceneFile::Parse(text, "mem.json"), "mem.json", world);
        } catch (const eng::SceneFileError& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(RivalsSceneFile, RecordsAndEntriesReadWithTheirDefaults) {
    // Each component gives only some of its keys, one of them inside the nested arrow record, so
    // the checks below can tell values that were read from defaults that were kept.
    ASSERT_EQ(Build(R"({"type": "Bot", "data": {"isPlayer": true, "name": "Quinn", "col": [1, 0, 0]}},
                       {"type": "HWP", "info": {"m_TypeHud": "Increasing", "arrow": {"size": 12}}})"),
              "");
    eng::SceneObject* o = world.Find("C");
    ASSERT_TRUE(o);
    const auto& d = *o->GetComponent<game::Bot>()->data;
    EXPECT_TRUE(d.isPlayer);
    EXPECT_TRUE(d.isLive) << "a key left out keeps its default";
    EXPECT_EQ(d.name, "Quinn");
    // The file gives three colour numbers; the missing alpha becomes 1.
    EXPECT_EQ(d.col, (eng::Color{1, 0, 0, 1}));
    const auto& info = *o->GetComponent<game::HWP>()->info;
    EXPECT_EQ(info.m_TypeHud, game::HWPType::Increasing);
    EXPECT_EQ(info.arrow.size, 12);
    EXPECT_TRUE(info.arrow.ShowArrow);
    EXPECT_EQ(info.m_MaxSize, 50);
}

// Each message must name the key at fault, and for a nested record the way to it, as in "arrow:
// sise". A value that is no record at all has no key to name, so that case expects only the kind
// of value.
TEST_F(RivalsSceneFile, BadKeysAreNamed) {
    struct Case {
        const char* components;
        const char* message;
    } cases[] = {
        {R"({"type": "Bot", "data": {"isPlayr": true}})", "isPlayr: unknown key"},
        {R"({"type": "Bot", "data": {"score": "high"}})", "score: expected a number"},
        {R"({"type": "Bot", "data": 5})", "expected a record"},
        {R"({"type": "HWP", "info": {"arrow": {"sise": 3}}})", "arrow: sise: unknown key; known: ShowArrow"},
        {R"({"type": "HWP", "info": {"m_TypeHud": "Sideways"}})", "m_TypeHud"},
    };
    for (const auto& c : cases) {
        const std::string e = Build(c.components);
        // Looks for the expected words anywhere in the message, leaving the text around them free
        // to change. An empty result, meaning the scene was accepted, fails as well.
        EXPECT_NE(e.find(c.message), std::string::npos) << c.components << "\n" << e;
    }
}

}  // namespace
