/*
 * Checks a counter that runs from 1 to one below its bound and folds values outside that range
 * back onto it. The tests go through building, stepping, copying, arithmetic and comparing, and
 * separate the operations that fold the value from those that take it as stored.
 */
#include <gtest/gtest.h>

#include "board/circ.h"

namespace {

struct Normalize {
    int value, bound, expected;
};

TEST(CCirc, NormalizeFoldsEveryValueOntoTheCircle)
{
    // The period is bound - 1, not bound: on bound 5 the value 9 gives (9 - 1) % 4 + 1 = 1, and 0
    // goes back to 4. The last two rows are the ends of int, where subtracting 1 from the smallest
    // value would overflow.
    for (auto c : {Normalize{0, 5, 4}, {-1, 5, 3}, {-3, 5, 1}, {5, 5, 1}, {9, 5, 1}, {6, 5, 2},
                   {1, 5, 1}, {4, 5, 4}, {-4, 5, 4}, {-5, 5, 3}, {-8, 5, 4}, {-9, 5, 3},
                   {3, 3, 1}, {0, 3, 2}, {-2, 3, 2}, {-1000001, 3, 1}, {2147483647, 5, 3},
                   {-2147483647 - 1, 5, 4}}) {
        const CCirc k(c.value, c.bound);
        EXPECT_EQ(k.Value, c.expected) << c.value << " on bound " << c.bound;
        EXPECT_EQ(k.Bound, c.bound);
    }
}

TEST(CCirc, PostfixIncrementReturnsTheValueBeforeTheStep)
{
    CCirc seat(1, 3);
    EXPECT_EQ((seat++).Value, 1);
    EXPECT_EQ((seat++).Value, 2);
    EXPECT_EQ((seat++).Value, 1);
    EXPECT_EQ(seat.Value, 2);
}

TEST(CCirc, DefaultCounterReadsZeroUntilNormalised)
{
    CCirc prefix;
    EXPECT_EQ(static_cast<int>(prefix), 0);
    EXPECT_EQ(prefix.Bound, 360);
    EXPECT_EQ((++prefix).Value, 1);

    CCirc postfix;
    // The returned value is folded, so the stored 0 comes back as 359 although the counter itself
    // reads 0.
    EXPECT_EQ((postfix++).Value, 359);
    EXPECT_EQ(postfix.Value, 1);
}

TEST(CCirc, CopyIsNormalisedButTheSourceKeepsItsStoredValue)
{
    CCirc stored;
    stored.Value = 7;
    stored.Bound = 5;
    const CCirc copy(stored);
    EXPECT_EQ(copy.Value, 3);
    EXPECT_EQ(stored.Value, 7);

    CCirc assigned;
    assigned = stored;   // assignment copies as it stands
    EXPECT_EQ(assigned.Value, 7);
}

TEST(CCirc, LookingAheadOnACopyLeavesTheTurnUnchanged)
{
    CCirc turn(4, 5);
    CCirc next = turn;
    // The + operator changes next itself, so looking ahead needs the copy; 4 + 1 = 5 folds to 1.
    EXPECT_EQ((next + 1).Value, 1);
    EXPECT_EQ(turn.Value, 4);
}

TEST(CCirc, ArithmeticChangesTheCounterItIsAppliedTo)
{
    CCirc k(2, 5);
    EXPECT_EQ((k + 3).Value, 1);
    EXPECT_EQ(k.Value, 1);
    EXPECT_EQ((k - 2).Value, 3);
    EXPECT_EQ((k * 3).Value, 1);   // 9 folds to 1
    k.Value = 4;
    EXPECT_EQ((k / 3).Value, 1);
    // k is 1 here, from the whole-number division 4 / 3; 1 + 6 = 7 folds to 3.
    EXPECT_EQ((k += 6).Value, 3);
    EXPECT_EQ((k -= 3).Value, 4);
    EXPECT_EQ((k *= 2).Value, 4);   // 8 folds to 4
    EXPECT_EQ((k /= 4).Value, 1);
    EXPECT_EQ((--k).Value, 4);
    EXPECT_EQ((k--).Value, 4);
    EXPECT_EQ(k.Value, 3);
}

TEST(CCirc, ComparisonsReadTheStoredValue)
{
    CCirc low(1, 5), high(3, 5);
    EXPECT_TRUE(low < high);
    EXPECT_TRUE(high > low);
    EXPECT_FALSE(low == high);
    EXPECT_TRUE(high == 3);
    EXPECT_TRUE(high <= 3);
    EXPECT_TRUE(high >= 3);
    CCirc stored;
    stored.Value = 9;   // out of range, and comparing does not fold it
    stored.Bound = 5;
    EXPECT_TRUE(stored == 9);
}

}  // namespace
