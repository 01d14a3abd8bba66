/*
 * Checks how JSON scenes and templates become live objects, and how broken input is refused.
 * In-memory cases run text through the parser and then the builder into the fixture's world, and
 * compare the text of the thrown SceneFileError. Cases on disk go through LoadSceneNow, or through
 * Resources, which gives null and logs an error instead of throwing. One table of malformed nodes
 * feeds both routes, so a scene and a template must word the same mistake alike. Object counts
 * taken around the failures show that a refused build frees what it had made.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "CoreTestTypes.h"
#include "engine/core/Log.h"
#include "engine/core/SceneFile.h"

using namespace coretest;
using eng::SceneObject;

class SceneFiles : public WorldTest {
protected:
    // Parsing and building share one try block, so a syntax error and a build error come back the
    // same way. An empty string means the build succeeded and its objects now stand in world;
    // other exception types pass through and fail the test.
    std::string BuildError(const std::string& text) {
        try {
            eng::SceneFile::BuildScene(eng::SceneFile::Parse(text, "mem.json"), "mem.json", world);
        } catch (const eng::SceneFileError& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(SceneFiles, LoadsFieldsOfEveryKindAndResolvesPaths) {
    world.LoadSceneNow("Small");
    SceneObject* manager = world.Find("Manager");
    ASSERT_TRUE(manager);
    auto* f = manager->GetComponent<Fields>();
    EXPECT_EQ(f->title, "main");
    EXPECT_EQ(f->offset, eng::Vector3(1, 2, 3));
    // 128 / 255 is about 0.502 and has no exact float form, so this channel gets a tolerance while
    // the whole-number fields are compared exactly.
    EXPECT_NEAR(f->tint.g, 128 / 255.0f, 1e-6);
    EXPECT_EQ(f->numbers, (std::vector<int>{1, 2, 3}));
    ASSERT_TRUE(f->target);
    // The reference is stored as text and must end up as a live object; the path is rebuilt from
    // that object's parents, so it also proves the nesting.
    EXPECT_EQ(f->target->Path(), "/World/Pair/Right");
    EXPECT_EQ(world.Find("Hidden"), nullptr) << "inactive objects are not found";
}

TEST_F(SceneFiles, NestedTemplatesTakeOverridesAndKeepInnerReferences) {
    world.LoadSceneNow("Small");
    SceneObject* pair = world.Find("Pair");
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->transform().position(), eng::Vector3(0, 0, 10));
    // Left and Right are two copies of one inner template. Left sets its own count, so 7 here and
    // 5 on Right show that an override stays within its copy.
    SceneObject& left = pair->transform().Find("Left")->gameObject();
    SceneObject& right = pair->transform().Find("Right")->gameObject();
    EXPECT_EQ(left.GetComponent<Fields>()->count, 7) << "component values override the template's";
    EXPECT_EQ(right.GetComponent<Fields>()->count, 5);
    EXPECT_EQ(left.GetComponent<Fields>()->mood, Mood::Happy);
    EXPECT_EQ(left.transform().Find("Model")->localPosition(), eng::Vector3(0, 1, 0));
    EXPECT_EQ(right.transform().Find("Model")->localScale(), eng::Vector3(0.5f, 0.5f, 0.5f));
    // The template's own reference points into each copy, not into the prototype.
    EXPECT_EQ(left.GetComponent<Fields>()->target.get(), &left.transform().Find("Model")->gameObject());
    EXPECT_EQ(right.GetComponent<Fields>()->target.get(), &right.transform().Find("Model")->gameObject());
    auto* pf = pair->GetComponent<Fields>();
    // peer refers to a component rather than an object, so resolving it takes one more step: find
    // Left, then take the Fields on it.
    EXPECT_EQ(pf->peer.get(), left.GetComponent<Fields>());
    ASSERT_EQ(pf->items.size(), 2u);
    EXPECT_EQ(pf->items[1].get(), &right);
    ASSERT_TRUE(pf->prefab);
    EXPECT_EQ(pf->prefab->scene(), nullptr) << "a template reference is the dormant prototype";
}

// The two calls differ in placement. A given position is a world position, so a sits at (1, 0, 0)
// although its parent is at z = 5. Without one the copy keeps its local placement under the
// parent, which puts b at (0, 0, 5).
TEST_F(SceneFiles, InstantiateCopiesATemplateAndWakesIt) {
    SceneObject* proto = eng::Resources::Load("Gem");
    ASSERT_TRUE(proto);
    EXPECT_TRUE(TakeCalls().empty()) << "prototypes never wake";
    auto& parent = SceneObject::Create("parent");
    parent.transform().position({0, 0, 5});
    SceneObject& a = eng::Instantiate(*proto, {1, 0, 0}, eng::Quaternion::identity(), &parent.transform());
    SceneObject& b = eng::Instantiate(*proto, &parent.transform());
    EXPECT_EQ(a.transform().position(), eng::Vector3(1, 0, 0));
    EXPECT_EQ(b.transform().position(), eng::Vector3(0, 0, 5));
    // Each copy gets Awake and then OnEnable inside its own Instantiate call: no frame has run
    // yet, and the calls of the two copies do not interleave.
    EXPECT_EQ(TakeCalls(),
              (std::vector<std::string>{"Model.Awake", "Model.OnEnable", "Model.Awake", "Model.OnEnable"}));
    // Each copy's inner reference was redirected to its own child; equal pointers would mean that
    // both still share one target.
    EXPECT_NE(a.GetComponent<Fields>()->target.get(), b.GetComponent<Fields>()->target.get());
    EXPECT_EQ(eng::Resources::Load("Gem"), proto) << "templates are cached";
}

// Locations are JSON pointers from the document root, with array indexes counted from 0. A bad
// entry inside a reference list is named by the field's location followed by its index, as in
// "items: [1]".
TEST_F(SceneFiles, BrokenFilesNameFileLocationAndExpectation) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {R"({"objects": [ {"name": "A", "components": [ {"type": "Nope"} ]} ]})",
         "mem.json: at /objects/0/components/0/type: unknown component type \"Nope\""},
        {R"({"objects": [ {"components": [ {"type": "Fields", "count": "x"} ]} ]})",
         "mem.json: at /objects/0/components/0/count: expected an integer, got string"},
        {R"({"objects": [ {"components": [ {"type": "Fields", "speeed": 1} ]} ]})",
         "mem.json: at /objects/0/components/0/speeed: unknown field of Fields (known: count, speed"},
        {R"({"objects": [ {"components": [ {"type": "Fields", "mood": "Sad"} ]} ]})",
         "unknown value \"Sad\" (expected one of: Calm, Happy, Angry)"},
        {R"({"objects": [ {"components": [ {"type": "Fields", "target": "/Missing"} ]} ]})",
         "at /objects/0/components/0/target: reference \"/Missing\" leads nowhere"},
        {R"({"objects": [ {"name": "R", "components": [ {"type": "Fields", "items": ["/R", "/Nope"]} ]} ]})",
         "at /objects/0/components/0/items: [1]: reference \"/Nope\" leads nowhere"},
        {R"({"objects": [ {"p": [1, 2]} ]})", "at /objects/0/p: expected an array of 3 numbers"},
        {R"({"objects": [ {"nmae": "A"} ]})", "at /objects/0/nmae: unknown key"},
        {R"({"objects": [ {"template": "NoSuchTemplate"} ]})", "template \"NoSuchTemplate\" failed"},
        {R"({"objects": [ {"template": "SelfNest"} ]})", "the template nests itself"},
        {R"({"objects": [ {"components": [ {"type": "Fields", "prefab": "NoSuchTemplate"} ]} ]})",
         "at /objects/0/components/0/prefab: template \"NoSuchTemplate\" failed"},
        {R"({"objects": [ {"components": [ {"type": "Fields", "target": 5} ]} ]})",
         "at /objects/0/components/0/target: expected a reference path or null, got number"},
        {R"({"objects": [ {"name": "A"}, {"components": [ {"type": "Fields", "peer": "/A"} ]} ]})",
         "reference \"/A\" does not lead to the expected object"},
        {R"({"objects": [ {"components": [ {"type": "Fields", "peer": "Plain"} ]} ]})",
         "at /objects/0/components/0/peer: template \"Plain\" has no component of the expected type"},
        {"{\"objects\": [\n  {\"name\": }\n]}", "mem.json:2:12: invalid JSON"},
    };
    for (const Case& c : cases) {
        std::string error;
        try {
            error = BuildError(c.text);
        } catch (const eng::SceneFileError& e) {
            error = e.what();
        }
        EXPECT_NE(error.find(c.expected), std::string::npos) << "for " << c.text << "\n got: " << error;
    }
    // Some cases fail late: in the one with "peer": "/A", object A is valid and comes before the
    // bad one, so it has to be taken down again.
    EXPECT_TRUE(world.AllObjects().empty()) << "a failed build leaves nothing behind";
}

// Both comment styles are tried, before the document and inside an array. The empty result also
// shows that a scene without objects is valid.
TEST_F(SceneFiles, CommentsAreAllowed) {
    EXPECT_EQ(BuildError("// heading\n{\"objects\": [ /* none */ ]}"), "");
}

