#pragma once

#include "platform/win_types.h"

// Timers with the old call's shape: WM_TIMER (wParam the id) is posted to the
// window every elapse milliseconds until KillTimer or until the window is
// destroyed. Setting a timer that runs restarts it with the new period.
bool SetTimer(HWND window, WPARAM id, UINT elapse);
bool KillTimer(HWND window, WPARAM id);
