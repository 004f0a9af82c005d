/*
 * Unpacks wParam and lParam once by message kind and keeps the raw values too. Slots of Values
 * that a message does not use stay zero, and only mouse messages set Point.
 */
#include "platform/message.h"

#include "platform/win_messages.h"

TMessage TMessage::Crack(UINT msg, WPARAM wParam, LPARAM lParam)
{
    TMessage m;
    m.Msg = msg;
    m.WParam = wParam;
    m.LParam = lParam;
    switch (msg) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        m.Values[0] = static_cast<std::intptr_t>(wParam);
        m.Point = TPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        break;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_CHAR:
        m.Values[0] = static_cast<std::intptr_t>(wParam);
        // The low word of lParam is the repeat count and the high word the flags: 0x00210001 gives
        // 1 and 0x21.
        m.Values[1] = LOWORD(static_cast<std::uintptr_t>(lParam));
        m.Values[2] = HIWORD(static_cast<std::uintptr_t>(lParam));
        break;
    case WM_COMMAND:
        // Ids above 32767 (menu commands 50001...) stay positive.
        m.Values[0] = LOWORD(wParam);
        m.Values[1] = HIWORD(wParam);
        m.Values[2] = lParam;
        break;
    case WM_HSCROLL:
    case WM_VSCROLL:
        m.Values[0] = LOWORD(wParam);
        // The 16-bit cast keeps the sign: a high word of 0xFFFB becomes -5, not 65531.
        m.Values[1] = static_cast<std::int16_t>(HIWORD(wParam));
        m.Values[2] = lParam;
        break;
    default:
        m.Values[0] = static_cast<std::intptr_t>(wParam);
        m.Values[1] = lParam;
        break;
    }
    return m;
}
