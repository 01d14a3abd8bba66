#include <gtest/gtest.h>

#include "CoreTestTypes.h"
#include "engine/core/SceneFile.h"

using namespace coretest;
using eng::SceneObject;

class SceneFiles : public WorldTest {
protected:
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
    EXPECT_NEAR(f->tint.g, 128 / 255.0f, 1e-6);
    EXPECT_EQ(f->numbers, (std::vector<int>{1, 2, 3}));
    ASSERT_TRUE(f->target);
    EXPECT_EQ(f->target->Path(), "/World/Pair/Right");
    EXPECT_EQ(world.Find("Hidden"), nullptr) << "inactive objects are not found";
}

TEST_F(SceneFiles, NestedTemplatesTakeOverridesAndKeepInnerReferences) {
    world.LoadSceneNow("Small");
    SceneObject* pair = world.Find("Pair");
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->transform().position(), eng::Vector3(0, 0, 10));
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
    EXPECT_EQ(pf->peer.get(), left.GetComponent<Fields>());
    ASSERT_EQ(pf->items.size(), 2u);
    EXPECT_EQ(pf->items[1].get(), &right);
    ASSERT_TRUE(pf->prefab);
    EXPECT_EQ(pf->prefab->scene(), nullptr) << "a template reference is the dormant prototype";
}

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
    EXPECT_EQ(TakeCalls(),
              (std::vector<std::string>{"Model.Awake", "Model.OnEnable", "Model.Awake", "Model.OnEnable"}));
    EXPECT_NE(a.GetComponent<Fields>()->target.get(), b.GetComponent<Fields>()->target.get());
    EXPECT_EQ(eng::Resources::Load("Gem"), proto) << "templates are cached";
}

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
        {R"({"objects": [ {"p": [1, 2]} ]})", "at /objects/0/p: expected an array of 3 numbers"},
        {R"({"objects": [ {"nmae": "A"} ]})", "at /objects/0/nmae: unknown key"},
        {R"({"objects": [ {"template": "NoSuchTemplate"} ]})", "template \"NoSuchTemplate\" failed"},
        {R"({"objects": [ {"template": "SelfNest"} ]})", "the template nests itself"},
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
    EXPECT_TRUE(world.AllObjects().empty()) << "a failed build leaves nothing behind";
}

TEST_F(SceneFiles, CommentsAreAllowed) {
    EXPECT_EQ(BuildError("// heading\n{\"objects\": [ /* none */ ]}"), "");
}
