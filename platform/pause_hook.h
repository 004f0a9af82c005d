#pragma once

// What happens before the one UI thread blocks inside a service that stands
// without the window layer (a synchronous sound): the window layer installs
// its flush of what was drawn (platform/screen_flush.h) when it makes its
// first window. Without windows there is nothing to show and nothing runs.
// Internal to platform/.
using TPauseHook = void (*)();

inline TPauseHook PauseHook = nullptr;

inline void BeforePause()
{
    if (PauseHook)
        PauseHook();
}
