/*
 * Turns network messages into byte frames and back. A frame starts with the length of its body,
 * high byte first; the body is a version byte, a type byte and the fields of that type.
 * EncodeFrame and DecodeFrame both walk Fields, one with TWriter and one with TReader. DecodeFrame
 * hands out a message only when the frame is whole, has this version, is used up exactly by its
 * fields and passes ValuesInRange; EncodeFrame does not check ranges.
 */
#include "net/frame_codec.h"

#include <type_traits>

#include "board/board_sizes.h"

namespace NetFrame {

namespace {

// One list of the fields of each type, walked by the writer, the reader and
// the counter alike, so the three can never disagree on a layout.
template <class TIo, class TMsg>
bool Fields(TIo& io, TMsg& m)
{
    // The order of the io calls is the byte order on the wire, so moving one changes the format. A
    // type without a case returns false, which DecodeFrame reports as Unknown.
    switch (m.Type) {
    case TNetMessageType::Hello:
        io(m.Seats), io(m.Token), io(m.Game), io(m.Turn);
        return true;
    case TNetMessageType::Welcome:
        io(m.Token), io(m.SeatMask), io(m.Turn);
        return true;
    case TNetMessageType::Refuse:
        io(m.Reason);
        return true;
    case TNetMessageType::Start:
        io(m.Game), io(m.Seed), io(m.Rows), io(m.Columns), io(m.SeatCount), io(m.Level), io(m.SeatMask), io(m.RemoteMask);
        // All four corners are sent whatever SeatCount says, which keeps the message at one fixed
        // length; End does the same with its scores.
        for (auto& corner : m.Corners)
            io(corner[0]), io(corner[1]);
        return true;
    case TNetMessageType::Choice:
        io(m.Turn), io(m.Seat), io(m.Column), io(m.Row);
        return true;
    case TNetMessageType::Move:
        io(m.Turn), io(m.Seat), io(m.Column), io(m.Row), io(m.Digest);
        return true;
    case TNetMessageType::GiveUp:
        io(m.Turn), io(m.Seat), io(m.Bar), io(m.Digest);
        return true;
    case TNetMessageType::Blocked:
        io(m.Turn), io(m.Seat);
        return true;
    case TNetMessageType::End:
        io(m.Turn), io(m.SeatCount);
        for (auto& score : m.Scores)
            io(score);
        return true;
    case TNetMessageType::Heartbeat:
        return true;
    }
    return false;
}

// Goes through the unsigned type of the same width, so a negative value is not widened with sign
// bits: a 16-bit -1 becomes 0xffff.
template <class T>
uint64_t Unsigned(T value)
{
    if constexpr (std::is_enum_v<T>)
        return static_cast<uint64_t>(value);
    else
        return static_cast<uint64_t>(static_cast<std::make_unsigned_t<T>>(value));
}

struct TWriter {
    std::string& Out;
    template <class T>
    void operator()(const T& field)
    {
        const uint64_t value = Unsigned(field);
        // Highest byte first: for a 16-bit 0x1234 the shifts 8 and 0 write 0x12, then 0x34.
        for (int shift = 8 * int(sizeof(T) - 1); shift >= 0; shift -= 8)
            Out.push_back(static_cast<char>((value >> shift) & 0xff));
    }
};

struct TReader {
    std::string_view In;
    std::size_t At = 0;
    bool Short = false;
    template <class T>
    void operator()(T& field)
    {
        // At never passes the end, so the subtraction cannot wrap. A field that does not fit keeps
        // its value and sets Short, which is never cleared, so the message is rejected even if a
        // smaller field after it can still be read.
        if (In.size() - At < sizeof(T)) {
            Short = true;
            return;
        }
        uint64_t value = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            value = value << 8 | static_cast<uint8_t>(In[At++]);
        if constexpr (std::is_enum_v<T>)
            field = static_cast<T>(value);
        else
            field = static_cast<T>(static_cast<std::make_unsigned_t<T>>(value));
    }
};

bool IsSeat(int seat) { return seat >= 1 && seat <= 4; }

bool IsCell(int column, int row) { return column >= 1 && column <= MaxColumns && row >= 1 && row <= MaxRows; }

bool IsBoardSize(int rows, int columns)
{
    for (const TBoardSize& size : BoardSizes)
        if (size.Rows == rows && size.Columns == columns)
            return true;
    return false;
}

}  // namespace

bool ValuesInRange(const TNetMessage& m)
{
    switch (m.Type) {
    case TNetMessageType::Hello:
        return m.Seats >= 1 && m.Seats <= 3;
    case TNetMessageType::Welcome:
        return m.Token != 0 && m.SeatMask != 0 && m.SeatMask <= 0xf;
    case TNetMessageType::Refuse:
        return m.Reason == TNetRefusal::Full || m.Reason == TNetRefusal::Version ||
               m.Reason == TNetRefusal::UnknownToken;
    case TNetMessageType::Start: {
        if (!IsBoardSize(m.Rows, m.Columns) || (m.SeatCount != 2 && m.SeatCount != 4) || m.Level < 1 || m.Level > 3)
            return false;
        // One bit for each seat in the game: 2 seats give 3, 4 seats give 15. RemoteMask must lie
        // within these bits and SeatMask within RemoteMask, so with 2 seats a RemoteMask of 4 is
        // refused.
        const int seats = (1 << m.SeatCount) - 1;
        if ((m.RemoteMask & ~seats) || (m.SeatMask & ~m.RemoteMask))
            return false;
        for (int i = 0; i < 4; ++i) {
            const int column = m.Corners[i][0], row = m.Corners[i][1];
            const bool inGame = i < m.SeatCount;
            // A seat in the game needs a corner on the board being started; an unused one must
            // hold zeros.
            if (inGame ? (column < 1 || column > m.Columns || row < 1 || row > m.Rows) : (column || row))
                return false;
        }
        return true;
    }
    case TNetMessageType::Choice:
    case TNetMessageType::Move:
        // These messages carry no board size, so the cell is held only against the largest board,
        // not the one in play.
        return IsSeat(m.Seat) && IsCell(m.Column, m.Row);
    case TNetMessageType::GiveUp:
        return IsSeat(m.Seat) && m.Bar <= 1;
    case TNetMessageType::Blocked:
        return IsSeat(m.Seat);
    case TNetMessageType::End:
        if (m.SeatCount != 2 && m.SeatCount != 4)
            return false;
        for (int i = 0; i < 4; ++i)
            if (m.Scores[i] < 0 || (i >= m.SeatCount && m.Scores[i] != 0))
                return false;
        return true;
    case TNetMessageType::Heartbeat:
        return true;
    }
    return false;
}

TDecoded DecodeFrame(std::string_view buffer)
{
    TDecoded decoded;
    if (buffer.size() < HeaderSize)
        return decoded;
    const std::size_t body = std::size_t(uint8_t(buffer[0])) << 8 | uint8_t(buffer[1]);
    // The length is judged before waiting for the body, so an impossible one is reported at once.
    // When bytes are merely lacking, decoded goes back as it was constructed.
    if (body > MaxFrameBody) {
        decoded.Result = TDecode::Oversized;
        return decoded;
    }
    if (body < 2) {
        // Not even a version and a type: no frame of any version is that short.
        decoded.Result = TDecode::Malformed;
        return decoded;
    }
    if (buffer.size() < HeaderSize + body)
        return decoded;
    decoded.PeerVersion = uint8_t(buffer[2]);
    const auto type = static_cast<TNetMessageType>(uint8_t(buffer[3]));
    // Compared before the type or fields are interpreted, since another version may define them
    // differently. PeerVersion is already filled in for the caller.
    if (decoded.PeerVersion != Version) {
        decoded.Result = TDecode::OtherVersion;
        return decoded;
    }

    TNetMessage message;
    message.Type = type;
    // The view ends with this frame, so bytes of a following one are not read. The check for a
    // body under 2 keeps body - 2 from wrapping.
    TReader reader{buffer.substr(HeaderSize + 2, body - 2)};
    if (!Fields(reader, message)) {
        decoded.Result = TDecode::Unknown;
        return decoded;
    }
    // Missing and surplus bytes are both refused: a Heartbeat has no fields, so a body of 3 leaves
    // one byte unread and is Malformed.
    if (reader.Short || reader.At != reader.In.size() || !ValuesInRange(message)) {
        decoded.Result = TDecode::Malformed;
        return decoded;
    }
    decoded.Result = TDecode::Complete;
    decoded.Message = message;
    // Set only for a complete frame, and covers its header and body, so it is the distance to the
    // next frame in the buffer.
    decoded.Consumed = HeaderSize + body;
    return decoded;
}

std::string EncodeFrame(const TNetMessage& message)
{
    // The header is reserved first and filled in last, because the body length is known only once
    // the fields are written. A Heartbeat has a body of 2.
    std::string frame(HeaderSize, '\0');
    frame.push_back(static_cast<char>(Version));
    frame.push_back(static_cast<char>(message.Type));
    TWriter writer{frame};
    Fields(writer, message);
    const std::size_t body = frame.size() - HeaderSize;
    frame[0] = static_cast<char>(body >> 8);
    frame[1] = static_cast<char>(body & 0xff);
    return frame;
}

}  // namespace NetFrame
