#pragma once

// Test hook: InstallRecordingSoundSink() is the one call the test main makes
// before any test runs. From then on no sound reaches the audio device; every
// request is kept (see RecordedSounds) and durations run on a simulated clock.

#include <cstdint>
#include <string>
#include <vector>

// sndPlaySound flags, with their Windows values.
constexpr unsigned SND_SYNC = 0x0000;       // return when the sound has ended
constexpr unsigned SND_ASYNC = 0x0001;      // return at once; the sound plays on
constexpr unsigned SND_NODEFAULT = 0x0002;  // accepted; there is no default sound to fall back on
constexpr unsigned SND_MEMORY = 0x0004;     // sound points at a RIFF WAVE image in memory
constexpr unsigned SND_NOSTOP = 0x0010;     // do nothing (return false) while another sound plays

// Plays a RIFF WAVE sound: from memory with SND_MEMORY (sound points at the
// image, for instance TResource::Data), otherwise sound is the name of a wave
// file. A new sound stops the one playing, unless SND_NOSTOP is given. A null
// sound stops whatever plays. Returns nonzero when the sound was played (or
// stopped); zero for data that is not a valid PCM wave, for a sound skipped by
// SND_NOSTOP, and when there is no audio device: then nothing plays and the
// call returns at once, as on a machine without a sound card.
// PCM 8-bit unsigned or 16-bit signed, mono or stereo, at any rate.
int sndPlaySound(const void* sound, unsigned flags);

// Whether a sound is playing now (an asynchronous one, in practice).
bool IsSoundPlaying();

// Stops any sound and releases the audio device; the next sndPlaySound opens
// it again. The application calls it on the way out.
void CloseSoundDevice();

// --- the recording sink, for tests ---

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
