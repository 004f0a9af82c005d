// The wave parser on any file, as sndPlaySound reads a wave from a file (the
// recording sink in place of the device): never a read outside the file, and
// a wave accepted lasts no longer than its bytes can at the lowest rate.

#include <cstdint>
#include <cstdlib>

#include "platform/sound.h"
#include "platform/sound_sink.h"
#include "tests/fuzz/fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool installed = [] {
        InstallRecordingSoundSink();
        return true;
    }();
    (void)installed;
    ClearRecordedSounds();

    const std::string path = FuzzFile("sound.wav", std::string_view(reinterpret_cast<const char*>(data), size));
    const int played = sndPlaySound(path.c_str(), SND_SYNC | SND_NODEFAULT);
    const std::vector<TSoundRequest> requests = RecordedSounds();
    if (requests.size() != 1 || requests[0].Played != (played != 0))
        std::abort();
    // One byte a frame at 1000 frames a second is the longest a byte can last.
    if (played && requests[0].DurationMs > size + 1)
        std::abort();
    if (!played && requests[0].DurationMs != 0)
        std::abort();
    return 0;
}
