/*
 * Checks how children are found by index path and how content that lacks the children a behaviour
 * reads is reported. The fixture registers NeedsChildren and starts gathering warnings before a
 * scene is built, because the behaviour's Awake makes its check while Load is still building the
 * world. The tests then load a small JSON scene and look at the transforms found or the warnings
 * gathered.
 */
#include "engine/core/ExpectedChildren.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CoreTestTypes.h"
#include "engine/core/Log.h"
#include "engine/core/SceneFile.h"

namespace {

using coretest::WorldTest;

/// Reads its children 1 and 0/0 by index, as rules on fixed content do.
class NeedsChildren : public eng::Behaviour {
public:
    void Awake() override { eng::ExpectChildren(*this, {"1", "0/0"}); }
    static void Bind(eng::TypeBuilder<NeedsChildren>&) {}
};

class ExpectedChildren : public WorldTest {
protected:
    ExpectedChildren() {
        eng::Registry::Get().Add<NeedsChildren, eng::Behaviour>("NeedsChildren");
        listener_ = eng::Log::AddListener([this](eng::LogLevel level, std::string_view message) {
            if (level == eng::LogLevel::Warning) warnings.emplace_back(message);
        });
    }
    // The listener holds this, so it has to be removed before the warnings it appends to are
    // destroyed.
    ~ExpectedChildren() override { eng::Log::RemoveListener(listener_); }
    void Load(const std::string& json) {
        eng::SceneFile::BuildScene(eng::SceneFile::Parse(json, "children.json"), "children.json", world);
    }
    std::vector<std::string> warnings;

private:
    int listener_ = 0;
};

TEST_F(ExpectedChildren, ChildPathsAreIndicesTakenInTurn) {
    Load(R"({"objects": [{"name": "Root", "children": [
        {"name": "A", "children": [{"name": "A0"}, {"name": "A1", "children": [{"name": "A10"}]}]},
        {"name": "B"}]}]})");
    const eng::Transform& root = eng::World::Get().Find("Root")->transform();
    struct Case {
        const char* path;
        const char* name;  // nullptr: no such child
    } cases[] = {
        {"", "Root"},     {"0", "A"},           {"1", "B"},
        {"0/1/0", "A10"}, {"0 1,0", "A10"},     {"2", nullptr},
        {"1/0", nullptr}, {"0/1/0/0", nullptr}, {"99999999999999999999", nullptr},
    };
    // An empty path stays at the root, and slash, space and comma all part indices: "0 1,0" goes
    // through A and A1 to A10 just as "0/1/0" does. The last path does not fit in 64 bits and has
    // to find nothing instead of wrapping round to some valid index.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        eng::Transform* t = eng::ChildAtPath(root, c.path);
        if (!c.name)
            EXPECT_EQ(t, nullptr);
        else
            EXPECT_EQ(t ? t->gameObject().name() : "(none)", c.name);
    }
}

TEST_F(ExpectedChildren, ASceneWithoutTheChildrenIsReportedOnceWhenItLoads) {
    Load(R"({"objects": [{"name": "Holder", "components": [{"type": "NeedsChildren"}],
                          "children": [{"name": "Only"}]}]})");
    // Holder has a single child without children, so both 1 and 0/0 are lacking, yet one message
    // lists the two together.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0],
              "/Holder lacks the child at 1, 0/0, read by NeedsChildren; what needs it is skipped");
    Frames(5);
    EXPECT_EQ(warnings.size(), 1u) << "play reports nothing more";
}

TEST_F(ExpectedChildren, ContentWithTheChildrenPassesQuietly) {
    Load(R"({"objects": [{"name": "Holder", "components": [{"type": "NeedsChildren"}],
                          "children": [{"name": "C0", "children": [{"name": "C00"}]}, {"name": "C1"}]}]})");
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    EXPECT_TRUE(eng::ExpectChildren(*eng::World::Get().Find("Holder"), "test", {"0/0", "1"}));
}

}  // namespace
