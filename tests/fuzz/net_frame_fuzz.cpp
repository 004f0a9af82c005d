// The network frame decoder on any bytes, read as a stream the way a
// connection reads it, and the invitation link parser on the same bytes. A
// frame the decoder accepts is exactly the frame the encoder writes for its
// message (one way to say each message), has values in range, and never
// reaches past the bytes given; a refusal consumes nothing. A link accepted
// reads back the same from its own formatting.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "net/frame_codec.h"
#include "net/invitation.h"

namespace {

void Check(bool holds)
{
    if (!holds)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    std::string_view rest = bytes;
    // Each Complete frame consumes at least a header, so this ends.
    for (;;) {
        const NetFrame::TDecoded decoded = NetFrame::DecodeFrame(rest);
        if (decoded.Result != NetFrame::TDecode::Complete) {
            Check(decoded.Consumed == 0);
            if (decoded.Result == NetFrame::TDecode::NeedMore) {
                // Only a frame of allowed length that has not all arrived waits.
                const std::size_t body = rest.size() >= 2 ? (uint8_t(rest[0]) << 8 | uint8_t(rest[1])) : 0;
                Check(rest.size() < NetFrame::HeaderSize ||
                      (body <= NetFrame::MaxFrameBody && rest.size() < NetFrame::HeaderSize + body));
            }
            break;
        }
        Check(decoded.Consumed >= NetFrame::HeaderSize + 2 && decoded.Consumed <= rest.size());
        Check(decoded.Consumed <= NetFrame::HeaderSize + NetFrame::MaxFrameBody);
        Check(NetFrame::ValuesInRange(decoded.Message));
        Check(NetFrame::EncodeFrame(decoded.Message) == rest.substr(0, decoded.Consumed));
        rest.remove_prefix(decoded.Consumed);
    }

    TInvitation invitation;
    if (ParseInvitation(bytes, invitation)) {
        TInvitation again;
        Check(ParseInvitation(FormatInvitation(invitation), again));
        Check(again.Host == invitation.Host && again.Port == invitation.Port && again.Secret == invitation.Secret);
        Check(invitation.Port != 0 && !invitation.Host.empty());
    }
    return 0;
}
