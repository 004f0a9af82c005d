#pragma once

// The audio device behind sndPlaySound: one SDL output stream that plays one
// sound at a time. Opened at the first sound; a device that cannot be opened,
// or a sound server that goes away while the game runs, leaves the game
// silent: every later sound is refused at once, as on a machine without a
// sound card, until Close (the next start of the program) tries again.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/wave_parser.h"

class TSoundDevice {
public:
    TSoundDevice() = default;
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
    // Releases the device; the next Play opens it again.
    void Close();

    // The one device of the program.
    static TSoundDevice& Instance();

private:
    static void Feed(void* self, std::uint8_t* stream, int length);
    bool Open();
    bool IsLost() const;
    void CloseStream();
    bool WaitForEnd(std::uint64_t serial, unsigned lengthMs);

    std::mutex Lock;  // guards the sound below, shared with the audio thread
    std::condition_variable Ended;
    std::vector<std::uint8_t> Samples;
    std::size_t Position = 0;
    bool Active = false;
    std::uint64_t Serial = 0;  // counts the sounds started, so a waiter knows its own

    // Touched by the game's thread only.
    bool Tried = false;     // opening is tried once, until Close
    std::uint32_t Id = 0;   // the SDL device, 0 when none is open
};
