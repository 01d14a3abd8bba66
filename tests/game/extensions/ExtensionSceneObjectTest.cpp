// The scene-object extension family, run against all four receivers: the object itself, a component on
// it, a 3D collision record of its collider and a 2D collision record of it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTypes.h"
#include "game/extensions/ExtensionSceneObject.h"
#include "game/extensions/FormatError.h"

namespace {

// A component without data that the fixture puts on a few chosen objects, so that a lookup's
// result tells which object it came from. It has no fields to register, hence the empty Bind.
class Marker : public eng::Behaviour {
public:
    static void Bind(eng::TypeBuilder<Marker>&) {}
};

// Each receiver kind gives the receiver that stands for a scene object.
struct OnObject {
    // Hands back the object by reference, so the helpers act on the original.
    static eng::SceneObject& Of(eng::SceneObject& go) { return go; }
};
struct OnComponent {
    // Dereferences the lookup unchecked, which holds because Node gives every object in the
    // fixture a BoxCollider.
    static eng::Component& Of(eng::SceneObject& go) { return *go.GetComponent<eng::BoxCollider>(); }
};
struct OnCollision {
    // Builds a new record on each call and returns it by value. The temporary lives until the end
    // of the full expression, long enough for the helper called with it.
    static eng::Collision Of(eng::SceneObject& go) {
        return eng::Collision{*go.GetComponent<eng::BoxCollider>()};
    }
};
struct OnCollision2D {
    // Needs no collider, since this record is made from the object itself.
    static eng::Collision2D Of(eng::SceneObject& go) { return eng::Collision2D{go}; }
};

// Root
//  ├ A (0)           collider
//  ├ B (1)           collider, Marker
//  └ C (2)           collider
//     ├ C0 (2/0)     collider, Marker
//     └ C1 (2/1)     collider, Marker on its child C1x only
template <class K>
class FamilyTest : public ::testing::Test {
protected:
    // Builds the tree drawn above anew for each test and receiver kind. The types are registered
    // before any object gets a component. The registry is shared by the whole process, so these
    // registrations run again with each fixture and must tolerate that.
    FamilyTest() {
        eng::RegisterCoreTypes();
        eng::RegisterPhysicsTypes();
        eng::RegisterRenderTypes();
        eng::RegisterUiTypes();
        eng::Registry::Get().Add<Marker, eng::Behaviour>("Marker");
        // Parents come before their children, and the order of creation gives the sibling indexes
        // the paths rely on: A is 0, B is 1 and C is 2. Swapping two of these lines would change
        // what "2/0" means.
        root = &Node("Root", nullptr);
        a = &Node("A", root);
        b = &Node("B", root);
        c = &Node("C", root);
        c0 = &Node("C0", c);
        c1 = &Node("C1", c);
        c1x = &Node("C1x", c1);
        // The Markers sit at different depths: C and C1 carry none themselves, but both have one
        // below them. That separates lookups on the object alone, on direct children and on the
        // whole subtree.
        b->AddComponent<Marker>();
        c0->AddComponent<Marker>();
        c1x->AddComponent<Marker>();
    }
    // A null parent makes a root object. The collider is added here for every object because the
    // component and 3D collision receivers are taken from it.
    eng::SceneObject& Node(const char* name, eng::SceneObject* parent) {
        eng::SceneObject& o = world.CreateObject(name, parent ? &parent->transform() : nullptr);
        o.AddComponent<eng::BoxCollider>();
        return o;
    }
    // decltype(auto) keeps the kind of result that K::Of gives: a reference for the object and the
    // component, a value for the two collision records. Plain auto would try to copy the scene
    // object or component.
    static decltype(auto) R(eng::SceneObject* go) { return K::Of(*go); }

