#include "platform/sound.h"

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <iterator>
#include <mutex>
#include <optional>
#include <thread>

#include <SDL.h>

#include "platform/regular_file.h"
#include "platform/resources.h"
#include "platform/pause_hook.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// --- the wave image ---

// A RIFF WAVE image larger than this is not one of ours: refuse it rather than
// trust a header that would have us read far beyond the caller's data.
constexpr std::uint32_t MaxWaveSize = 64u << 20;

struct TWave {
    std::uint16_t Channels = 0;
    std::uint32_t Rate = 0;
    std::uint16_t Bits = 0;
    const std::uint8_t* Samples = nullptr;
    std::uint32_t Bytes = 0;  // whole frames only

    unsigned DurationMs() const
    {
        std::uint64_t frames = Bytes / (Channels * (Bits / 8u));
        return static_cast<unsigned>((frames * 1000 + Rate - 1) / Rate);
    }
};

std::uint32_t Le32(const std::uint8_t* p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint16_t Le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// Compares byte by byte and stops at the first difference, so that a short
// text passed by mistake is never read past its end.
bool TagIs(const std::uint8_t* p, const char* tag)
{
    for (int i = 0; i < 4; ++i)
        if (p[i] != static_cast<std::uint8_t>(tag[i]))
            return false;
    return true;
}

// Reads the RIFF header and its chunks. known is the real size of the image
// when it is known (a resource or a file), 0 when only the header tells it.
std::optional<TWave> ParseWave(const std::uint8_t* image, std::size_t known)
{
    if (!image || (known && known < 12) || !TagIs(image, "RIFF"))
        return std::nullopt;
    std::uint32_t riffSize = Le32(image + 4);
    if (riffSize < 4 || riffSize > MaxWaveSize || !TagIs(image + 8, "WAVE"))
        return std::nullopt;
    std::size_t end = std::size_t{riffSize} + 8;
    if (known && end > known)
        return std::nullopt;

    TWave wave;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= end) {
        const std::uint8_t* chunk = image + at;
        std::uint32_t size = Le32(chunk + 4);
        if (size > end - at - 8)
            return std::nullopt;
        const std::uint8_t* body = chunk + 8;
        if (TagIs(chunk, "fmt ")) {
            if (haveFormat || size < 16)
                return std::nullopt;
            std::uint16_t format = Le16(body);
            wave.Channels = Le16(body + 2);
            wave.Rate = Le32(body + 4);
            std::uint32_t byteRate = Le32(body + 8);
            std::uint16_t blockAlign = Le16(body + 12);
            wave.Bits = Le16(body + 14);
            bool pcm = format == 1 && (wave.Bits == 8 || wave.Bits == 16) &&
                       (wave.Channels == 1 || wave.Channels == 2) && wave.Rate >= 1000 && wave.Rate <= 384000 &&
                       blockAlign == wave.Channels * wave.Bits / 8 && byteRate == wave.Rate * blockAlign;
            if (!pcm)
                return std::nullopt;
            haveFormat = true;
        } else if (TagIs(chunk, "data")) {
            if (!haveFormat)
                return std::nullopt;
            std::uint32_t frame = wave.Channels * wave.Bits / 8u;
            wave.Samples = body;
            wave.Bytes = size / frame * frame;
            return wave;
        }
        at += 8 + std::size_t{size} + (size & 1);  // chunks are padded to an even size
    }
    return std::nullopt;
}

// The image a request points at: the caller's memory, or a file read in.
struct TImage {
    const std::uint8_t* Bytes = nullptr;
    std::size_t Known = 0;
    std::vector<std::uint8_t> FromFile;
    std::string Name;
};

TImage ImageOf(const void* sound, unsigned flags)
{
    TImage image;
    if (flags & SND_MEMORY) {
        image.Bytes = static_cast<const std::uint8_t*>(sound);
        if (const char* name = ResourceNameOf(sound, &image.Known))
            image.Name = name;
        return image;
    }
    image.Name = static_cast<const char*>(sound);
    // One byte more than the largest wave tells a file that is too large.
    std::string bytes;
    if (ReadRegularFile(image.Name.c_str(), std::size_t{MaxWaveSize} + 9, bytes) == TReadResult::Read &&
        !bytes.empty() && bytes.size() <= std::size_t{MaxWaveSize} + 8) {
        image.FromFile.assign(bytes.begin(), bytes.end());
        image.Bytes = image.FromFile.data();
        image.Known = image.FromFile.size();
    }
    return image;
}

