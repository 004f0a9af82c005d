// The wave parser on any bytes: nothing outside the image is read, and what
// it accepts is a wave the device can play (its samples inside the image,
// whole frames, a format the game plays). The same bytes as a file through
// sndPlaySound (the recording sink in place of the device) are judged alike.

#include <cstdint>
#include <cstdlib>

#include "platform/sound.h"
#include "platform/sound_sink.h"
#include "platform/wave_parser.h"
#include "tests/fuzz/fuzz_folder.h"

namespace {

void Check(bool holds)
{
    if (!holds)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool installed = [] {
        InstallRecordingSoundSink();
        return true;
    }();
    (void)installed;

    // A known size of 0 would mean "trust the header": an empty file is no wave.
    const std::optional<TWave> wave = size ? ParseWave(data, size) : std::nullopt;
    if (wave) {
        Check(wave->Channels == 1 || wave->Channels == 2);
        Check(wave->Bits == 8 || wave->Bits == 16);
        Check(wave->Rate >= 1000 && wave->Rate <= 384000);
        Check(wave->Samples >= data + 12 && wave->Bytes <= size &&
              wave->Samples + wave->Bytes <= data + size);
        Check(wave->Bytes % (wave->Channels * wave->Bits / 8u) == 0);
        // One byte a frame at 1000 frames a second is the longest a byte can last.
        Check(wave->DurationMs() <= size + 1);
    }

    ClearRecordedSounds();
    const std::string path = FuzzFile("sound.wav", std::string_view(reinterpret_cast<const char*>(data), size));
    const int played = sndPlaySound(path.c_str(), SND_SYNC | SND_NODEFAULT);
    const std::vector<TSoundRequest> requests = RecordedSounds();
    Check(requests.size() == 1 && requests[0].Played == (played != 0));
    Check((played != 0) == (size > 0 && wave.has_value()));
    Check(requests[0].DurationMs == (played ? wave->DurationMs() : 0u));
    return 0;
}