    eng::World world;
    // Plain pointers to objects made by world; they become invalid when a frame removes a
    // destroyed object.
    eng::SceneObject *root, *a, *b, *c, *c0, *c1, *c1x;
};

using Receivers = ::testing::Types<OnObject, OnComponent, OnCollision, OnCollision2D>;
// Runs each typed test below once per receiver kind. Inside those tests the fixture is a dependent
// base class, which is why its members are reached through this->.
TYPED_TEST_SUITE(FamilyTest, Receivers);

// A path of child indexes can be given as a number list or as a text, where slash, space and comma
// all separate. Text that does not parse, including a number too large for an int, is a
// FormatError; a well-formed path to a missing child is out_of_range instead.
TYPED_TEST(FamilyTest, ChildPathsInBothForms) {
    auto* c0 = &this->c0->transform();
    // The type is spelled out because bare braces could also initialise the text form's argument.
    // An empty list takes no step and yields the receiver's own transform.
    EXPECT_EQ(&Child(this->R(this->root), std::initializer_list<int>{}), &this->root->transform());
    EXPECT_EQ(&Child(this->R(this->root), {2, 0}), c0);
    for (const char* path : {"2/0", "2 0", "2,0", "2 / 0"})
        EXPECT_EQ(&Child(this->R(this->root), path), c0) << path;
    EXPECT_EQ(&ChildGo(this->R(this->root), "2/1/0"), this->c1x);
    // The form with a component type returns a pointer, so a child that exists without the
    // component gives null and not an exception.
    EXPECT_EQ(Child<Marker>(this->R(this->root), {2, 0}), this->c0->template GetComponent<Marker>());
    EXPECT_EQ(Child<Marker>(this->R(this->root), "0"), nullptr);  // A carries none
    // An empty piece is not a number: the empty text, a leading or a trailing separator.
    for (const char* path : {"", "/2/0", "2/0/", "99999999999"})
        EXPECT_THROW(Child(this->R(this->root), path), FormatError) << '"' << path << '"';
    EXPECT_THROW(Child(this->R(this->root)), FormatError);  // the default is the empty text
    // C exists but has just two children, so the failure comes at the second step.
    EXPECT_THROW(Child(this->R(this->root), {2, 5}), std::out_of_range);
    EXPECT_THROW(Child(this->R(this->root), "3"), std::out_of_range);
}

// Levels start at 0 for the direct parent: from C0, level 0 is C, level 1 is Root and level 2 is
// past the top. The ParentChild forms climb first and then follow a child path from there, so
// level 1 with "2/1" goes from C0 up to Root and down to C1.
TYPED_TEST(FamilyTest, ParentLevelsSiblingsAndChildLists) {
    EXPECT_EQ(&Parent(this->R(this->c0)), &this->c->transform());
    EXPECT_EQ(&ParentGo(this->R(this->c0), 1), this->root);
    EXPECT_THROW(Parent(this->R(this->c0), 2), NullReferenceError);  // beyond the root
    // Level 1 from C1x is C. It exists but has no Marker, so the result is null where a missing
    // ancestor would throw.
    EXPECT_EQ(Parent<Marker>(this->R(this->c1x), 1), nullptr);
    EXPECT_EQ(&ParentChild(this->R(this->c0), 1, {1}), &this->b->transform());
    EXPECT_EQ(&ParentChildGo(this->R(this->c0), 1, "2/1"), this->c1);
    EXPECT_EQ(ParentChild<Marker>(this->R(this->c0), 0, "0"), this->c0->template GetComponent<Marker>());
    // Sibling indexes count the parent's children including the receiver, and the default index is
    // 0. A is itself child 0, so it gets its own transform back; from B the same call would give
    // A.
    EXPECT_EQ(&Sibling(this->R(this->a)), &this->a->transform());  // the first child is the receiver
    EXPECT_EQ(&SiblingGo(this->R(this->a), 2), this->c);
    EXPECT_EQ(Sibling<Marker>(this->R(this->a), 1), this->b->template GetComponent<Marker>());
    // Siblings are found through the parent, and Root has none.
    EXPECT_THROW(Sibling(this->R(this->root)), NullReferenceError);

    EXPECT_EQ(Childs(this->R(this->root)).size(), 3u);
    EXPECT_EQ(ChildGos(this->R(this->c)), (std::vector<eng::SceneObject*>{this->c0, this->c1}));
    // Children without a Marker are skipped, grandchildren not looked at.
    EXPECT_EQ(Childs<Marker>(this->R(this->root)),
              (std::vector<Marker*>{this->b->template GetComponent<Marker>()}));
    // Find follows names instead of indexes. Its pointer result can say "not found" with null,
    // whereas FindGo returns a reference and has to throw.
    EXPECT_EQ(Find(this->R(this->root), "C/C1/C1x"), &this->c1x->transform());
    EXPECT_EQ(Find(this->R(this->root), "C/Nope"), nullptr);
    EXPECT_THROW(FindGo(this->R(this->root), "C/Nope"), NullReferenceError);
    EXPECT_EQ(Find<Marker>(this->R(this->root), "C/C0"), this->c0->template GetComponent<Marker>());
}

TYPED_TEST(FamilyTest, ComponentLookups) {
    // Gives the Marker held by the object itself, so the checks compare addresses and not just the
    // presence of some Marker.
    auto mine = [](eng::SceneObject* o) { return o->GetComponent<Marker>(); };
    EXPECT_EQ(Gc<Marker>(this->R(this->c)), nullptr);
    // C has no Marker of its own, so the search goes down and meets C0 first. The next search goes
    // upwards but starts at the receiver, so C1x finds its own.
    EXPECT_EQ(Gcic<Marker>(this->R(this->c)), mine(this->c0));
    EXPECT_EQ(Gcip<Marker>(this->R(this->c1x)), mine(this->c1x));
    // Descendants at any depth count, which brings in the Marker on C1x two levels down.
    EXPECT_EQ(Gcsic<Marker>(this->R(this->c)), (std::vector<Marker*>{mine(this->c0), mine(this->c1x)}));
    EXPECT_EQ(Gcsip<eng::BoxCollider>(this->R(this->c1x)).size(), 4u);  // C1x, C1, C, Root
    this->c->template AddComponent<Marker>();
    // The object's own first, then its descendants', each once.
    EXPECT_EQ(Gca<Marker>(this->R(this->c)),
              (std::vector<Marker*>{mine(this->c), mine(this->c0), mine(this->c1x)}));
    // Even with Markers below it, C reports just the one it holds itself; the same holds for
    // Contains, where A has none.
    EXPECT_EQ(Gcs<Marker>(this->R(this->c)).size(), 1u);
    EXPECT_TRUE(Contains<Marker>(this->R(this->c)));
    EXPECT_FALSE(Contains<Marker>(this->R(this->a)));
    // No tag was set on A, so it still has the one it was created with.
    EXPECT_TRUE(Tag(this->R(this->a), "Untagged"));
}

TYPED_TEST(FamilyTest, ActivationOfSiblingsParentsAndChildren) {
    // Index 2 is counted among Root's children, so hiding from A switches off C.
    SiblingHide(this->R(this->a), 2);
    EXPECT_FALSE(this->c->activeSelf());
    SiblingShow(this->R(this->a), 2);
    EXPECT_TRUE(this->c->activeSelf());
    // Hiding uses the text path and showing uses the number list, so both forms are covered on the
    // same child.
    ChildHide(this->R(this->root), "2/0");
    EXPECT_FALSE(this->c0->activeSelf());
    ChildShow(this->R(this->root), {2, 0});
    EXPECT_TRUE(this->c0->activeSelf());
    // Level 1 from C0 is Root, and child 1 of Root is B; the call on the next pair undoes it with
    // the flag given as an argument.
    ParentChildHide(this->R(this->c0), 1, {1});
    EXPECT_FALSE(this->b->activeSelf());
    ParentChildActive(this->R(this->c0), true, 1, "1");
    EXPECT_TRUE(this->b->activeSelf());
    // Without a level this acts on the direct parent, C. C0 keeps its own flag, which the next
    // check depends on.
    ParentHide(this->R(this->c0));
    EXPECT_FALSE(this->c->activeSelf());
    // Enabled reads the own flag: true under an inactive parent, false when the own flag is off.
    EXPECT_TRUE(Enabled(this->R(this->c0)));
    EXPECT_FALSE(Enabled(this->R(this->c)));
    ParentShow(this->R(this->c0));
    Hide(this->R(this->a));
    EXPECT_FALSE(this->a->activeSelf());
    Active(this->R(this->a), true);
    // A is switched on again first, so the false result after Destroy comes from the pending
    // destruction and not from a flag left off.
    EXPECT_TRUE(Enabled(this->R(this->a)));
    ::Destroy(this->R(this->a));
    EXPECT_FALSE(Enabled(this->R(this->a)));  // marked for destruction
}

// Each transform property with its axis and delta forms, on a child of a rotated and scaled parent: a
// member changes exactly the components it names (the others are read back unchanged).
TYPED_TEST(FamilyTest, TransformPropertiesWithAxisAndDeltaForms) {
    using V = eng::Vector3;
    // The parent is turned, scaled and moved so that local and world values differ. Local position
    // (1, 1, 1) lies at world (3, 4, 1): scaling gives (2, 2, 2), the turn (2, 2, -2), and the
    // parent's position is added. A member that mixed up the two spaces would therefore miss its
    // expected value.
    this->c->transform().localRotation(eng::Quaternion::Euler({0, 90, 0}));
    this->c->transform().localScale({2, 2, 2});
    this->c->transform().position({1, 2, 3});
    auto* go = this->c0;
    // One member under test: get reads the property, act calls the member, and expect works out
    // the wanted value from the one read before the call. The name appears in failure messages,
    // since all cases share one loop.
    struct Case {
        const char* name;
        std::function<V()> get;
        std::function<void()> act;
        std::function<V(V)> expect;
    };
    // Makes a fresh receiver at each use, so no collision record is kept from one call to the
    // next.
    auto r = [&]() -> decltype(auto) { return this->R(go); };
    // Puts the object back to one starting placement, so that a case does not build on what the
    // case before it changed.
    auto reset = [&] {
        go->transform().localPosition({1, 1, 1});
        go->transform().localEulerAngles({10, 20, 30});
        go->transform().localScale({1, 2, 3});
    };
// Writes the sixteen cases of one property. P is the common start of the member names: #P turns it
// into the label and P##X pastes an ending on it, so Tlp yields TlpX, TlpDx and so on. GET is
// called with the receiver alone and reads the value. Setters use 7 and 8, which differ from the
// starting values, and two-axis forms take their arguments in axis order: Xz(7, 8) sets x to 7 and
// z to 8.
#define SR_PROPERTY_CASES(P, GET)                                                                          \
    Case{#P "(v)", [&] { return GET(r()); },                                                               \
         [&] {                                                                                             \
             P(r(), V{4, 5, 6});                                                                           \
         },                                                                                                \
         [](V) {                                                                                           \
             return V{4, 5, 6};                                                                            \
         }},                                                                                               \
        Case{#P "(x,y,z)", [&] { return GET(r()); }, [&] { P(r(), 4, 5, 6); },                             \
             [](V) {                                                                                       \
                 return V{4, 5, 6};                                                                        \
             }},                                                                                           \
        Case{#P "X", [&] { return GET(r()); }, [&] { P##X(r(), 7); },                                      \
             [](V o) {                                                                                     \
                 return V{7, o.y, o.z};                                                                    \
             }},                                                                                           \
        Case{#P "Y", [&] { return GET(r()); }, [&] { P##Y(r(), 7); },                                      \
             [](V o) {                                                                                     \
                 return V{o.x, 7, o.z};                                                                    \
             }},                                                                                           \
        Case{#P "Z", [&] { return GET(r()); }, [&] { P##Z(r(), 7); },                                      \
             [](V o) {                                                                                     \
                 return V{o.x, o.y, 7};                                                                    \
             }},                                                                                           \
        Case{#P "Xy", [&] { return GET(r()); }, [&] { P##Xy(r(), 7, 8); },                                 \
             [](V o) {                                                                                     \
                 return V{7, 8, o.z};                                                                      \
             }},                                                                                           \
        Case{#P "Xz", [&] { return GET(r()); }, [&] { P##Xz(r(), 7, 8); },                                 \
             [](V o) {                                                                                     \
                 return V{7, o.y, 8};                                                                      \
             }},                                                                                           \
        Case{#P "Yz", [&] { return GET(r()); }, [&] { P##Yz(r(), 7, 8); },                                 \
             [](V o) {                                                                                     \
                 return V{o.x, 7, 8};                                                                      \
             }},                                                                                           \
        Case{#P "D(v)", [&] { return GET(r()); },                                                          \
             [&] {                                                                                         \
                 P##D(r(), V{1, 2, 3});                                                                    \
             },                                                                                            \
             [](V o) {                                                                                     \
                 return o + V{1, 2, 3};                                                                    \
             }},                                                                                           \
        Case{#P "D(x,y,z)", [&] { return GET(r()); }, [&] { P##D(r(), 1, 2, 3); },                         \
             [](V o) {                                                                                     \
                 return o + V{1, 2, 3};                                                                    \
             }},                                                                                           \
        Case{#P "Dx", [&] { return GET(r()); }, [&] { P##Dx(r(), 2); },                                    \
             [](V o) {                                                                                     \
                 return o + V{2, 0, 0};                                                                    \
             }},                                                                                           \
        Case{#P "Dy", [&] { return GET(r()); }, [&] { P##Dy(r(), 2); },                                    \
             [](V o) {                                                                                     \
                 return o + V{0, 2, 0};                                                                    \
             }},                                                                                           \
        Case{#P "Dz", [&] { return GET(r()); }, [&] { P##Dz(r(), 2); },                                    \
             [](V o) {                                                                                     \
                 return o + V{0, 0, 2};                                                                    \
             }},                                                                                           \
        Case{#P "Dxy", [&] { return GET(r()); }, [&] { P##Dxy(r(), 1, 2); },                               \
             [](V o) {                                                                                     \
                 return o + V{1, 2, 0};                                                                    \
             }},                                                                                           \
        Case{#P "Dxz", [&] { return GET(r()); }, [&] { P##Dxz(r(), 1, 2); },                               \
             [](V o) {                                                                                     \
                 return o + V{1, 0, 2};                                                                    \
             }},                                                                                           \
        Case {                                                                                             \
#P "Dyz", [&] { return GET(r()); }, [&] { P##Dyz(r(), 1, 2); }, [](V o) { return o + V{0, 1, 2}; } \
    }
    // Five properties with sixteen cases each, 80 in all. The lambdas capture r and go by
    // reference, so they are usable only while this test body runs.
    std::vector<Case> cases{SR_PROPERTY_CASES(Tp, Tp), SR_PROPERTY_CASES(Tlp, Tlp),
                            SR_PROPERTY_CASES(Tls, Tls), SR_PROPERTY_CASES(Te, Te),
                            SR_PROPERTY_CASES(Tle, Tle)};
#undef SR_PROPERTY_CASES
    for (const Case& k : cases) {
        reset();
        // The wanted value has to be worked out before act runs, because the axis and delta forms
        // start from the old components.
        V want = k.expect(k.get());
        k.act();
        V got = k.get();
        // World values pass through the parent's turn and scale and back in floating point, so the
        // vectors are compared by distance with a tolerance, not for equality.
        EXPECT_NEAR(V::Distance(got, want), 0, 1e-3f)
            << k.name << ": got (" << got.x << ", " << got.y << ", " << got.z << ") want (" << want.x << ", "
            << want.y << ", " << want.z << ")";
    }
    // The property getters read the transform's own values; the world scale is the parents' product.
    reset();
    EXPECT_NEAR(V::Distance(Tp(r()), go->transform().position()), 0, 1e-5f);
    // The parent's scale of 2 times the local (1, 2, 3).
    EXPECT_NEAR(V::Distance(Ts(r()), V{2, 4, 6}), 0, 1e-3f);
    TeY(r(), 90);  // the world yaw, whatever the parent's turn
    EXPECT_NEAR(go->transform().eulerAngles().y, 90, 1e-3f);
    Tr(r(), eng::Quaternion::Euler({0, 45, 0}));
    // Rotations are compared by the angle between them, because a quaternion and its negative
    // stand for the same rotation and a component check could fail on equal turns.
    EXPECT_NEAR(eng::Quaternion::Angle(Tr(r()), eng::Quaternion::Euler({0, 45, 0})), 0, 1e-2f);
    Tlr(r(), eng::Quaternion::Euler({0, 45, 0}));
    EXPECT_NEAR(eng::Quaternion::Angle(Tlr(r()), eng::Quaternion::Euler({0, 45, 0})), 0, 1e-2f);
}

TYPED_TEST(FamilyTest, TransformOperations) {
    using V = eng::Vector3;
    // The quarter turn about y takes +z to +x, and the scale doubles lengths. Together they let
    // the checks tell apart directions, which are just turned, vectors, which are also scaled, and
    // points, which are offset by the position as well.
    this->c->transform().localRotation(eng::Quaternion::Euler({0, 90, 0}));
    this->c->transform().localScale({2, 2, 2});
    auto* go = this->c0;
    // Puts the object at its parent's origin, the world origin here, so the point check shows turn
    // and scale without an added offset.
    go->transform().localPosition({0, 0, 0});
    auto near = [](V a, V b) { return V::Distance(a, b) < 1e-4f; };
    EXPECT_TRUE(near(TfDir(this->R(go), 0, 0, 1), V{1, 0, 0}));     // turned by the parent's 90°
    EXPECT_TRUE(near(TfVec(this->R(go), V{0, 0, 1}), V{2, 0, 0}));  // and scaled
    EXPECT_TRUE(near(TfPnt(this->R(go), 0, 0, 1), V{2, 0, 0}));
    // The inverse forms undo the three calls above and bring each result back to (0, 0, 1).
    EXPECT_TRUE(near(TfInvPnt(this->R(go), V{2, 0, 0}), V{0, 0, 1}));
    EXPECT_TRUE(near(TfInvDir(this->R(go), 1, 0, 0), V{0, 0, 1}));
    EXPECT_TRUE(near(TfInvVec(this->R(go), V{2, 0, 0}), V{0, 0, 1}));
    // The moves from here on add up, so the order of the steps matters: each expected position
    // starts from the one before. This one goes a single unit along world +x, although the
    // parent's scale is 2.
    TfTra(this->R(go), 0, 0, 1);  // own space: along the turned forward (directions are not scaled)
    EXPECT_TRUE(near(go->transform().position(), V{1, 0, 0}));
    // With the world space given, the object's own turn has no effect and y rises by exactly 1.
    TfTra(this->R(go), V{0, 1, 0}, eng::Space::World);
    EXPECT_TRUE(near(go->transform().position(), V{1, 1, 0}));
    TfTra(this->R(go), 0, 0, 1, this->c->transform());  // along C's axes (its forward is world +x)
    EXPECT_TRUE(near(go->transform().position(), V{2, 1, 0}));
    // The object stands at (2, 1, 0), so the target lies straight along world +z.
    TfLookAt(this->R(go), V{2, 1, 5});
    EXPECT_TRUE(near(go->transform().forward(), V{0, 0, 1}));
    // The quarter turn about the world's y axis carries the forward direction from +z to +x.
    TfRot(this->R(go), 0, 90, 0, eng::Space::World);
    EXPECT_TRUE(near(go->transform().forward(), V{1, 0, 0}));
    // The object at (2, 1, 0) is one unit behind the pivot along z. Half a turn about y flips that
    // offset from (0, 0, -1) to (0, 0, 1), which gives (2, 1, 2).
    TfRotAround(this->R(go), V{2, 1, 1}, V{0, 1, 0}, 180);
    EXPECT_TRUE(near(go->transform().position(), V{2, 1, 2}));
}

TYPED_TEST(FamilyTest, HierarchyEditsAndDestruction) {
    // The order of Root's children goes from A, B, C to B, C, A, then back to A, B, C, and ends as
    // B, A, C after A is given index 1. Given an index, SibIdx moves the object; without one it
    // reads the place.
    SibLast(this->R(this->a));
    EXPECT_EQ(SibIdx(this->R(this->a)), 2);
    SibFirst(this->R(this->a));
    EXPECT_EQ(SibIdx(this->R(this->a)), 0);
    SibIdx(this->R(this->a), 1);
    EXPECT_EQ(this->root->transform().GetChild(0), &this->b->transform());
    this->c->transform().position({5, 0, 0});
    this->a->transform().position({1, 2, 3});
    // Given a transform, Parent attaches the object instead of looking upwards. C is unturned and
    // unscaled at (5, 0, 0), so keeping A at world (1, 2, 3) makes its local position (-4, 2, 3).
    // A becomes C's last child.
    Parent(this->R(this->a), this->c->transform());  // keeps the world placement
    EXPECT_EQ(this->a->transform().parent(), &this->c->transform());
    EXPECT_NEAR(eng::Vector3::Distance(this->a->transform().position(), {1, 2, 3}), 0, 1e-5f);

    // C: C0, C1, A. A range beyond the children is refused before anything is destroyed.
    EXPECT_THROW(DestroyChilds(this->R(this->c), 1, 4), std::out_of_range);
    // C1 is the first child in the refused range, so it would be marked if the range were checked
    // along the way.
    EXPECT_FALSE(this->c1->destroyPending());
    // The end of the range is exclusive: 1 to 3 takes C1 and A and leaves C0 at index 0.
    DestroyChilds(this->R(this->c), 1, 3);
    EXPECT_FALSE(this->c0->destroyPending());
    EXPECT_TRUE(this->c1->destroyPending());
    EXPECT_TRUE(this->a->destroyPending());
    DestroyChilds<Marker>(this->R(this->root));  // only B carries a Marker among Root's children
    EXPECT_TRUE(this->b->destroyPending());
    EXPECT_FALSE(this->c->destroyPending());
    // Without a range all children are taken. C1 and A are already marked, so the call has to
    // accept objects that await destruction.
    DestroyChilds(this->R(this->c));
    EXPECT_TRUE(this->c0->destroyPending());
    // Destroy just marks; the objects leave the hierarchy when the frame runs. After it C is
    // empty, and Root keeps C alone because B was destroyed and A had moved under C.
    this->world.Frame(0.02f);
    EXPECT_EQ(this->c->transform().childCount(), 0);
    EXPECT_EQ(this->root->transform().childCount(), 1);
}

TYPED_TEST(FamilyTest, MaterialsAndUiColour) {
    // Without a renderer: the members that need one fail, the lists are empty.
    EXPECT_THROW(RenMat(this->R(this->c)), NullReferenceError);
    EXPECT_THROW(RenMatCol(this->R(this->c), eng::Color::red()), NullReferenceError);
    EXPECT_TRUE(MatLis(this->R(this->c)).empty());
    // One renderer sits on C itself and one two levels below on C1x, so the lists have to combine
    // both.
    auto& own = this->c->template AddComponent<eng::MeshRenderer>();
    auto& child = this->c1x->template AddComponent<eng::MeshRenderer>();
    child.sharedMaterials(
        {eng::Material::Create(eng::Color::white()), eng::Material::Create(eng::Color::blue())});
    // Without a name this sets the material's main colour, and with a name the property of that
    // name. Reading both back afterwards shows that the second call did not overwrite the first.
    RenMatCol(this->R(this->c), eng::Color::red());
    RenMatCol(this->R(this->c), "_EmissionColor", eng::Color::green());
    EXPECT_EQ(RenMatCol(this->R(this->c)), eng::Color::red());
    EXPECT_EQ(RenMatCol(this->R(this->c), "_EmissionColor"), eng::Color::green());
    // Comparing addresses shows that the helper hands out the renderer's own material and not a
    // copy.
    EXPECT_EQ(&RenMat(this->R(this->c)), &own.material());
    EXPECT_EQ(RenMats(this->R(this->c1x)).size(), 2u);
    // Renderer by renderer in Gca order (the object's own first), slots in order.
    auto lis = MatLisTransparent(this->R(this->c));
    // One material from C and two from C1x. The red set above comes first, then white, then blue.
    ASSERT_EQ(lis.size(), 3u);
    EXPECT_EQ(lis[0]->color, eng::Color::red());
    EXPECT_EQ(lis[2]->color, eng::Color::blue());
    // The call does more than list: it also switches every material it returns to transparent
    // blending.
    for (const auto& m : lis) EXPECT_EQ(m->blend, eng::BlendMode::Transparent);

    // With neither a UI graphic nor a text on the object, the result is the fallback colour, which
    // is fully transparent black unless the caller passes another.
    EXPECT_EQ(UiCol(this->R(this->a)), eng::Color(0, 0, 0, 0));
    EXPECT_EQ(UiCol(this->R(this->a), eng::Color::yellow()), eng::Color::yellow());
    this->a->template AddComponent<eng::TextMesh>().color = eng::Color::green();
    EXPECT_EQ(UiCol(this->R(this->a)), eng::Color::green());
    // The text stays on the object and the image is added after it, so the result shows a fixed
    // preference and not the order of adding.
    this->a->template AddComponent<eng::Image>().color = eng::Color::blue();  // the UI graphic comes first
    EXPECT_EQ(UiCol(this->R(this->a)), eng::Color::blue());
}

TYPED_TEST(FamilyTest, RigidBodyShortcuts) {
    EXPECT_EQ(Rb(this->R(this->a)), nullptr);
    // Shortcuts that act on a body throw when the object has none.
    EXPECT_THROW(RbFreezeAll(this->R(this->a)), NullReferenceError);
    auto& body = this->a->template AddComponent<eng::Rigidbody>();
    EXPECT_EQ(Rb(this->R(this->a)), &body);
    // The three flags stand for x, y and z of the position. The exact comparison also shows that
    // no rotation axis is frozen.
    RbConstraints(this->R(this->a), true, false, true);
    EXPECT_EQ(body.constraints(), eng::kFreezePositionX | eng::kFreezePositionZ);
    // Replaces the constraints instead of adding to them: the frozen x and z positions from the
    // call before are gone.
    RbFreezeRot(this->R(this->a));
    EXPECT_EQ(body.constraints(), eng::kFreezeRotation);
    RbNone(this->R(this->a));
    EXPECT_EQ(body.constraints(), 0);
    // Gives the body a speed first, so that the zero read afterwards is the work of the shortcut.
    body.velocity({1, 2, 3});
    RbV0(this->R(this->a));
    EXPECT_EQ(body.velocity(), eng::Vector3(0, 0, 0));
    RbNoG(this->R(this->a));
    EXPECT_FALSE(body.useGravity());
    RbUseG(this->R(this->a));
    EXPECT_TRUE(body.useGravity());
}

// A hidden object still carries its own components and materials (the in-children lookup skips
// inactive objects, the object's own come first): making it transparent before fading it in works.
TYPED_TEST(FamilyTest, AHiddenObjectsOwnComponentsAndMaterialsAreListed) {
    auto& mine = this->c->template AddComponent<Marker>();
    auto& ren = this->c->template AddComponent<eng::MeshRenderer>();
    ren.sharedMaterials({eng::Material::Create(eng::Color::red())});
    this->c->SetActive(false);
    EXPECT_EQ(Gca<Marker>(this->R(this->c)), (std::vector<Marker*>{&mine}));
    auto lis = MatLisTransparent(this->R(this->c));
    ASSERT_EQ(lis.size(), 1u);
    EXPECT_EQ(lis[0]->blend, eng::BlendMode::Transparent);
    EXPECT_EQ(MatLis(this->R(this->c)).size(), 1u);
    EXPECT_TRUE(Gca<Marker>(this->R(this->c1)).empty()) << "nothing of its own, nothing active below";
}

// A path computed at run time goes through the same lookup as a written one.
TYPED_TEST(FamilyTest, ChildPathsHeldInAListOrAnArray) {
    const std::vector<int> path{2, 1, 0};
    EXPECT_EQ(&Child(this->R(this->root), path), &this->c1x->transform());
    EXPECT_EQ(&ChildGo(this->R(this->root), std::vector<int>{2, 0}), this->c0);
    const int fixed[] = {2, 0};
    EXPECT_EQ(Child<Marker>(this->R(this->root), fixed), this->c0->template GetComponent<Marker>());
    EXPECT_EQ(&ChildGo(this->R(this->root), std::vector<int>{}), this->root);
    EXPECT_EQ(&ParentChildGo(this->R(this->c0), 1, std::vector<int>{1}), this->b);
    EXPECT_EQ(ParentChild<Marker>(this->R(this->c0), 0, std::vector<int>{0}),
              this->c0->template GetComponent<Marker>());
    EXPECT_EQ(&ParentChild(this->R(this->c0), 1, std::vector<int>{2, 1}), &this->c1->transform());
    ChildHide(this->R(this->root), std::vector<int>{2, 0});
    EXPECT_FALSE(this->c0->activeSelf());
    ChildShow(this->R(this->root), path);
    ChildActive(this->R(this->root), true, std::vector<int>{2, 0});
    EXPECT_TRUE(this->c0->activeSelf());
    ParentChildHide(this->R(this->c0), 1, std::vector<int>{1});
    EXPECT_FALSE(this->b->activeSelf());
    ParentChildShow(this->R(this->c0), 1, std::vector<int>{1});
    ParentChildActive(this->R(this->c0), true, 1, std::vector<int>{1});
    EXPECT_TRUE(this->b->activeSelf());
    EXPECT_THROW(Child(this->R(this->root), std::vector<int>{2, 5}), std::out_of_range);
    EXPECT_THROW(Child(this->R(this->root), std::vector<int>{-1}), std::out_of_range);
}

// Putting an object under its own descendant (or itself) is refused with an error; nothing moves.
TYPED_TEST(FamilyTest, ParentingUnderItsOwnDescendantIsRefused) {
    for (eng::SceneObject* under : {this->c1x, this->c0, this->c}) {
        EXPECT_THROW(Parent(this->R(this->c), under->transform()), std::invalid_argument) << under->name();
        EXPECT_EQ(this->c->transform().parent(), &this->root->transform());
    }
    Parent(this->R(this->c1x), this->a->transform());  // a descendant may go elsewhere
    EXPECT_EQ(this->c1x->transform().parent(), &this->a->transform());
}

// Destroy called unqualified, as every other member of the family is, destroys the receiver's object:
// for a component too, also where the engine's own Destroy(Component&) is found through the argument.
class RemovesItsObject : public eng::Behaviour {
public:
    static void Bind(eng::TypeBuilder<RemovesItsObject>&) {}
    void Update() override {
        eng::Component& collider = *GetComponent<eng::BoxCollider>();
        Destroy(collider);
    }
};

TEST(FamilyDestroy, UnqualifiedOnAComponentDestroysItsObject) {
    eng::RegisterCoreTypes();
    eng::RegisterPhysicsTypes();
    eng::Registry::Get().Add<RemovesItsObject, eng::Behaviour>("RemovesItsObject");
    eng::World world;
    eng::SceneObject& go = world.CreateObject("Doomed");
    go.AddComponent<eng::BoxCollider>();
    go.AddComponent<RemovesItsObject>();
    eng::Ref<eng::SceneObject> handle{go};
    world.Frame(0.02f);
    EXPECT_EQ(handle.get(), nullptr) << "only the component went";
    eng::SceneObject& other = world.CreateObject("Other");
    Destroy(other);  // the object form, unqualified as well
    eng::Ref<eng::SceneObject> otherHandle{other};
    world.Frame(0.02f);
    EXPECT_EQ(otherHandle.get(), nullptr);
    eng::SceneObject& third = world.CreateObject("Third");
    eng::Ref<eng::SceneObject> thirdHandle{third};
    auto& box = third.AddComponent<eng::BoxCollider>();
    eng::Destroy(box);  // the engine's, called by name, still takes the component alone
    world.Frame(0.02f);
    ASSERT_NE(thirdHandle.get(), nullptr);
    EXPECT_EQ(third.GetComponent<eng::BoxCollider>(), nullptr);
}

// Collision records and handles may outlive the object they refer to, so they have to notice when
// it is gone. The test takes two records and a handle while the object lives, checks that they
// work, and asks them again after its removal.
TEST(CollisionRecords, ReportTheOtherObjectGone) {
    eng::RegisterCoreTypes();
    eng::RegisterPhysicsTypes();
    eng::World world;
    eng::SceneObject& other = world.CreateObject("Other");
    eng::Collision hit{other.AddComponent<eng::BoxCollider>()};
    eng::Collision2D hit2{other};
    eng::Ref<eng::SceneObject> handle{other};
    EXPECT_TRUE(Enabled(handle));
    EXPECT_EQ(&hit.gameObject(), &other);
    EXPECT_EQ(&Child(hit2, std::initializer_list<int>{}), &other.transform());
    eng::Destroy(other);
    // The frame carries out the destruction. From here on the reference named other refers to a
    // removed object and must not be used; the records and the handle may still be asked.
    world.Frame(0.02f);
    // The pointer accessors report the loss with null, so a caller can test for it; gameObject
    // returns a reference and throws instead.
    EXPECT_EQ(hit.collider(), nullptr);
    EXPECT_EQ(hit2.otherObject(), nullptr);
    EXPECT_FALSE(Enabled(handle));  // gone: false, where a record of it throws
    EXPECT_THROW(hit.gameObject(), std::logic_error);
    // The scene-object helpers reach the object through the record, so the same error comes out of
    // them.
    EXPECT_THROW(Show(hit2), std::logic_error);
}

}  // namespace
