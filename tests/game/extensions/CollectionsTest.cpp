#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Registry.h"
#include "game/extensions/AToolkit.h"
#include "game/extensions/ExtensionArray.h"
#include "game/extensions/ExtensionOther.h"

namespace {

using Texts = std::vector<std::string>;

// RepIdx takes the index modulo the size, with negative results counted from the end: -7 in a list
// of 3 lands on 2, and 4 lands on 1. Last counts backwards without wrapping, so Last(abc, 2) is
// index 0 and an offset of 3 or -1 throws.
TEST(ExtensionList, IndexingWrapsAndCountsFromTheEnd) {
    std::vector<char> abc{'a', 'b', 'c'};
    EXPECT_EQ(RepIdx(abc, -1), 'c');
    EXPECT_EQ(RepIdx(abc, 4), 'b');
    EXPECT_EQ(RepIdx(abc, -7), 'c');
    EXPECT_EQ(Last(abc), 'c');
    EXPECT_EQ(Last(abc, 2), 'a');
    EXPECT_THROW(Last(abc, 3), std::out_of_range);
    EXPECT_THROW(Last(abc, -1), std::out_of_range);
    std::vector<char> none;
    // An empty collection has no element to wrap to, so even index 0 throws.
    EXPECT_THROW(RepIdx(none, 0), std::out_of_range);
    EXPECT_TRUE(IsEmpty(none));
    int fixed[] = {4, 5};
    EXPECT_EQ(RepIdx(fixed, -1), 5);  // plain arrays too
    RepIdx(abc, 3) = 'z';             // a reference into the collection
    EXPECT_EQ(abc[0], 'z');
}

// Whether the first list is const decides the behaviour: a const one yields a new list, while a
// mutable one is extended in place and returned by reference, as the address check shows.
TEST(ExtensionList, AddAppendsToListsAndCopiesArrays) {
    const std::vector<int> arr{1, 2};
    std::vector<int> arrOut = Add(arr, std::vector<int>{3});
    EXPECT_EQ(arr, (std::vector<int>{1, 2}));  // both inputs unchanged
    EXPECT_EQ(arrOut, (std::vector<int>{1, 2, 3}));
    std::vector<int> list{1, 2};
    std::vector<int>& same = Add(list, std::vector<int>{3, 4});
    EXPECT_EQ(&same, &list);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4}));
    std::vector<int> copy = Cln(list);
    copy.push_back(9);
    EXPECT_EQ(list.size(), 4u);
}

// A list appended to itself gets its own elements twice, also when the append moves its storage
// (moving the old elements first would leave moved-from texts to copy).
TEST(ExtensionList, AListAddedToItselfDoublesItsElements) {
    const Texts twice{"gate one", "gate two", "gate three", "gate one", "gate two", "gate three"};
    Texts list{"gate one", "gate two", "gate three"};
    list.shrink_to_fit();
    EXPECT_EQ(Add(list, list), twice);
    Texts roomy{"gate one", "gate two", "gate three"};
    roomy.reserve(16);
    EXPECT_EQ(Add(roomy, roomy), twice);
    Texts facade{"gate one", "gate two", "gate three"};
    facade.shrink_to_fit();
    EXPECT_EQ(AToolkit::Add2List(facade, facade), twice);
    Texts arr{"gate one", "gate two", "gate three"};
    EXPECT_EQ(Add(static_cast<const Texts&>(arr), arr), twice);  // the array form copies first anyway
}

// The virtual destructor makes the type polymorphic, which a checked downcast from Base needs.
struct Base {
    virtual ~Base() = default;
};
struct Derived : Base {};
struct Other : Base {};

TEST(ExtensionList, TypeCasts) {
    EXPECT_EQ(TypeCast<std::string>(std::vector<int>{1, 2}, [](int v) { return std::to_string(v * 10); }),
              (Texts{"10", "20"}));
    // The conversion cuts towards zero and does not round: 1.9 gives 1 and -2.5 gives -2.
    EXPECT_EQ(TypeCast<int>(std::vector<float>{1.9f, -2.5f}), (std::vector<int>{1, -2}));
    Derived d;
    Other o;
    std::vector<Base*> ok{&d, nullptr};
    auto cast = TypeCast<Derived*>(ok);
    EXPECT_EQ(cast[0], &d);
    EXPECT_EQ(cast[1], nullptr);  // null stays null
    // An object of the wrong type throws instead of turning into null, so a null in the result
    // stands for a null in the input.
    EXPECT_THROW(TypeCast<Derived*>(std::vector<Base*>{&o}), std::bad_cast);
}