// --- the recording sink ---

struct TSink {
    std::mutex Lock;
    bool Installed = false;
    bool Waits = false;
    std::vector<TSoundRequest> Requests;
    Clock::duration Offset{};          // simulated time added to the real clock
    Clock::time_point PlayingUntil{};  // end of the simulated sound

    Clock::time_point Now() const { return Clock::now() + Offset; }
};

TSink& Sink()
{
    static TSink sink;
    return sink;
}

int PlayOnSink(const void* sound, unsigned flags, const TImage& image, const std::optional<TWave>& wave)
{
    TSink& sink = Sink();
    std::unique_lock lock(sink.Lock);
    TSoundRequest request{sound, image.Name, flags, false, wave ? wave->DurationMs() : 0};
    if (!sound) {
        sink.PlayingUntil = {};
        request.Played = true;
    } else if (wave && !((flags & SND_NOSTOP) && sink.Now() < sink.PlayingUntil)) {
        request.Played = true;
        milliseconds length(request.DurationMs);
        sink.PlayingUntil = sink.Now() + length;
        if (!(flags & SND_ASYNC)) {
            if (sink.Waits) {
                lock.unlock();
                std::this_thread::sleep_for(length);
                lock.lock();
            } else {
                sink.Offset += length;
            }
        }
    }
    sink.Requests.push_back(request);
    return request.Played;
}

// --- the audio device ---

// The device plays one sound at a time, in the one format we ask of SDL (the
// game's own: 8-bit unsigned mono at 22050 Hz); SDL converts to whatever the
// hardware wants, and other waves are converted to ours before they start.
constexpr int DeviceRate = 22050;
constexpr SDL_AudioFormat DeviceFormat = AUDIO_U8;
constexpr std::uint8_t Silence = 0x80;

struct TDevice {
    std::mutex Lock;  // guards the fields below, shared with the audio thread
    std::condition_variable Ended;
    std::vector<std::uint8_t> Samples;
    std::size_t Position = 0;
    bool Active = false;
    std::uint64_t Serial = 0;  // counts the sounds started, so a waiter knows its own

    bool Tried = false;  // opening is tried once, until CloseSoundDevice
    SDL_AudioDeviceID Id = 0;

    ~TDevice() { Close(); }

    static void Feed(void* self, Uint8* stream, int length)
    {
        auto* device = static_cast<TDevice*>(self);
        std::lock_guard guard(device->Lock);
        std::size_t want = static_cast<std::size_t>(length), copied = 0;
        if (device->Active) {
            copied = std::min(want, device->Samples.size() - device->Position);
            if (copied > 0)
                std::memcpy(stream, device->Samples.data() + device->Position, copied);
            device->Position += copied;
            if (device->Position == device->Samples.size()) {
                device->Active = false;
                device->Ended.notify_all();
            }
        }
        std::memset(stream + copied, Silence, want - copied);
    }

