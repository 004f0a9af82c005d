#pragma once

// The recording sound sink, for tests: InstallRecordingSoundSink() is the one
// call the test main makes before any test runs. From then on no sound reaches
// the audio device; every request to sndPlaySound is kept (see RecordedSounds)
// and durations run on a simulated clock.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/wave_parser.h"

// One request to sndPlaySound, as the recording sink saw it.
struct TSoundRequest {
    const void* Sound = nullptr;  // the pointer passed in
    std::string Name;             // the resource's name ("IDWAV_LUMOSET"), the file name, or ""
    unsigned Flags = 0;
    bool Played = false;          // true when it would have played (or stopped, for a null sound)
    unsigned DurationMs = 0;      // the wave's length, 0 when it is not a valid wave
};

// Installs the sink (again, harmlessly, when it is installed) and clears it.
void InstallRecordingSoundSink();
// Back to the audio device, for the tests of the device itself.
void RemoveRecordingSoundSink();
bool IsRecordingSoundSinkInstalled();

// The requests since installation or the last ClearRecordedSounds, in order.
std::vector<TSoundRequest> RecordedSounds();
// Forgets the requests and stops the simulated sound.
void ClearRecordedSounds();

// The sink's clock, in milliseconds: real time plus the length of every
// synchronous sound, which the sink adds instead of waiting for it, so that a
// test sees a synchronous sound end by the time the call returns without
// spending the time. AdvanceSoundClock moves it on by hand (an asynchronous
// sound ends when the clock passes its end).
std::int64_t SoundClockMs();
void AdvanceSoundClock(unsigned ms);

// When on, the sink's synchronous requests really block for the sound's
// length, for tests that time the caller. Off at installation.
void SetRecordingSinkWaits(bool wait);

// --- for sndPlaySound ---

// Plays a request on the sink, with the rules of the device (SND_ASYNC,
// SND_NOSTOP, a null sound stops); wave is empty for data that is no wave.
int PlayOnRecordingSink(const void* sound, unsigned flags, const std::string& name, const std::optional<TWave>& wave);
// Whether the sink's simulated sound is still playing.
bool IsRecordingSinkPlaying();