// The helpers differ in what they drop. Parse skips null and empty texts before calling the
// converter. RmvSpc drops nulls but keeps a text that becomes empty once its spaces are gone, and
// RmvNull leaves blanks alone. RmvSpcStr leaves empty pieces out of the joined text, so no doubled
// separator appears.
TEST(ExtensionList, TextLists) {
    std::vector<const char*> mixed{"1", "", nullptr, "2"};
    EXPECT_EQ(Parse(mixed, [](std::string_view s) { return I(s); }), (std::vector<int>{1, 2}));
    std::vector<const char*> spaced{"a b", nullptr, "   "};
    EXPECT_EQ(RmvSpc(spaced), (Texts{"ab", ""}));
    EXPECT_EQ(RmvNull(spaced), (Texts{"a b", "   "}));
    EXPECT_EQ(RmvSpcStr(Texts{" x ", "", "y z"}, "|"), "x|yz");
}

// Default means that every component is zero, not that the value is neutral: opaque black has
// alpha 1 and the identity rotation has w 1, so neither counts.
TEST(ExtensionOther, NullAndDefault) {
    int v = 3;
    int* none = nullptr;
    EXPECT_TRUE(Null(none));
    EXPECT_TRUE(NotNull(&v));
    EXPECT_TRUE(IsDefault(0.0f));
    EXPECT_FALSE(IsDefault(0.001f));
    EXPECT_TRUE(IsDefault(eng::Vector3{0, 0, 0}));
    EXPECT_FALSE(IsDefault(eng::Color{0, 0, 0, 1}));
    EXPECT_TRUE(IsDefault(eng::Color{0, 0, 0, 0}));
    EXPECT_FALSE(IsDefault(eng::Quaternion{0, 0, 0, 1}));
    EXPECT_TRUE(IsDefault(std::string()));
}

// The result is an index, and -1 stands for both an empty list and an element type without a
// distance, so callers must test for it before indexing.
TEST(AToolkit, NearestElement) {
    EXPECT_EQ(AToolkit::GetNearIdx(std::vector<float>{5, 1, 1, 3}, 0.0f), 1);  // ties keep the earlier
    EXPECT_EQ(AToolkit::GetNearIdx(std::vector<float>{}, 0.0f), -1);
    EXPECT_EQ(AToolkit::GetNearIdx(Texts{"a", "b"}, std::string("a")), -1);   // not supported
    EXPECT_EQ(AToolkit::GetNearIdx(std::vector<float>{M::NaN, 4}, 0.0f), 1);  // NaN never wins
    EXPECT_EQ(AToolkit::GetNearIdx(std::vector<eng::Vector2Int>{{5, 5}, {1, 0}}, eng::Vector2Int{0, 0}), 1);
    EXPECT_EQ(AToolkit::GetPosNearIdx(std::vector<eng::Vector3>{{0, 0, 10}, {0, 0, 2}}, {0, 0, 0}), 1);
    EXPECT_EQ(AToolkit::GetPosNearIdx(std::vector<int>{1}, {0, 0, 0}), -1);
}

// The distances from 4 are 1, 3, 5 and 1, so 5 and 3 tie for the front. They are compared as a set
// because the order of equal distances is not promised.
TEST(AToolkit, DisSort) {
    auto sorted = AToolkit::DisSort(std::vector<int>{5, 1, 9, 3}, 4);
    ASSERT_TRUE(sorted.has_value());
    ASSERT_EQ(sorted->size(), 4u);
    EXPECT_EQ(std::set<int>(sorted->begin(), sorted->begin() + 2), (std::set<int>{5, 3}));
    EXPECT_EQ((*sorted)[2], 1);
    EXPECT_EQ((*sorted)[3], 9);
    EXPECT_FALSE(AToolkit::DisSort(std::vector<int>{}, 4).has_value());
    EXPECT_FALSE(AToolkit::DisSort(Texts{"x"}, std::string("y")).has_value());
}

// The sorted copy serves twice: it proves that no element was lost or doubled, and it is the
// starting order against which a move is noticed. Twenty rounds are allowed because a single
// shuffle may rightly return the same order.
TEST(AToolkit, ShuffleKeepsEveryElementOnce) {
    eng::Random::InitState(7);
    std::vector<int> lis{1, 2, 3, 4, 5, 6, 7, 8};
    bool moved = false;
    for (int round = 0; round < 20; ++round) {
        AToolkit::Shuffle(lis);
        std::vector<int> sorted = lis;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
        moved = moved || lis != sorted;
    }
    EXPECT_TRUE(moved);
    std::vector<int> empty;
    AToolkit::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
}