    bool Open()
    {
        if (Tried)
            return Id != 0;
        Tried = true;
        // SDL would otherwise take SIGINT and SIGTERM from the program.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Quorvane");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;
        SDL_AudioSpec want{};
        want.freq = DeviceRate;
        want.format = DeviceFormat;
        want.channels = 1;
        want.samples = 512;  // about 23 ms: short enough that a sound starts when asked
        want.callback = &TDevice::Feed;
        want.userdata = this;
        Id = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (Id == 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        SDL_PauseAudioDevice(Id, 0);
        return true;
    }

    void Close()
    {
        if (Id != 0) {
            SDL_CloseAudioDevice(Id);  // waits for the audio thread to finish
            Id = 0;
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        Tried = false;
        std::lock_guard guard(Lock);
        Active = false;
        Samples.clear();
        Position = 0;
        Ended.notify_all();
    }
};

TDevice& Device()
{
    static TDevice device;
    return device;
}

// The wave's samples in the device's format.
std::optional<std::vector<std::uint8_t>> DeviceSamples(const TWave& wave)
{
    SDL_AudioFormat format = wave.Bits == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    std::vector<std::uint8_t> samples(wave.Samples, wave.Samples + wave.Bytes);
    SDL_AudioCVT convert;
    int needed = SDL_BuildAudioCVT(&convert, format, static_cast<Uint8>(wave.Channels), static_cast<int>(wave.Rate),
                                   DeviceFormat, 1, DeviceRate);
    if (needed < 0)
        return std::nullopt;
    if (needed == 0 || samples.empty())
        return samples;
    samples.resize(samples.size() * static_cast<std::size_t>(convert.len_mult));
    convert.buf = samples.data();
    convert.len = static_cast<int>(wave.Bytes);
    if (SDL_ConvertAudio(&convert) != 0)
        return std::nullopt;
    samples.resize(static_cast<std::size_t>(convert.len_cvt));
    return samples;
}

int PlayOnDevice(const void* sound, unsigned flags, const std::optional<TWave>& wave)
{
    TDevice& device = Device();
    if (!sound) {
        std::lock_guard guard(device.Lock);
        device.Active = false;
        device.Ended.notify_all();
        return 1;
    }
    if (!wave)
        return 0;
    // Without a device nothing plays and nobody waits, as without a sound card.
    if (!device.Open())
        return 0;
    {
        std::lock_guard guard(device.Lock);
        if ((flags & SND_NOSTOP) && device.Active)
            return 0;
    }
    std::optional<std::vector<std::uint8_t>> samples = DeviceSamples(*wave);
    if (!samples)
        return 0;

    Clock::time_point start = Clock::now();
    milliseconds length(wave->DurationMs());
    std::unique_lock lock(device.Lock);
    device.Samples = std::move(*samples);
    device.Position = 0;
    device.Active = !device.Samples.empty();
    std::uint64_t mine = ++device.Serial;
    if (flags & SND_ASYNC)
        return 1;

    // The audio thread says when the last sample has gone out. A device that
    // stalls must not hold the game for ever: past a generous margin the
    // sound is stopped and the call returns.
    auto done = [&] { return !device.Active || device.Serial != mine; };
    if (!device.Ended.wait_until(lock, start + length + std::chrono::seconds(2), done)) {
        device.Active = false;
        return 1;
    }
    lock.unlock();
    // The last samples were handed to the device; they are heard a buffer later.
    std::this_thread::sleep_until(start + length);
    return 1;
}

}  // namespace

int sndPlaySound(const void* sound, unsigned flags)
{
    TImage image;
    std::optional<TWave> wave;
    if (sound) {
        image = ImageOf(sound, flags);
        wave = image.Bytes ? ParseWave(image.Bytes, image.Known) : std::nullopt;
    }
    // A synchronous sound holds the thread: what was drawn before it is seen
    // while it plays.
    if (sound && !(flags & SND_ASYNC))
        BeforePause();
    if (IsRecordingSoundSinkInstalled())
        return PlayOnSink(sound, flags, image, wave);
    return PlayOnDevice(sound, flags, wave);
}

bool IsSoundPlaying()
{
    if (IsRecordingSoundSinkInstalled()) {
        TSink& sink = Sink();
        std::lock_guard guard(sink.Lock);
        return sink.Now() < sink.PlayingUntil;
    }
    TDevice& device = Device();
    std::lock_guard guard(device.Lock);
    return device.Active;
}

void CloseSoundDevice() { Device().Close(); }

void InstallRecordingSoundSink()
{
    TSink& sink = Sink();
    std::lock_guard guard(sink.Lock);
    sink.Installed = true;
    sink.Waits = false;
    sink.Requests.clear();
    sink.PlayingUntil = {};
}

void RemoveRecordingSoundSink()
{
    TSink& sink = Sink();
    std::lock_guard guard(sink.Lock);
    sink.Installed = false;
}

bool IsRecordingSoundSinkInstalled()
{
    TSink& sink = Sink();
    std::lock_guard guard(sink.Lock);
    return sink.Installed;
}

std::vector<TSoundRequest> RecordedSounds()
{
    TSink& sink = Sink();
    std::lock_guard guard(sink.Lock);
    return sink.Requests;
}

void ClearRecordedSounds()
{
    TSink& sink = Sink();
    std::lock_guard guard(sink.Lock);
    sink.Requests.clear();
    sink.PlayingUntil = {};
}

std::int64_t SoundClockMs()
{
    TSink& sink = Sink();
    std::lock_guard guard(sink.Lock);
    return std::chrono::duration_cast<milliseconds>(sink.Now().time_since_epoch()).count();
}

void AdvanceSoundClock(unsigned ms)
{
    TSink& sink = Sink();
    std::lock_guard guard(sink.Lock);
    sink.Offset += milliseconds(ms);
}

void SetRecordingSinkWaits(bool wait)
{
    TSink& sink = Sink();
    std::lock_guard guard(sink.Lock);
    sink.Waits = wait;
}