namespace {

// `levels` objects, each the only child of the one before.
std::string NestedChildren(int levels) {
    // NestedChildren(2) gives {"children": [{"children": [{}]}]}: two wrappers around an innermost
    // empty object. Each wrapper costs two levels of JSON nesting, one for the object and one for
    // its array.
    std::string text;
    for (int i = 0; i < levels; ++i) text += R"({"children": [)";
    text += "{}";
    for (int i = 0; i < levels; ++i) text += "]}";
    return text;
}

// One malformed node each, refused with the loader's own error at the node's JSON location `at`.
struct BadNode {
    // at is relative to the node itself, so a scene test puts /objects/0 in front of it while a
    // template test uses it as it stands.
    std::string node, at, what;
};
// The numbers are picked to slip through a careless narrowing: 4294967296 is 2^32 and becomes 0
// when cut to 32 bits, which would pass as a valid layer or count. 1e39 is a fine double but lies
// above the largest float, about 3.4e38. The table is built on the first call and shared by
// reference afterwards.
const std::vector<BadNode>& BadNodes() {
    static const std::vector<BadNode> cases = {
        {R"({"name": 5})", "/name", "expected a text"},
        {R"({"name": ["A"], "children": [{}]})", "/name", "expected a text"},
        {R"({"layer": 4294967296})", "/layer", "expected a layer number 0..31 or a layer name"},
        {R"({"s": 1e39})", "/s", "expected a number within float range"},
        {R"({"p": [0, -1e39, 0]})", "/p", "expected a number within float range"},
        {R"({"components": [{"type": "Fields", "count": 4294967296}]})", "/components/0/count",
         "expected an integer from -2147483648 to 2147483647, got 4294967296"},
        {R"({"components": [{"type": "Fields", "speed": 1e300}]})", "/components/0/speed",
         "expected a number within float range"},
        {R"({"components": [{"type": "Fields", "mood": -4294967296}]})", "/components/0/mood",
         "expected an integer from -2147483648 to 2147483647"},
        {R"({"components": [{"type": "Fields", "offset": [0, 0, 1e39]}]})", "/components/0/offset",
         "expected a number within float range"},
    };
    return cases;
}

}  // namespace

