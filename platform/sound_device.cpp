#include "platform/sound_device.h"

#include <algorithm>
#include <cstring>

#include "platform/sound.h"
#include "platform/sound_library.h"

namespace {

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
// A sound that finds the library not yet loaded (a sound before the first
// frame, or a program without windows) waits this long for it and the stream:
// loading takes a few milliseconds, more on a busy machine.
constexpr milliseconds FirstOpen(2000);
// While a synchronous sound plays, the device is looked at this often, so a
// sound server that goes away ends the wait at once instead of after the sound.
constexpr milliseconds LossCheck(20);

bool InDeviceFormat(const TWave& wave) { return wave.Bits == 8 && wave.Channels == 1 && wave.Rate == DeviceRate; }

}  // namespace

TSoundDevice::TSoundDevice(const char* library) : Library(library ? library : TSoundLibrary::DefaultName) {}

TSoundDevice::~TSoundDevice() { Close(); }

TSoundDevice& TSoundDevice::Instance()
{
    static TSoundDevice device;
    return device;
}

// The wave's samples in the device's format. The game's own waves are in it
// already; any other goes through SDL's converter, which needs the library
// here and now.
std::optional<std::vector<std::uint8_t>> TSoundDevice::DeviceSamples(const TWave& wave)
{
    std::vector<std::uint8_t> samples(wave.Samples, wave.Samples + wave.Bytes);
    if (InDeviceFormat(wave) || samples.empty())
        return samples;
    const TSoundLibrary* sdl = TSoundLibrary::Load(Library);
    if (!sdl)
        return std::nullopt;
    SDL_AudioFormat format = wave.Bits == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    SDL_AudioCVT convert;
    int needed = sdl->BuildAudioCVT(&convert, format, static_cast<Uint8>(wave.Channels), static_cast<int>(wave.Rate),
                                    DeviceFormat, 1, DeviceRate);
    if (needed < 0)
        return std::nullopt;
    if (needed == 0)
        return samples;
    samples.resize(samples.size() * static_cast<std::size_t>(convert.len_mult));
    convert.buf = samples.data();
    convert.len = static_cast<int>(wave.Bytes);
    if (sdl->ConvertAudio(&convert) != 0)
        return std::nullopt;
    samples.resize(static_cast<std::size_t>(convert.len_cvt));
    return samples;
}

void TSoundDevice::Feed(void* self, std::uint8_t* stream, int length)
{
    auto* device = static_cast<TSoundDevice*>(self);
    std::lock_guard guard(device->Lock);
    const std::size_t want = static_cast<std::size_t>(length);
    const std::size_t lead = std::min(want, device->Lead);
    device->Lead -= lead;
    std::size_t copied = 0;
    // A stream being closed gets silence: a sound asked for meanwhile starts
    // whole on the next one.
    if (device->Active && device->State != TState::Closing) {
        copied = std::min(want - lead, device->Samples.size() - device->Position);
        if (copied > 0)
            std::memcpy(stream + lead, device->Samples.data() + device->Position, copied);
        device->Position += copied;
        if (device->Position == device->Samples.size()) {
            device->Active = false;
            device->Quiet = Clock::now();
            device->Changed.notify_all();
        }
    }
    std::memset(stream, Silence, lead);
    std::memset(stream + lead + copied, Silence, want - lead - copied);
}

void TSoundDevice::StartKeeper()
{
    if (!Keeper.joinable())
        Keeper = std::thread(&TSoundDevice::Keep, this);
}

// The keeper thread: everything that may take SDL a while (loading the
// library, opening the stream, closing it, which plays out two buffers) is
// done here, so the game's thread never waits for more than a sound's bound.
// Between those it sleeps, without a timer while the stream is closed.
void TSoundDevice::Keep()
{
    std::unique_lock lock(Lock);
    for (;;) {
        if (Quitting) {
            if (State == TState::Open) {
                State = TState::Closing;
                lock.unlock();
                CloseStream();
                lock.lock();
            }
            // SDL keeps an error text for each thread that met an error; this
            // thread is not one of SDL's own, so SDL would never free it.
            if (Sdl && Sdl->TLSCleanup)
                Sdl->TLSCleanup();
            return;
        }
        if (State == TState::Open && (Lost || (!Active && Clock::now() >= Quiet + Release))) {
            const bool lost = Lost;
            State = TState::Closing;
            lock.unlock();
            CloseStream();
            lock.lock();
            // A lost server is not asked again in this run.
            State = lost ? TState::Failed : TState::Closed;
            Lost = false;
            Changed.notify_all();
            continue;
        }
        if (State == TState::Closed && !Sdl && (LoadWanted || OpenWanted)) {
            lock.unlock();
            const TSoundLibrary* sdl = TSoundLibrary::Load(Library);
            lock.lock();
            Sdl = sdl;
            LoadWanted = false;
            if (!Sdl) {
                // Without the library the game is silent, as without a sound card.
                State = TState::Failed;
                OpenWanted = Active = false;
                Changed.notify_all();
            }
            continue;
        }
        if (State == TState::Closed && OpenWanted) {
            State = TState::Opening;
            lock.unlock();
            const bool opened = OpenStream();
            lock.lock();
            State = opened ? TState::Open : TState::Failed;
            OpenWanted = false;
            Quiet = Clock::now();
            if (!opened)
                Active = false;
            Changed.notify_all();
            if (!opened) {
                // Told before SDL is shut down again: its ALSA back end takes
                // up to a tenth of a second to stop watching for devices.
                lock.unlock();
                Sdl->QuitSubSystem(SDL_INIT_AUDIO);
                lock.lock();
            }
            continue;
        }
        if (State == TState::Open && !Active)
            Changed.wait_until(lock, Quiet + Release);
        else
            Changed.wait(lock);
    }
}

