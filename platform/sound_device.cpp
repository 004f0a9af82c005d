#include "platform/sound_device.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <optional>
#include <thread>

#include <SDL.h>
#include <alsa/asoundlib.h>

#include "platform/sound.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The device plays in the one format we ask of SDL (the game's own: 8-bit
// unsigned mono at 22050 Hz); SDL converts to whatever the hardware or the
// sound server wants, and other waves are converted to ours before they start.
constexpr int DeviceRate = 22050;
constexpr SDL_AudioFormat DeviceFormat = AUDIO_U8;
constexpr std::uint8_t Silence = 0x80;

// A device that stalls must not hold the game for ever: this long past a
// synchronous sound's end, the sound is stopped and the call returns.
constexpr milliseconds StallMargin(2000);
// While a synchronous sound plays, the device is looked at this often, so a
// sound server that goes away ends the wait at once instead of after the sound.
constexpr milliseconds LossCheck(20);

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

// ALSA reports a missing sound card on standard error, line after line, when
// SDL looks for a device on a machine without one; the game says nothing
// about sound to the player, and without a device it simply plays silently.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

TSoundDevice::~TSoundDevice() { Close(); }

TSoundDevice& TSoundDevice::Instance()
{
    static TSoundDevice device;
    return device;
}

void TSoundDevice::Feed(void* self, std::uint8_t* stream, int length)
{
    auto* device = static_cast<TSoundDevice*>(self);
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

bool TSoundDevice::Open()
{
    if (Tried)
        return Id != 0;
    Tried = true;
    // SDL would otherwise take SIGINT and SIGTERM from the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Quorvane");
    snd_lib_error_set_handler(&IgnoreAlsaError);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    SDL_AudioSpec want{};
    want.freq = DeviceRate;
    want.format = DeviceFormat;
    want.channels = 1;
    want.samples = 512;  // about 23 ms: short enough that a sound starts when asked
    want.callback = &TSoundDevice::Feed;
    want.userdata = this;
    Id = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (Id == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(Id, 0);
    return true;
}

// SDL marks a device stopped when its sound server or hardware has gone away;
// it then goes on calling Feed on its own clock, playing to nowhere.
bool TSoundDevice::IsLost() const { return Id != 0 && SDL_GetAudioDeviceStatus(Id) == SDL_AUDIO_STOPPED; }

void TSoundDevice::CloseStream()
{
    if (Id != 0) {
        SDL_CloseAudioDevice(Id);  // waits for the audio thread to finish
        Id = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    std::lock_guard guard(Lock);
    Active = false;
    Samples.clear();
    Position = 0;
    Ended.notify_all();
}

void TSoundDevice::Close()
{
    CloseStream();
    Tried = false;
}

void TSoundDevice::Stop()
{
    std::lock_guard guard(Lock);
    Active = false;
    Ended.notify_all();
}

bool TSoundDevice::IsPlaying()
{
    std::lock_guard guard(Lock);
    return Active;
}

int TSoundDevice::Play(const TWave& wave, unsigned flags)
{
    // Without a device nothing plays and nobody waits, as without a sound card.
    if (!Open())
        return 0;
    if (IsLost()) {
        CloseStream();  // Tried stays: a lost server is not asked again in this run
        return 0;
    }
    {
        std::lock_guard guard(Lock);
        if ((flags & SND_NOSTOP) && Active)
            return 0;
    }
    std::optional<std::vector<std::uint8_t>> samples = DeviceSamples(wave);
    if (!samples)
        return 0;

    const Clock::time_point start = Clock::now();
    const unsigned lengthMs = wave.DurationMs();
    std::uint64_t mine;
    {
        std::lock_guard guard(Lock);
        Samples = std::move(*samples);
        Position = 0;
        Active = !Samples.empty();
        mine = ++Serial;
    }
    if (flags & SND_ASYNC)
        return 1;
    if (!WaitForEnd(mine, lengthMs))
        return 0;
    // The last samples were handed to the device; they are heard a buffer later.
    std::this_thread::sleep_until(start + milliseconds(lengthMs));
    return 1;
}

// Waits until the audio thread has taken the last sample of sound serial (or
// another sound replaced it). False when the device was lost meanwhile: then
// it is closed and the sound counts as not played.
bool TSoundDevice::WaitForEnd(std::uint64_t serial, unsigned lengthMs)
{
    const Clock::time_point deadline = Clock::now() + milliseconds(lengthMs) + StallMargin;
    std::unique_lock lock(Lock);
    auto done = [&] { return !Active || Serial != serial; };
    while (!Ended.wait_until(lock, std::min(deadline, Clock::now() + LossCheck), done)) {
        if (Clock::now() >= deadline) {
            Active = false;
            return true;
        }
        lock.unlock();
        const bool lost = IsLost();
        if (lost)
            CloseStream();
        lock.lock();
        if (lost)
            return false;
    }
    return true;
}
