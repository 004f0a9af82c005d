// What a player reads for each fault and wait of network play, in each language.

#include "app/net_event_text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/text_table.h"
#include "net/net_events.h"
#include "net/net_message.h"

namespace {

// The faults a player must be told of, each with a detail that matters.
struct TFault {
    int Event;
    // What it means depends on the event: a TNetRefusal value for NetRefused, a mask of seats for
    // the two guest events.
    std::intptr_t Detail;
};
const TFault Faults[] = {
    {NetWrongSecret, 0},
    {NetUnreachable, 0},
    {NetHostGone, 0},
    {NetVersionMismatch, 3},
    {NetDigestMismatch, 17},
    {NetReconnecting, 0},
    {NetRefused, static_cast<std::intptr_t>(TNetRefusal::Full)},
    {NetRefused, static_cast<std::intptr_t>(TNetRefusal::UnknownToken)},
    {NetGuestWaiting, 0b0010},
    {NetGuestGaveUp, 0b0010},
};

// Runs each test once per language, with the language number as parameter, on the real language
// files.
class NetEventText : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        // The text table is shared by the whole process, so it is emptied before and after each
        // test. If loading fails, the test body is not run.
        TextTable::Clear();
        ASSERT_TRUE(TextTable::LoadFile(std::string(QUORVANE_LANG_DIR "/") + TextTable::FileName(GetParam())));
    }
    void TearDown() override { TextTable::Clear(); }
};

TEST_P(NetEventText, EveryFaultHasAMessageOfItsOwn)
{
    std::set<std::string> seen;
    for (const TFault& fault : Faults) {
        const std::string message = NetEventMessage(fault.Event, fault.Detail);
        // Counts bytes, not characters; it rules out an empty or stub text.
        EXPECT_GT(message.size(), 10u) << "event " << fault.Event << " detail " << fault.Detail;
        // The insertion reports false when an equal message is already in the set.
        EXPECT_TRUE(seen.insert(message).second) << "event " << fault.Event << " says what another says: " << message;
    }
    // A refusal for another version reads as the version mismatch itself.
    EXPECT_EQ(NetEventMessage(NetRefused, static_cast<std::intptr_t>(TNetRefusal::Version)),
              NetEventMessage(NetVersionMismatch, 0));
}

TEST_P(NetEventText, SeatEventsNameEachSeatOfTheMaskOnALineOfItsOwn)
{
    // Bit 2 is the third seat, whose name is entry 50 + 2 = 52.
    const std::string one = NetEventMessage(NetGuestGaveUp, 0b0100);
    EXPECT_TRUE(one.starts_with(TextTable::Text(52))) << one;   // gold
    EXPECT_EQ(one.find('\n'), std::string::npos) << one;

    // Bits 1 and 3 give entries 51 and 53, the lower seat first.
    const std::string two = NetEventMessage(NetGuestWaiting, 0b1010);
    const std::size_t lineBreak = two.find('\n');
    // Asserted because without a line break the position plus one would wrap round to 0.
    ASSERT_NE(lineBreak, std::string::npos) << two;
    EXPECT_TRUE(two.substr(0, lineBreak).starts_with(TextTable::Text(51))) << two;   // purple
    EXPECT_TRUE(two.substr(lineBreak + 1).starts_with(TextTable::Text(53))) << two;  // silver
}

TEST_P(NetEventText, EventsThatAreNoFaultSayNothing)
{
    for (int event : {NetGuestJoined, NetSeatsTaken, NetGuestBack, NetJoined, NetBack, NetGameOver})
        EXPECT_EQ(NetEventMessage(event, 1), "") << "event " << event;
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, NetEventText, ::testing::Values(1, 2, 3));

}  // namespace
