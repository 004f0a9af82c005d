#pragma once

// SDL2's audio calls, taken from the library at run time rather than linked:
// SDL brings some thirty shared objects with it (ALSA, PulseAudio and its
// codecs, Wayland, DRM), which would otherwise all be mapped and relocated
// before the first window, for a game that may never play a sound. The
// package still depends on the library; a machine that lacks it is a machine
// without a sound card. Internal to platform/.

#include <SDL.h>

class TSoundLibrary {
public:
    // SDL2's runtime library, as the package depends on it.
    static constexpr const char* DefaultName = "libSDL2-2.0.so.0";

    // The library of that name with every call below found, loaded at the
    // first ask and kept for the rest of the run (SDL's threads and handlers
    // may outlive any one device); nullptr when it is missing or incomplete.
    // Safe from any thread; a second caller waits for the first's load.
    static const TSoundLibrary* Load(const char* name);

    decltype(&SDL_SetHint) SetHint = nullptr;
    decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice = nullptr;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice = nullptr;
    decltype(&SDL_GetAudioDeviceStatus) GetAudioDeviceStatus = nullptr;
    decltype(&SDL_BuildAudioCVT) BuildAudioCVT = nullptr;
    decltype(&SDL_ConvertAudio) ConvertAudio = nullptr;
    // Frees SDL's per-thread state (its error text) of the calling thread,
    // which SDL frees itself only for threads it made; nullptr before 2.0.16.
    decltype(&SDL_TLSCleanup) TLSCleanup = nullptr;
};
