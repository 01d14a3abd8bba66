#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>

#include "CoreTestTypes.h"
#include "engine/core/Registry.h"

namespace {

using coretest::WorldTest;
using eng::SceneObject;

// Owns a buffer, so the compiler gives it no copy constructor: the registry copies it field by field.
class Owning : public eng::Behaviour {
public:
    int count = 0;
    std::string title;
    eng::Ref<SceneObject> target;
    std::unique_ptr<int> scratch = std::make_unique<int>(7);

    static void Bind(eng::TypeBuilder<Owning>& t) {
        t.field("count", &Owning::count).field("title", &Owning::title).field("target", &Owning::target);
    }
};

static_assert(!std::is_copy_constructible_v<Owning>);

TEST_F(WorldTest, ATypeWithoutACopyConstructorIsCopiedThroughItsValueFields) {
    eng::Registry::Get().Add<Owning, eng::Behaviour>("Owning");
    SceneObject& other = SceneObject::Create("other");
    auto& original = SceneObject::Create("original").AddComponent<Owning>();
    original.count = 3;
    original.title = "three";
    original.target = &other;
    *original.scratch = 9;

    std::unique_ptr<eng::Component> copy = original.typeInfo()->clone(original);
    auto* c = dynamic_cast<Owning*>(copy.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->count, 3);
    EXPECT_EQ(c->title, "three");
    EXPECT_FALSE(c->target) << "references are not read back from their paths";
    ASSERT_TRUE(c->scratch);
    EXPECT_EQ(*c->scratch, 7) << "what no field names starts as in a new object";
}

}  // namespace
