// A stand-in for SDL2's audio calls, loaded by the sound device in place of
// the real library (the device takes the library's name), whose opening can be
// made as slow as a sound server that takes its time to answer. Its audio
// thread takes a buffer every 5 ms and counts the bytes that were not
// silence, so a test can tell whether a sound reached the device whole.
// The last four calls are the test's controls.

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

namespace {

std::atomic<int> OpenDelayMs{0};
std::atomic<unsigned long> SoundBytes{0};
std::atomic<int> Opens{0};
// Bytes of silence the stream played since it opened before its first sound.
std::atomic<long> SilenceBeforeSound{-1};

SDL_AudioCallback Callback = nullptr;
void* UserData = nullptr;
std::atomic<bool> Running{false};
std::atomic<bool> Paused{true};
std::thread Audio;

void Feed()
{
    Uint8 buffer[512];
    long played = 0;
    SilenceBeforeSound = -1;
    while (Running) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (Paused)
            continue;
        Callback(UserData, buffer, sizeof buffer);
        unsigned long sound = 0;
        for (Uint8 sample : buffer) {
            if (sample != 0x80 && SilenceBeforeSound < 0)
                SilenceBeforeSound = played;
            sound += sample != 0x80;
            ++played;
        }
        SoundBytes += sound;
    }
}

}  // namespace

extern "C" {

SDL_bool SDL_SetHint(const char*, const char*) { return SDL_TRUE; }

int SDL_InitSubSystem(Uint32) { return 0; }

void SDL_QuitSubSystem(Uint32) {}

SDL_AudioDeviceID SDL_OpenAudioDevice(const char*, int, const SDL_AudioSpec* desired, SDL_AudioSpec*, int)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(OpenDelayMs.load()));
    Callback = desired->callback;
    UserData = desired->userdata;
    Paused = true;
    Running = true;
    Audio = std::thread(Feed);
    ++Opens;
    return 1;
}

void SDL_CloseAudioDevice(SDL_AudioDeviceID)
{
    Running = false;
    if (Audio.joinable())
        Audio.join();
}

void SDL_PauseAudioDevice(SDL_AudioDeviceID, int pause) { Paused = pause != 0; }

SDL_AudioStatus SDL_GetAudioDeviceStatus(SDL_AudioDeviceID)
{
    return Paused ? SDL_AUDIO_PAUSED : SDL_AUDIO_PLAYING;
}

// Only the game's own format is played here; nothing is converted.
int SDL_BuildAudioCVT(SDL_AudioCVT*, SDL_AudioFormat, Uint8, int, SDL_AudioFormat, Uint8, int) { return -1; }

int SDL_ConvertAudio(SDL_AudioCVT*) { return -1; }

void SlowSdlSetOpenDelay(int ms) { OpenDelayMs = ms; }

unsigned long SlowSdlSoundBytes() { return SoundBytes; }

int SlowSdlOpens() { return Opens; }

long SlowSdlSilenceBeforeSound() { return SilenceBeforeSound; }

}  // extern "C"
