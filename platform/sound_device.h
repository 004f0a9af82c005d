#pragma once

// The audio device behind sndPlaySound: one SDL output stream that plays one
// sound at a time.
//
// The stream is open only while sounds are being played: a keeper thread of
// the device's own opens it at the first sound and releases it after a short
// silence, since an open stream costs the machine a wake-up every buffer,
// even when it plays nothing. Opening takes a few milliseconds; a sound waits
// for it at most OpenBound once the library is loaded (Prepare), and is still
// heard if the device comes later.
//
// A device that cannot be opened, a sound server that goes away while the
// game runs, or a missing sound library leaves the game silent: every later
// sound is refused at once, as on a machine without a sound card, until Close
// (the next start of the program) tries again.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/wave_parser.h"

class TSoundLibrary;

class TSoundDevice {
public:
    // How long a sound waits for a device that is opening: the time from a
    // call to its first sample that a player takes as "at once".
    static constexpr std::chrono::milliseconds OpenBound{50};
    // The silence after which the stream is released.
    static constexpr std::chrono::milliseconds IdleRelease{3000};
    // Samples of silence a stream starts with: a sound server drops the first
    // few milliseconds a new stream plays (about 5 ms on PulseAudio), which
    // would otherwise be the head of the sound that opened it.
    static constexpr std::size_t StartSilence = 256;

    // A device on the named SDL library; nullptr for SDL2's runtime library,
    // as the package depends on it (tests name a missing one).
    explicit TSoundDevice(const char* library = nullptr);
    TSoundDevice(const TSoundDevice&) = delete;
    TSoundDevice& operator=(const TSoundDevice&) = delete;
    ~TSoundDevice();

    // Plays the wave with the sndPlaySound flags SND_ASYNC and SND_NOSTOP;
    // a synchronous sound returns once it has been heard to its end. Zero when
    // nothing plays (no device, a lost one, a sound skipped by SND_NOSTOP).
    int Play(const TWave& wave, unsigned flags);
    // Stops whatever plays.
    void Stop();
    bool IsPlaying();
    // Releases the device and its keeper; the next Play opens it again.
    void Close();
    // Loads the sound library on the keeper thread, so that the first sound
    // finds it ready; returns at once.
    void Prepare();
    // Whether the stream is open, or being opened or closed: SDL's audio
    // thread, which wakes every buffer, runs only then.
    bool IsOpen();
    // Test seam: the silence after which the stream is released.
    void SetIdleRelease(std::chrono::milliseconds silence);

    // The one device of the program.
    static TSoundDevice& Instance();

private:
    enum class TState { Closed, Opening, Open, Closing, Failed };
    using Clock = std::chrono::steady_clock;

    static void Feed(void* self, std::uint8_t* stream, int length);
    void Keep();
    void StartKeeper();
    bool OpenStream();
    void CloseStream();
    bool CheckLost();
    bool WaitForEnd(std::uint64_t serial, unsigned lengthMs);
    std::optional<std::vector<std::uint8_t>> DeviceSamples(const TWave& wave);

    const char* const Library;

    std::mutex Lock;  // guards everything below, shared with the keeper and SDL's audio thread
    std::condition_variable Changed;  // a sound ended, a state changed, or the keeper has work
    std::vector<std::uint8_t> Samples;
    std::size_t Position = 0;
    std::size_t Lead = 0;      // silence still to play before anything else
    bool Active = false;
    std::uint64_t Serial = 0;  // counts the sounds started, so a waiter knows its own
    Clock::time_point Quiet;   // when the last sound ended or was stopped
    std::chrono::milliseconds Release = IdleRelease;

    TState State = TState::Closed;
    bool LoadWanted = false;   // Prepare asked for the library
    bool OpenWanted = false;   // a sound waits for the stream
    bool Lost = false;         // the stream's server or hardware went away
    bool Quitting = false;     // Close asked the keeper to end
    const TSoundLibrary* Sdl = nullptr;
    std::uint32_t Id = 0;      // the SDL device, 0 when none is open
    std::thread Keeper;
};
