/*
 * Checks that the registry's type tables can copy, read, write and call into components they know
 * only by name. Each type lists its members in Bind, and registering it yields a TypeInfo whose
 * entries work on a live object. Owning covers cloning without a copy constructor, and Mixed
 * covers an object whose Component part is not at its start. The last test follows references
 * through Instantiate, where those that point inside the copied tree have to move to the copy.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "CoreTestTypes.h"
#include "engine/core/Registry.h"
#include "support/ValueReader.h"

namespace {

using coretest::WorldTest;
using eng::SceneObject;

// Owns a buffer, so the compiler gives it no copy constructor: the registry copies it field by field.
class Owning : public eng::Behaviour {
public:
    int count = 0;
    std::string title;
    eng::Ref<SceneObject> target;
    // Left out of Bind on purpose: a clone must get its own buffer from this initialiser, never
    // the pointer of the original.
    std::unique_ptr<int> scratch = std::make_unique<int>(7);

    static void Bind(eng::TypeBuilder<Owning>& t) {
        t.field("count", &Owning::count).field("title", &Owning::title).field("target", &Owning::target);
    }
};

// Keeps the test honest: if the class became copyable, cloning would no longer have to go field by
// field.
static_assert(!std::is_copy_constructible_v<Owning>);

TEST_F(WorldTest, ATypeWithoutACopyConstructorIsCopiedThroughItsValueFields) {
    eng::Registry::Get().Add<Owning, eng::Behaviour>("Owning");
    SceneObject& other = SceneObject::Create("other");
    auto& original = SceneObject::Create("original").AddComponent<Owning>();
    original.count = 3;
    original.title = "three";
    original.target = &other;
    *original.scratch = 9;

    // clone returns a base pointer, so the cast below also checks that the copy has the full
    // derived type.
    std::unique_ptr<eng::Component> copy = original.typeInfo()->clone(original);
    auto* c = dynamic_cast<Owning*>(copy.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->count, 3);
    EXPECT_EQ(c->title, "three");
    EXPECT_FALSE(c->target) << "references are not read back from their paths";
    ASSERT_TRUE(c->scratch);
    EXPECT_EQ(*c->scratch, 7) << "what no field names starts as in a new object";
}

enum class Temper { Calm, Loud };

// Not a component, polymorphic and the first base, so it is laid out first and the Component part of a
// Mixed does not start where the object does: every field and method is reached through an adjusted
// pointer.
struct Tally {
    virtual ~Tally() = default;
    int hits = 0;
    std::vector<int> marks;
    void Bump() { ++hits; }
};

class Mixed : public Tally, public eng::Behaviour {
public:
    bool on = false;
    float speed = 0;
    std::string title;
    eng::Vector3 offset;
    eng::Color tint;
    Temper mood = Temper::Calm;
    eng::Ref<SceneObject> partner;
    std::vector<eng::Ref<SceneObject>> crew;
    void Reset() { speed = 0; }

    // &Mixed::hits has the type int Tally::*, and &Mixed::Bump is likewise a member of Tally, so
    // the builder has to accept members of a base that is not a Component.
    static void Bind(eng::TypeBuilder<Mixed>& t) {
        t.field("hits", &Mixed::hits)
            .field("marks", &Mixed::marks)
            .field("on", &Mixed::on)
            .field("speed", &Mixed::speed)
            .field("title", &Mixed::title)
            .field("offset", &Mixed::offset)
            .field("tint", &Mixed::tint)
            .field("mood", &Mixed::mood)
            .field("partner", &Mixed::partner)
            .field("crew", &Mixed::crew)
            .method("Bump", &Mixed::Bump)
            .method("Reset", &Mixed::Reset);
    }
};

// The enum's names are registered along with the type, so that mood can be read by name. Three
// tests call this, so registering again in the same process has to work.
const eng::TypeInfo& RegisterMixed() {
    eng::Registry::Get().Enum<Temper>({{Temper::Calm, "Calm"}, {Temper::Loud, "Loud"}});
    return eng::Registry::Get().Add<Mixed, eng::Behaviour>("Mixed");
}

TEST_F(WorldTest, EveryKindOfFieldReadsAndWritesThroughItsTableEntry) {
    const eng::TypeInfo& type = RegisterMixed();
    auto& m = SceneObject::Create("m").AddComponent<Mixed>();
    // Both sides are cast to void* to compare raw addresses. Comparing the typed pointers would
    // convert &m to its Component part first and find them equal.
    ASSERT_NE(static_cast<void*>(&m), static_cast<void*>(static_cast<eng::Component*>(&m)))
        << "the fixture needs its Component part away from the object's start";
    struct Case {
        const char* field;
        const char* kind;
        const char* json;
    } cases[] = {
        {"hits", "int", "7"},
        {"marks", "list", "[1,2,3]"},
        {"on", "bool", "true"},
        {"speed", "float", "2.5"},
        {"title", "text", "\"Run\""},
        {"offset", "vector3", "[1.0,-2.0,0.5]"},
        {"tint", "colour", "[0.5,0.25,1.0,1.0]"},
        {"mood", "enum", "\"Loud\""},
    };
    testsupport::ValueReader reader;
    // What is written must match the text that was read, so the rows use the compact form of
    // dump() and fractions a float holds exactly. 0.1 would come back as 0.10000000149011612.
    for (const Case& c : cases) {
        const eng::FieldInfo* f = type.FindField(c.field);
        ASSERT_NE(f, nullptr) << c.field;
        EXPECT_EQ(f->kind, c.kind) << c.field;
        f->read(m, nlohmann::json::parse(c.json), reader);
        EXPECT_EQ(f->write(m).dump(), c.json) << c.field;
    }
    EXPECT_EQ(m.hits, 7) << "the field of the first base lands in that base";
    EXPECT_EQ(m.marks, (std::vector<int>{1, 2, 3}));
    EXPECT_FLOAT_EQ(m.speed, 2.5f);
    EXPECT_EQ(m.mood, Temper::Loud);

    std::string error;
    try {
        // The read must fail before it assigns anything, since mood still holds Loud from the loop
        // above and is checked afterwards.
        type.FindField("mood")->read(m, "Quiet", reader);
    } catch (const eng::FieldError& e) {
        error = e.what();
    }
    EXPECT_EQ(error, "unknown value \"Quiet\" (expected one of: Calm, Loud)");
    EXPECT_EQ(m.mood, Temper::Loud) << "a refused value leaves the field as it was";
}

TEST_F(WorldTest, MethodsOfEveryBaseAreCalledOnTheirOwnPart) {
    const eng::TypeInfo& type = RegisterMixed();
    auto& m = SceneObject::Create("m").AddComponent<Mixed>();
    m.speed = 3;
    // Bump belongs to Tally and Reset to Mixed itself, so the two calls need different object
    // pointers. A wrong one would change memory other than hits or speed.
    type.FindMethod("Bump")->call(m);
    type.FindMethod("Bump")->call(m);
    type.FindMethod("Reset")->call(m);
    EXPECT_EQ(m.hits, 2);
    EXPECT_EQ(m.speed, 0);
    EXPECT_EQ(type.FindMethod("Nope"), nullptr);
}

TEST_F(WorldTest, ReferencesInsideACopiedTreeFollowTheCopyAndOthersStay) {
    RegisterMixed();
    SceneObject& outside = SceneObject::Create("outside");
    SceneObject& root = SceneObject::Create("root");
    SceneObject& child = SceneObject::Create("child");
    child.transform().SetParent(&root.transform());
    auto& m = root.AddComponent<Mixed>();
    m.partner = &child;
    // One reference inside the tree, one outside and one empty, in a fixed order, so that each can
    // be checked by its index after the copy.
    m.crew = {&child, &outside, nullptr};

    SceneObject& copy = eng::Instantiate(root);
    auto* c = copy.GetComponent<Mixed>();
    ASSERT_NE(c, nullptr);
    // Stops the test here if the child was not copied, because the next line takes child 0 without
    // asking.
    ASSERT_EQ(copy.transform().childCount(), 1);
    SceneObject& copiedChild = copy.transform().GetChild(0)->gameObject();
    EXPECT_EQ(c->partner.get(), &copiedChild);
    ASSERT_EQ(c->crew.size(), 3u);
    EXPECT_EQ(c->crew[0].get(), &copiedChild) << "a list's references are remapped item by item";
    EXPECT_EQ(c->crew[1].get(), &outside);
    EXPECT_FALSE(c->crew[2]);
    EXPECT_EQ(m.partner.get(), &child) << "the original keeps its own";
}

}  // namespace
