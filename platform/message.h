#pragma once

#include <cstdint>

#include "platform/point.h"
#include "platform/win_types.h"

// One message as a handler sees it: the raw wParam and lParam, and what the
// message carries, unpacked once by the layer (see TMessage::Crack).
//
//   mouse messages      Values = {key flags (MK_*)},           Point = client point
//   WM_KEYDOWN/UP, ...  Values = {virtual key, repeat count, flags}
//   WM_COMMAND          Values = {command or control id, notification code, control HWND}
//   WM_HSCROLL/VSCROLL  Values = {scroll code, position, control HWND}
//   anything else       Values = {wParam, lParam}
struct TMessage {
    UINT Msg = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    TPoint Point;
    std::intptr_t Values[3] = {0, 0, 0};

    static TMessage Crack(UINT msg, WPARAM wParam, LPARAM lParam);
};
