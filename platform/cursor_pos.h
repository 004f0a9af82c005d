#pragma once

#include "platform/point.h"

// The mouse pointer's position in screen coordinates. Setting it makes the
// window under the pointer see a WM_MOUSEMOVE, as a real move would.
bool GetCursorPos(TPoint& point);
bool SetCursorPos(int x, int y);