TEST_F(SceneFiles, MalformedNodesInAScene) {
    uint32_t before = eng::Object::LiveCount();
    for (const BadNode& c : BadNodes()) {
        std::string error = BuildError("{\"objects\": [\n" + c.node + "\n]}");
        // For the node {"s": 1e39} this gives "mem.json: at /objects/0/s: expected a number within
        // float range".
        std::string expected = "mem.json: at /objects/0" + c.at + ": " + c.what;
        EXPECT_NE(error.find(expected), std::string::npos) << c.node << "\n got: " << error;
    }
    // The count is compared with the one from before the loop, so a single object leaked by one of
    // the nodes is enough to fail.
    EXPECT_EQ(eng::Object::LiveCount(), before) << "a failed build leaves nothing behind";
}

TEST_F(SceneFiles, MalformedTemplatesLoadedDuringPlayGiveNoObjectAndOneError) {
    // The process id keeps test processes that run at the same time out of each other's directory.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("sr-bad-templates-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "templates");
    const std::vector<BadNode>& cases = BadNodes();
    // Each stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the first Load. The comment line in front of the node must not disturb the reported
    // location.
    for (size_t i = 0; i < cases.size(); ++i)
        std::ofstream(root / "templates" / ("Bad" + std::to_string(i) + ".json")) << "// bad\n"
                                                                                  << cases[i].node;
    eng::Resources::SetRoot(root.string());
    std::vector<std::string> errors;
    // The listener appends to the local errors vector by reference, so the vector has to outlive
    // the registration.
    int listener = eng::Log::AddListener([&](eng::LogLevel level, std::string_view m) {
        if (level >= eng::LogLevel::Error) errors.emplace_back(m);
    });
    uint32_t before = eng::Object::LiveCount();
    for (size_t i = 0; i < cases.size(); ++i) {
        // Cleared for each node, so the count below covers just the two Loads of this name. The
        // second must give null again without a second report, which means the failure is
        // remembered.
        errors.clear();
        std::string name = "Bad" + std::to_string(i);
        EXPECT_EQ(eng::Resources::Load(name), nullptr) << cases[i].node;
        EXPECT_EQ(eng::Resources::Load(name), nullptr) << "asked again: " << cases[i].node;
        ASSERT_EQ(errors.size(), 1u) << cases[i].node;
        std::string expected = name + ".json: at " + cases[i].at + ": " + cases[i].what;
        EXPECT_NE(errors[0].find(expected), std::string::npos) << cases[i].node << "\n got: " << errors[0];
    }
    EXPECT_EQ(eng::Object::LiveCount(), before) << "nothing half-built stays behind";
    eng::Log::RemoveListener(listener);
    std::filesystem::remove_all(root);
}