bool TSoundDevice::OpenStream()
{
    // SDL would otherwise take SIGINT and SIGTERM from the program.
    Sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    Sdl->SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Quorvane");
    if (Sdl->InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    SDL_AudioSpec want{};
    want.freq = DeviceRate;
    want.format = DeviceFormat;
    want.channels = 1;
    want.samples = 512;  // about 23 ms: short enough that a sound starts when asked
    want.callback = &TSoundDevice::Feed;
    want.userdata = this;
    Id = Sdl->OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (Id == 0)
        return false;
    {
        std::lock_guard guard(Lock);
        Lead = StartSilence;
    }
    Sdl->PauseAudioDevice(Id, 0);
    return true;
}

void TSoundDevice::CloseStream()
{
    Sdl->CloseAudioDevice(Id);  // waits for the audio thread to finish
    Id = 0;
    // Closed, but still initialised, SDL's ALSA back end would go on looking
    // for new devices ten times a second.
    Sdl->QuitSubSystem(SDL_INIT_AUDIO);
}

// SDL marks a device stopped when its sound server or hardware has gone away;
// it then goes on calling Feed on its own clock, playing to nowhere. Looked at
// only while the stream is open, which the keeper changes under the lock.
bool TSoundDevice::CheckLost()
{
    if (State == TState::Open && !Lost && Sdl->GetAudioDeviceStatus(Id) == SDL_AUDIO_STOPPED) {
        Lost = true;
        Active = false;
        Changed.notify_all();
    }
    return Lost;
}

void TSoundDevice::Close()
{
    std::unique_lock lock(Lock);
    if (Keeper.joinable()) {
        Quitting = true;
        Changed.notify_all();
        lock.unlock();
        Keeper.join();
        lock.lock();
        Quitting = false;
    }
    State = TState::Closed;
    LoadWanted = OpenWanted = Lost = Active = false;
    Samples.clear();
    Position = 0;
    Changed.notify_all();
}

void TSoundDevice::Prepare()
{
    std::lock_guard guard(Lock);
    if (Sdl || State == TState::Failed)
        return;
    StartKeeper();
    LoadWanted = true;
    Changed.notify_all();
}

bool TSoundDevice::IsOpen()
{
    std::lock_guard guard(Lock);
    return State == TState::Opening || State == TState::Open || State == TState::Closing;
}

void TSoundDevice::SetIdleRelease(milliseconds silence)
{
    std::lock_guard guard(Lock);
    Release = silence;
    Changed.notify_all();
}

void TSoundDevice::Stop()
{
    std::lock_guard guard(Lock);
    Active = false;
    Quiet = Clock::now();
    Changed.notify_all();
}

bool TSoundDevice::IsPlaying()
{
    std::lock_guard guard(Lock);
    return Active;
}

int TSoundDevice::Play(const TWave& wave, unsigned flags)
{
    const Clock::time_point called = Clock::now();
    {
        // Without a device nothing plays and nobody waits, as without a sound card.
        std::lock_guard guard(Lock);
        if (State == TState::Failed || CheckLost())
            return 0;
        if ((flags & SND_NOSTOP) && Active)
            return 0;
    }
    std::optional<std::vector<std::uint8_t>> samples = DeviceSamples(wave);
    if (!samples)
        return 0;

    const unsigned lengthMs = wave.DurationMs();
    std::uint64_t mine;
    bool ready;
    {
        std::unique_lock lock(Lock);
        Samples = std::move(*samples);
        Position = 0;
        Active = !Samples.empty();
        mine = ++Serial;
        if (State != TState::Open) {
            // The stream starts with this sound in it, from its first sample.
            StartKeeper();
            OpenWanted = true;
            Changed.notify_all();
            Changed.wait_until(lock, called + (Sdl ? OpenBound : FirstOpen),
                               [&] { return State == TState::Open || State == TState::Failed; });
        }
        if (State == TState::Failed) {
            Active = false;
            return 0;
        }
        ready = State == TState::Open;
    }
    if (flags & SND_ASYNC)
        return 1;
    const Clock::time_point start = Clock::now();
    if (!ready) {
        // A device still coming up past the bound plays the sound when it is
        // there; the game goes on at the pace of the sound all the same.
        std::this_thread::sleep_until(start + milliseconds(lengthMs));
        return 1;
    }
    if (!WaitForEnd(mine, lengthMs))
        return 0;
    // The last samples were handed to the device; they are heard a buffer later.
    std::this_thread::sleep_until(start + milliseconds(lengthMs));
    return 1;
}

// Waits until the audio thread has taken the last sample of sound serial (or
// another sound replaced it). False when the device was lost meanwhile: the
// keeper then closes it and the sound counts as not played.
bool TSoundDevice::WaitForEnd(std::uint64_t serial, unsigned lengthMs)
{
    const Clock::time_point deadline = Clock::now() + milliseconds(lengthMs) + StallMargin;
    std::unique_lock lock(Lock);
    auto done = [&] { return !Active || Serial != serial; };
    while (!Changed.wait_until(lock, std::min(deadline, Clock::now() + LossCheck), done)) {
        if (Clock::now() >= deadline) {
            Active = false;
            Quiet = Clock::now();
            Changed.notify_all();
            return true;
        }
        if (CheckLost())
            return false;
    }
    return !Lost;
}
