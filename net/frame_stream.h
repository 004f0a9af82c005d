#pragma once

#include <string>
#include <string_view>

#include "net/frame_codec.h"

// The bytes a connection has received and not yet read as frames.
class TFrameStream {
public:
    void Append(std::string_view bytes) { Buffer += bytes; }
    // The next frame, or NeedMore, or why the stream can never be read on
    // (then the connection is to be closed; the stream stays as it is).
    NetFrame::TDecoded Next();
    void Clear() { Buffer.clear(); }

private:
    std::string Buffer;
};
