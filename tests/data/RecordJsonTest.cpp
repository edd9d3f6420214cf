/*
 * Turns described structs into JSON text and back, and pins down what the reader forgives and what
 * it refuses. The members come from the Boost.Describe lists beside each type, so those lists
 * decide what is written and in which order. Reading starts from a default-made record and
 * overwrites what the text supplies, which is how older texts keep working.
 */
#include <gtest/gtest.h>

#include "data/RecordJson.h"

namespace {

// The description gives the enum its names at run time. Map keys are written by these names, while
// a plain enum member is written as its number.
enum class ATTRIBUTE_T { NONE = 0, ATK = 1, HP = 2 };
BOOST_DESCRIBE_ENUM(ATTRIBUTE_T, NONE, ATK, HP)

struct Inner {
    int level = 3;
    float value = 0.1f;
};
BOOST_DESCRIBE_STRUCT(Inner, (), (level, value))

struct Outer {
    // Too large for 32 bits, so a reader or writer that narrowed the value on the way would be
    // caught.
    int64_t gold = 5'000'000'000;
    std::string name = "Zade";
    ATTRIBUTE_T kind = ATTRIBUTE_T::ATK;
    bool on = true;
    std::vector<int> list{1, 2};
    OrderedMap<ATTRIBUTE_T, int> levels;
    OrderedMap<int, std::string> byNumber;
    Inner inner;
    int added = 77;  // a member that older texts lack
};
BOOST_DESCRIBE_STRUCT(Outer, (), (gold, name, kind, on, list, levels, byNumber, inner, added))

TEST(RecordJsonTest, WritesCompactlyInDeclarationOrderWithNamedKeys) {
    Outer o;
    // HP goes in before ATK, against the enum's order, so the text shows that insertion order is
    // what counts.
    o.levels[ATTRIBUTE_T::HP] = 4;
    o.levels[ATTRIBUTE_T::ATK] = 2;
    o.byNumber[7] = "seven";
    EXPECT_EQ(record::ToText(o),
              R"({"gold":5000000000,"name":"Zade","kind":1,"on":true,"list":[1,2],"levels":{"HP":4,"ATK":2},)"
              R"("byNumber":{"7":"seven"},"inner":{"level":3,"value":0.1},"added":77})");
    const Outer back = record::FromText<Outer>(record::ToText(o));
    EXPECT_EQ(back.levels.begin()->first, ATTRIBUTE_T::HP);  // document order kept
    // The float is written as 0.1 rather than its longer double expansion, and that short form
    // must still read back to exactly the same float.
    EXPECT_EQ(back.inner.value, 0.1f);
    EXPECT_EQ(back.gold, 5'000'000'000);
}

TEST(RecordJsonTest, ReadsForgivingOfCaseOrderNamesAndMissingMembers) {
    const Outer o = record::FromText<Outer>(
        R"({"GOLD":12,"kind":"HP","extra":[1,2,3],"inner":null,"levels":{"ATK":9},"list":null,"name":"시온"})");
    EXPECT_EQ(o.gold, 12);
    EXPECT_EQ(o.kind, ATTRIBUTE_T::HP);
    EXPECT_EQ(o.inner.level, 3);  // null reads as the default record
    EXPECT_EQ(*o.levels.get(ATTRIBUTE_T::ATK), 9);
    // A null collection replaces the default {1, 2} with an empty one; it does not leave the
    // default in place.
    EXPECT_TRUE(o.list.empty());
    EXPECT_EQ(o.added, 77);
    EXPECT_EQ(o.name, "시온");
}

TEST(RecordJsonTest, MismatchesAndAbsurdNumbersAreHandled) {
    EXPECT_THROW(record::FromText<Outer>(R"({"gold":"lots"})"), record::RecordError);
    EXPECT_THROW(record::FromText<Outer>(R"({"kind":"NOPE"})"), record::RecordError);
    EXPECT_THROW(record::FromText<Outer>("[1,2"), record::RecordError);
    // The brackets balance, so only the depth and the type are wrong. Such input must end in a
    // RecordError and not in an exhausted stack.
    EXPECT_THROW(record::FromText<Outer>(std::string(200, '[') + std::string(200, ']')), record::RecordError);
    // Both numbers are beyond their member's range and are clamped to its maximum: 99999999999
    // stops at 2147483647 for an int.
    const Outer o = record::FromText<Outer>(R"({"inner":{"level":99999999999},"gold":1e300})");
    EXPECT_EQ(o.inner.level, std::numeric_limits<int>::max());
    EXPECT_EQ(o.gold, std::numeric_limits<int64_t>::max());
}

}  // namespace
