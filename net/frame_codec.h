#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "net/net_message.h"

// The frames of the network game on the wire:
//   length (2 bytes, big-endian: the bytes that follow), version (1), type (1), payload
// Every field is big-endian and every payload has one fixed length per type,
// so a frame is either exactly right or refused. MaxFrameBody bounds what a
// peer can make us buffer before a frame is judged.
namespace NetFrame {

constexpr uint8_t Version = 1;
constexpr std::size_t HeaderSize = 2;
constexpr std::size_t MaxFrameBody = 64;

enum class TDecode {
    Complete,    // Message holds the first frame; Consumed bytes belong to it
    NeedMore,    // the buffer holds the start of a frame that may still come right
    Oversized,   // the length field is over MaxFrameBody
    OtherVersion,// a frame of another protocol version: Message.Type holds its type byte when known
    Unknown,     // a type this version does not have
    Malformed,   // the payload's length or a value is wrong for its type
};

struct TDecoded {
    TDecode Result = TDecode::NeedMore;
    TNetMessage Message;
    std::size_t Consumed = 0;
    uint8_t PeerVersion = 0;   // the version byte read, when a header was complete
};

// Reads the first frame of buffer. Pure: no state, no allocation beyond the result.
TDecoded DecodeFrame(std::string_view buffer);

// The bytes of one frame. A message whose values the decoder would refuse is
// still written as it stands; the sender is the one that knows its values are right.
std::string EncodeFrame(const TNetMessage& message);

// Whether a decoded message's values are in range for its type; the decoder
// uses it, and so do tests that build messages by hand.
bool ValuesInRange(const TNetMessage& message);

}  // namespace NetFrame
