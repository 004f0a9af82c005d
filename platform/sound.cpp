#include "platform/sound.h"

#include <optional>
#include <string>
#include <utility>

#include "platform/pause_hook.h"
#include "platform/regular_file.h"
#include "platform/resources.h"
#include "platform/sound_device.h"
#include "platform/sound_sink.h"
#include "platform/wave_parser.h"

namespace {

// The image a request points at: the caller's memory, or a file read in.
struct TImage {
    const std::uint8_t* Memory = nullptr;
    std::string FromFile;   // kept where the read put it: a large wave is not copied again
    std::size_t Known = 0;
    std::string Name;

    // Taken at the moment of use: a moved image has moved its file bytes too.
    const std::uint8_t* Bytes() const
    {
        if (Memory)
            return Memory;
        return FromFile.empty() ? nullptr : reinterpret_cast<const std::uint8_t*>(FromFile.data());
    }
};

TImage ImageOf(const void* sound, unsigned flags)
{
    TImage image;
    if (flags & SND_MEMORY) {
        image.Memory = static_cast<const std::uint8_t*>(sound);
        if (const char* name = ResourceNameOf(sound, &image.Known))
            image.Name = name;
        return image;
    }
    image.Name = static_cast<const char*>(sound);
    // One byte more than the largest wave tells a file that is too large.
    if (ReadRegularFile(image.Name.c_str(), std::size_t{MaxWaveSize} + 9, image.FromFile) != TReadResult::Read ||
        image.FromFile.size() > std::size_t{MaxWaveSize} + 8)
        image.FromFile.clear();
    image.Known = image.FromFile.size();
    return image;
}

std::function<void(const TSoundCall&)>& CallHook()
{
    static std::function<void(const TSoundCall&)> hook;
    return hook;
}

int Play(const void* sound, unsigned flags, const TImage& image)
{
    std::optional<TWave> wave;
    if (sound && image.Bytes())
        wave = ParseWave(image.Bytes(), image.Known);
    if (IsRecordingSoundSinkInstalled())
        return PlayOnRecordingSink(sound, flags, image.Name, wave);
    TSoundDevice& device = TSoundDevice::Instance();
    if (!sound) {
        device.Stop();
        return 1;
    }
    return wave ? device.Play(*wave, flags) : 0;
}

}  // namespace

int sndPlaySound(const void* sound, unsigned flags)
{
    TSoundCall call;
    call.Called = std::chrono::steady_clock::now();
    TImage image;
    if (sound)
        image = ImageOf(sound, flags);
    // A synchronous sound holds the thread: what was drawn before it is seen
    // while it plays.
    if (sound && !(flags & SND_ASYNC))
        BeforePause();
    call.Result = Play(sound, flags, image);
    call.Returned = std::chrono::steady_clock::now();
    // Runs after Returned is taken, so the hook's own time is not counted; Name can be moved
    // because Play is done with it.
    if (CallHook()) {
        call.Name = std::move(image.Name);
        call.Flags = flags;
        CallHook()(call);
    }
    return call.Result;
}

bool IsSoundPlaying()
{
    if (IsRecordingSoundSinkInstalled())
        return IsRecordingSinkPlaying();
    return TSoundDevice::Instance().IsPlaying();
}

void CloseSoundDevice() { TSoundDevice::Instance().Close(); }

void PrepareSoundDevice()
{
    if (!IsRecordingSoundSinkInstalled())
        TSoundDevice::Instance().Prepare();
}

void SetSoundCallHook(std::function<void(const TSoundCall&)> hook) { CallHook() = std::move(hook); }
