// Which stamp the screen showed when a click or key was made, from the
// toolkit's timestamp on the frame clock.

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/screen_flush.h"
#include "platform/screen_stamp.h"

namespace {

long long FakeNow = 0;
long long FakeClock() { return FakeNow; }

class ScreenStamp : public ::testing::Test {
protected:
    void SetUp() override
    {
        PreviousClock = SetFrameClock(&FakeClock);
        PreviousTrust = TrustInputTimestamps(true);
    }
    void TearDown() override
    {
        TrustInputTimestamps(PreviousTrust);
        SetFrameClock(PreviousClock);
    }
    // Stamps 1, 2, 3 put on screen 100 ms apart from start; 4 drawn after
    // them, not yet flushed; the clock stands 50 ms after the last flush.
    void ShowThreeFrom(long long start)
    {
        for (std::uint32_t stamp = 1; stamp <= 3; ++stamp) {
            FakeNow = start + 100 * (stamp - 1);
            StampDrawing(stamp);
            NoteStampShown(FakeNow);
        }
        StampDrawing(4);
        FakeNow = start + 250;
    }
    TFrameClock PreviousClock = nullptr;
    bool PreviousTrust = false;
};

}  // namespace

TEST_F(ScreenStamp, InputGetsTheStampOfTheLastFlushBeforeItWasMade)
{
    constexpr long long Start = 5'000'000;
    struct Case {
        long long madeAt;
        std::uint32_t seen;
    };
    const Case cases[] = {
        {Start + 50, 1},   {Start + 100, 2},  {Start + 199, 2}, {Start + 200, 3}, {Start + 250, 3},
        {Start + 280, 3},      // a server clock a little ahead: made now
        {Start + 1000, 3},     // far ahead: no moment of ours, made now
        {Start - 90'000, 3},   // more than a minute old: the same
    };
    for (const Case& c : cases) {
        ShowThreeFrom(Start);
        const TInputMoment made(static_cast<unsigned long long>(c.madeAt));
        EXPECT_EQ(StampSeenAtInput(), c.seen) << c.madeAt - Start;
    }
}

TEST_F(ScreenStamp, TheServersThirtyTwoBitMillisecondsAreReadAcrossTheirWrap)
{
    // The clock has just passed 2^32 ms; the input's 32-bit time has not.
    constexpr long long Start = (1LL << 32) - 150;
    ShowThreeFrom(Start);
    const TInputMoment made(static_cast<std::uint32_t>(Start + 120));
    EXPECT_EQ(StampSeenAtInput(), 2u);
}

TEST_F(ScreenStamp, OutsideInputOrWithoutTrustedTimestampsTheAnswerIsWhatIsDrawnOrLastShown)
{
    ShowThreeFrom(7'000'000);
    EXPECT_EQ(StampSeenAtInput(), 4u) << "a posted message: what the program drew last";
    {
        const TInputMoment made(7'000'050);
        EXPECT_EQ(StampSeenAtInput(), 1u);
        const TInputMoment posted;   // a message delivered inside that input's handler
        EXPECT_EQ(StampSeenAtInput(), 4u);
    }
    TrustInputTimestamps(false);
    const TInputMoment made(7'000'050);
    EXPECT_EQ(StampSeenAtInput(), 3u) << "made when handled: the last flush before now";
}
