#pragma once

// Sounds of the game: sndPlaySound plays a RIFF WAVE image on the audio device
// (platform/sound_device.h), or on the recording sink once a test has
// installed it (platform/sound_sink.h).

#include <chrono>
#include <functional>
#include <string>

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
// SND_NOSTOP, and when there is no audio device or its sound server has gone
// away: then nothing plays and the call returns at once, as on a machine
// without a sound card.
// PCM 8-bit unsigned or 16-bit signed, mono or stereo, at any rate.
int sndPlaySound(const void* sound, unsigned flags);

// Whether a sound is playing now (an asynchronous one, in practice).
bool IsSoundPlaying();

// Stops any sound and releases the audio device; the next sndPlaySound opens
// it again. At exit the device closes itself when the program's statics go.
// (Between sounds the device releases itself after a short silence.)
void CloseSoundDevice();

// Loads the sound library in the background and returns at once, so that the
// first sound does not wait for it. The layer calls it once the main window's
// first frame is on screen; nothing of sound is loaded before. Does nothing
// while the recording sink is installed.
void PrepareSoundDevice();

// One call of sndPlaySound, told to the hook below once it has returned.
struct TSoundCall {
    std::string Name;  // the resource's name ("IDWAV_LUMOSET"), the file name, or ""
    unsigned Flags = 0;
    int Result = 0;    // what the call returned
    std::chrono::steady_clock::time_point Called, Returned;
};

// Test hook: the end-to-end check of the game logs every call, to compare
// with what a sound server played. An empty hook (the default) hears nothing.
void SetSoundCallHook(std::function<void(const TSoundCall&)> hook);
