/*
 * Checks the frame codec in both directions: messages are encoded and read back, and hand-made or
 * altered bytes must be refused with the right result. One list of sample messages, one per type,
 * feeds nearly all the tests, and some of them pick messages from it by position, so its order
 * matters. Decoding tells apart a frame that is still incomplete from one that is wrong, and
 * reports how many bytes it used so that a stream can be walked frame by frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "net/frame_codec.h"

namespace {

using NetFrame::DecodeFrame;
using NetFrame::EncodeFrame;
using NetFrame::TDecode;

TNetMessage Make(TNetMessageType type)
{
    TNetMessage m;
    m.Type = type;
    return m;
}

// One message of every type, with values at the edges of what the type allows.
std::vector<TNetMessage> EveryType()
{
    std::vector<TNetMessage> all;
    TNetMessage m = Make(TNetMessageType::Hello);
    m.Seats = 3, m.Token = 0xfedcba9876543210u, m.Turn = 0xffffffffu;
    all.push_back(m);
    // Starting again from Make keeps the fields of the previous message out of this one; a
    // leftover in a field that the frame does not carry would break the comparison after decoding.
    m = Make(TNetMessageType::Welcome);
    m.Token = 1, m.SeatMask = 0b1010, m.Turn = 7;
    all.push_back(m);
    m = Make(TNetMessageType::Refuse);
    m.Reason = TNetRefusal::UnknownToken;
    all.push_back(m);
    m = Make(TNetMessageType::Start);
    m.Game = 65535, m.Seed = 0xdeadbeef, m.Rows = 15, m.Columns = 19, m.SeatCount = 4, m.Level = 3, m.SeatMask = 0b0100,
    m.RemoteMask = 0b0110;
    // Column first, then row: {19, 15} is the far corner of the 15-row, 19-column board set above.
    const uint8_t corners[4][2] = {{1, 1}, {19, 15}, {19, 1}, {1, 15}};
    for (int i = 0; i < 4; ++i)
        m.Corners[i][0] = corners[i][0], m.Corners[i][1] = corners[i][1];
    all.push_back(m);
    m = Make(TNetMessageType::Choice);
    m.Turn = 12, m.Seat = 4, m.Column = 19, m.Row = 15;
    all.push_back(m);
    m = Make(TNetMessageType::Move);
    m.Turn = 13, m.Seat = 1, m.Column = 1, m.Row = 1, m.Digest = 0x8000000000000001u;
    all.push_back(m);
    m = Make(TNetMessageType::GiveUp);
    m.Turn = 14, m.Seat = 2, m.Bar = 1, m.Digest = 5;
    all.push_back(m);
    m = Make(TNetMessageType::Blocked);
    m.Turn = 14, m.Seat = 3;
    all.push_back(m);
    m = Make(TNetMessageType::End);
    // Only the first two scores are set, to match SeatCount; a score for a seat beyond the count
    // makes the frame malformed.
    m.Turn = 99, m.SeatCount = 2, m.Scores[0] = 32767, m.Scores[1] = 0;
    all.push_back(m);
    all.push_back(Make(TNetMessageType::Heartbeat));
    return all;
}

TEST(FrameCodec, EveryTypeReadsBackAsWrittenAndOnlyWhenWhole)
{
    for (const TNetMessage& m : EveryType()) {
        const std::string frame = EncodeFrame(m);
        ASSERT_LE(frame.size(), NetFrame::HeaderSize + NetFrame::MaxFrameBody);
        const auto decoded = DecodeFrame(frame);
        ASSERT_EQ(decoded.Result, TDecode::Complete) << int(m.Type);
        EXPECT_EQ(decoded.Consumed, frame.size());
        EXPECT_EQ(decoded.Message, m) << int(m.Type);
        // Each proper prefix, the empty one included, must ask for more bytes and not be taken for
        // a fault, since a stream may deliver a frame in pieces.
        for (std::size_t cut = 0; cut < frame.size(); ++cut)
            EXPECT_EQ(DecodeFrame(std::string_view(frame).substr(0, cut)).Result, TDecode::NeedMore)
                << int(m.Type) << " cut at " << cut;
    }
}

TEST(FrameCodec, FramesBackToBackAreReadOneAtATime)
{
    const auto all = EveryType();
    std::string stream;
    for (const TNetMessage& m : all)
        stream += EncodeFrame(m);
    // A view into stream, which must therefore stay unchanged while the loop reads.
    std::string_view rest = stream;
    for (const TNetMessage& m : all) {
        const auto decoded = DecodeFrame(rest);
        ASSERT_EQ(decoded.Result, TDecode::Complete);
        EXPECT_EQ(decoded.Message, m);
        rest.remove_prefix(decoded.Consumed);
    }
    EXPECT_TRUE(rest.empty());
}

// The layout of a move is what another build of the game reads: changing it
// means a new protocol version.
TEST(FrameCodec, AMoveHasItsFixedLayout)
{
    TNetMessage m = Make(TNetMessageType::Move);
    m.Turn = 0x01020304, m.Seat = 2, m.Column = 7, m.Row = 5, m.Digest = 0x1122334455667788u;
    // The length is given explicitly because the first byte is zero and would otherwise end the
    // string. Numbers go high byte first; the leading 0x0011 is 17, the bytes after the length
    // field itself: version, type, turn (4), seat, column, row and digest (8), so 19 in all.
    EXPECT_EQ(EncodeFrame(m), std::string("\x00\x11\x01\x06\x01\x02\x03\x04\x02\x07\x05"
                                          "\x11\x22\x33\x44\x55\x66\x77\x88", 19));
}

TEST(FrameCodec, RefusesFramesThatAreWrong)
{
    // Index 5 is the Move. In its frame the version is at offset 2, the seat at 8, the column at 9
    // and the row at 10.
    const std::string move = EncodeFrame(EveryType()[5]);
    auto with = [](std::string frame, std::size_t at, char value) {
        frame[at] = value;
        return frame;
    };
    struct TCase {
        const char* What;
        std::string Bytes;
        TDecode Expected;
    };
    // An oversized length is refused from the header alone, before its body arrives. The short and
    // long moves also have their length byte changed, 17 to 16 or 18, so that each is whole by its
    // own count; with the old length the short one would merely ask for more.
    const TCase cases[] = {
        {"length over the bound", std::string("\x00\x41\x01\x0a", 4), TDecode::Oversized},
        {"largest length", std::string("\xff\xff", 2), TDecode::Oversized},
        {"no room for version and type", std::string("\x00\x01\x01", 3), TDecode::Malformed},
        {"empty body", std::string("\x00\x00", 2), TDecode::Malformed},
        {"another version", with(move, 2, 2), TDecode::OtherVersion},
        {"type zero", std::string("\x00\x02\x01\x00", 4), TDecode::Unknown},
        {"type past the last", std::string("\x00\x02\x01\x0b", 4), TDecode::Unknown},
        {"heartbeat with a payload", std::string("\x00\x03\x01\x0a\x00", 5), TDecode::Malformed},
        {"move one byte short", with(move.substr(0, move.size() - 1), 1, char(move[1] - 1)), TDecode::Malformed},
        {"move one byte long", with(move + '\0', 1, char(move[1] + 1)), TDecode::Malformed},
        {"seat 0", with(move, 8, 0), TDecode::Malformed},
        {"seat 5", with(move, 8, 5), TDecode::Malformed},
        {"column 0", with(move, 9, 0), TDecode::Malformed},
        {"column 20", with(move, 9, 20), TDecode::Malformed},
        {"row 16", with(move, 10, 16), TDecode::Malformed},
    };
    for (const TCase& c : cases) {
        const auto decoded = DecodeFrame(c.Bytes);
        EXPECT_EQ(decoded.Result, c.Expected) << c.What;
        // A refused frame consumes nothing, so a caller cannot step past it by the count.
        EXPECT_EQ(decoded.Consumed, 0u) << c.What;
    }
}

TEST(FrameCodec, RefusesValuesOutsideTheirType)
{
    const auto all = EveryType();
    // Takes the message by value, so each change starts from the valid sample. The encoder has to
    // write the bad value out as it is for the decoder to be the one that refuses it.
    auto refused = [](TNetMessage m, auto change) {
        change(m);
        return DecodeFrame(EncodeFrame(m)).Result == TDecode::Malformed;
    };
    const TNetMessage hello = all[0], welcome = all[1], refuse = all[2], start = all[3], giveUp = all[6],
                      end = all[8];
    EXPECT_TRUE(refused(hello, [](auto& m) { m.Seats = 0; }));
    EXPECT_TRUE(refused(hello, [](auto& m) { m.Seats = 4; }));
    EXPECT_TRUE(refused(welcome, [](auto& m) { m.Token = 0; }));
    EXPECT_TRUE(refused(welcome, [](auto& m) { m.SeatMask = 0x10; }));
    EXPECT_TRUE(refused(refuse, [](auto& m) { m.Reason = TNetRefusal(9); }));
    EXPECT_TRUE(refused(start, [](auto& m) { m.Rows = 6; }));               // no such board
    EXPECT_TRUE(refused(start, [](auto& m) { m.SeatCount = 3; }));
    EXPECT_TRUE(refused(start, [](auto& m) { m.Level = 0; }));
    EXPECT_TRUE(refused(start, [](auto& m) { m.SeatMask = 0b0001; }));      // a guest seat not remote
    EXPECT_TRUE(refused(start, [](auto& m) { m.Corners[1][0] = 20; }));     // off the board
    EXPECT_TRUE(refused(start, [](auto& m) { m.SeatCount = 2; }));          // corners of seats 3 and 4 set
    EXPECT_TRUE(refused(giveUp, [](auto& m) { m.Bar = 2; }));
    EXPECT_TRUE(refused(end, [](auto& m) { m.Scores[2] = 1; }));            // a seat that did not play
    EXPECT_TRUE(refused(end, [](auto& m) { m.Scores[0] = -1; }));
    // The unchanged samples must pass the range check, which ties the refusals above to the
    // changes made.
    for (const TNetMessage& m : all)
        EXPECT_TRUE(NetFrame::ValuesInRange(m)) << int(m.Type);
}

}  // namespace
