#include "platform/sound_library.h"

#include <dlfcn.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include <alsa/asoundlib.h>

namespace {

template <typename T>
bool Find(void* handle, const char* symbol, T& call)
{
    call = reinterpret_cast<T>(dlsym(handle, symbol));
    return call != nullptr;
}

// ALSA reports a missing sound card on standard error, line after line, when
// SDL looks for a device on a machine without one; the game says nothing
// about sound to the player, and without a device it simply plays silently.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void SilenceAlsa()
{
    // SDL has ALSA loaded by now; this only finds it (or loads the small
    // library itself when SDL would load it later).
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    decltype(&snd_lib_error_set_handler) setHandler = nullptr;
    if (alsa && Find(alsa, "snd_lib_error_set_handler", setHandler))
        setHandler(&IgnoreAlsaError);
}

std::unique_ptr<TSoundLibrary> Open(const char* name)
{
    void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return nullptr;
    auto sdl = std::make_unique<TSoundLibrary>();
    const bool complete = Find(handle, "SDL_SetHint", sdl->SetHint) &&
                          Find(handle, "SDL_InitSubSystem", sdl->InitSubSystem) &&
                          Find(handle, "SDL_QuitSubSystem", sdl->QuitSubSystem) &&
                          Find(handle, "SDL_OpenAudioDevice", sdl->OpenAudioDevice) &&
                          Find(handle, "SDL_CloseAudioDevice", sdl->CloseAudioDevice) &&
                          Find(handle, "SDL_PauseAudioDevice", sdl->PauseAudioDevice) &&
                          Find(handle, "SDL_GetAudioDeviceStatus", sdl->GetAudioDeviceStatus) &&
                          Find(handle, "SDL_BuildAudioCVT", sdl->BuildAudioCVT) &&
                          Find(handle, "SDL_ConvertAudio", sdl->ConvertAudio);
    if (!complete) {
        dlclose(handle);
        return nullptr;
    }
    Find(handle, "SDL_TLSCleanup", sdl->TLSCleanup);
    SilenceAlsa();
    return sdl;
}

}  // namespace

const TSoundLibrary* TSoundLibrary::Load(const char* name)
{
    static std::mutex lock;
    // Every name asked for, with its outcome: a missing library is not
    // looked for again at every sound. Never destroyed, since a device that
    // is a static of its own may still close its stream at exit.
    static auto* loaded = new std::map<std::string, std::unique_ptr<TSoundLibrary>>;
    std::lock_guard guard(lock);
    auto known = loaded->find(name);
    if (known == loaded->end())
        known = loaded->emplace(name, Open(name)).first;
    return known->second.get();
}