// Here the parser itself refuses the text, so messages carry a line and column instead of a JSON
// location. 1e400 exceeds even a double, and column 21 is where that number starts.
TEST_F(SceneFiles, UnreadableTextNamesLineAndColumn) {
    // 100001 nested arrays, far past the parser's limit.
    std::string deepValue = "[" + std::string(100000, '[') + std::string(100000, ']') + "]";
    struct Case {
        std::string text, expected;
    } cases[] = {
        {R"({"objects": [{"p": [1e400, 0, 0]}]})",
         "mem.json:1:21: invalid JSON: number overflow parsing '1e400'"},
        {"{\"objects\": [\n" + NestedChildren(16000) + "]}",
         "mem.json:2:7155: nested deeper than 1024 levels of arrays and objects"},
        {R"({"objects": [{"components": [{"type": "Fields", "numbers": )" + deepValue + "}]}]}",
         "mem.json:1:1079: nested deeper than 1024 levels of arrays and objects"},
    };
    for (const Case& c : cases) {
        std::string error = BuildError(c.text);
        // The message must begin with the expected text, not merely contain it. The printed input
        // is cut to 80 characters because these texts are huge.
        EXPECT_EQ(error.substr(0, c.expected.size()), c.expected) << c.text.substr(0, 80);
    }
}

TEST_F(SceneFiles, ObjectsNestUpToTheLimitAndNoDeeper) {
    using eng::SceneFile;
    // 255 wrappers and the innermost object make 256 nested objects, exactly the limit. In JSON
    // terms that is 513 levels, so the parser's limit of 1024 does not interfere.
    std::string ok = "{\"objects\": [" + NestedChildren(SceneFile::kMaxObjectDepth - 1) + "]}";
    EXPECT_EQ(BuildError(ok), "");
    // A document made in code skips the parser's own limit; the builder keeps the same rule.
    nlohmann::json deep = nlohmann::json::object();
    // Starts from one object and wraps it 256 times, which gives 257 nested objects, one too many.
    // Moving the inner value avoids copying the whole tree on each pass.
    for (int i = 0; i < SceneFile::kMaxObjectDepth; ++i) {
        nlohmann::json parent;
        parent["children"].push_back(std::move(deep));
        deep = std::move(parent);
    }
    nlohmann::json doc;
    doc["objects"].push_back(std::move(deep));
    std::string error;
    try {
        SceneFile::BuildScene(doc, "mem.json", world);
    } catch (const eng::SceneFileError& e) {
        error = e.what();
    }
    EXPECT_NE(error.find("objects nested deeper than 256 levels"), std::string::npos) << error.substr(0, 200);
}

TEST_F(SceneFiles, AListReadAgainByAnOverrideGetsEveryReference) {
    // The override replaces the list with a longer one, after the first read already asked for its
    // references to be resolved.
    EXPECT_EQ(BuildError(R"({"objects": [{"name": "Root",
        "children": [{"name": "A", "components": [{"type": "Fields", "items": ["/Root"]}]}],
        "overrides": {"A": {"components": [{"type": "Fields",
                                            "items": ["/Root/A", "/Root", "/Root/A", "/Root", "/Root/A"]}]}}}]})"),
              "");
    SceneObject* root = world.Find("Root");
    ASSERT_TRUE(root);
    SceneObject* a = world.Find("A");
    // Growing a vector from one element to five can move its storage, so a resolver that kept
    // element addresses from the first read would write into freed memory and leave these entries
    // unset.
    const auto& items = a->GetComponent<Fields>()->items;
    ASSERT_EQ(items.size(), 5u);
    // Even indexes were given as /Root/A and odd ones as /Root, so a shifted or skipped entry
    // shows up at its index.
    for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i].get(), i % 2 ? root : a) << i;
}
