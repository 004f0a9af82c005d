/*
 * Cuts one complete frame off the front; any other result leaves the bytes.
 */
#include "net/frame_stream.h"

NetFrame::TDecoded TFrameStream::Next()
{
    NetFrame::TDecoded decoded = NetFrame::DecodeFrame(Buffer);
    if (decoded.Result == NetFrame::TDecode::Complete)
        Buffer.erase(0, decoded.Consumed);
    return decoded;
}