TEST(AToolkit, ListsAndSwap) {
    std::vector<int> a{1}, b{2, 3};
    EXPECT_EQ(&AToolkit::Add2List(a, b), &a);
    EXPECT_EQ(a, (std::vector<int>{1, 2, 3}));
    int x = 1, y = 2;
    AToolkit::Swap(x, y);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 1);
}

// The enumerators are declared out of value order, so listings in declaration order would fail the
// test.
enum class Tier { Mega = 9, Nano = 1, Micro = 4 };

TEST(AToolkit, EnumListingsInValueOrder) {
    // The listings draw on the registry, so the enum has to be registered before they are asked
    // for.
    eng::Registry::Get().Enum<Tier>({{Tier::Mega, "Mega"}, {Tier::Nano, "Nano"}, {Tier::Micro, "Micro"}});
    EXPECT_EQ(AToolkit::EnumArr<Tier>(), (std::vector<Tier>{Tier::Nano, Tier::Micro, Tier::Mega}));
    EXPECT_EQ(AToolkit::EnumStrArr<Tier>(), (Texts{"Nano", "Micro", "Mega"}));
}

enum class NeverRegistered { One, Two };

TEST(AToolkit, EnumListingsOfAnEnumerationNeverRegisteredThrow) {
    try {
        AToolkit::EnumArr<NeverRegistered>();
        ADD_FAILURE() << "an empty list for an enumeration the engine does not know";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("not registered"), std::string::npos) << e.what();
    }
    EXPECT_THROW(AToolkit::EnumStrArr<NeverRegistered>(), std::logic_error);
}

// The list is read as token and value pairs, and a last entry without a partner is ignored. A
// value is appended for an absent token when there is a single pair; with two pairs the absent one
// is dropped.
TEST(AToolkit, FormatSubstitutesTokens) {
    EXPECT_EQ(AToolkit::Format("(data)", {"(data)", "12"}), "12");
    EXPECT_EQ(AToolkit::Format("Score: ", {"(data)", "12"}), "Score: 12");  // absent token: appended
    EXPECT_EQ(AToolkit::Format("a(x)b(x)", {"(x)", "-"}), "a-b-");
    EXPECT_EQ(AToolkit::Format("(a) (b)", {"(a)", "1", "(b)", "2", "odd"}), "1 2");
    EXPECT_EQ(AToolkit::Format("(a) (b)", {"(a)", "1", "(c)", "2"}),
              "1 (b)");  // no appending with more pairs
    EXPECT_EQ(AToolkit::Format("keep", {"only"}), "keep");
    EXPECT_EQ(AToolkit::Format("x", {"x", "xx"}), "xx");  // a value holding its token is not re-expanded
}

TEST(AToolkit, ClockTextsAndSlots) {
    // Fractions of a second are cut off, negative times show as zero and whole hours disappear:
    // 3725 s is 1 h 2 min 5 s and gives "02:05".
    struct Case {
        float t;
        const char* text;
    } cases[] = {{59.9f, "00:59"}, {600, "10:00"},  {90.7f, "01:30"}, {5, "00:05"},
                 {3600, "00:00"},  {3725, "02:05"}, {0, "00:00"},     {-3, "00:00"}};
    for (const auto& c : cases) EXPECT_EQ(AToolkit::TimeStr(c.t), c.text) << c.t;
    // The value is -(n - 1) / 2, the first of n places one unit apart and centred on zero: for 2
    // they are -0.5 and 0.5, for 5 they run from -2 to 2.
    EXPECT_EQ(AToolkit::Start(1), 0);
    EXPECT_EQ(AToolkit::Start(2), -0.5f);
    EXPECT_EQ(AToolkit::Start(3), -1);
    EXPECT_EQ(AToolkit::Start(5), -2);
    // The arguments do not keep their order: the fourth moves to the second component, and the
    // second and third shift behind it.
    EXPECT_EQ(AToolkit::SprBorder(1, 2, 3, 4), eng::Vector4(1, 4, 2, 3));
    EXPECT_EQ(AToolkit::LoadAsset<int>("x"), nullptr);
}

}  // namespace
