#pragma once

#include <cstdint>

// What the layer's windows draw reaches the screen at the pauses of the one
// UI thread, not at every drawing call: the changed rectangles of each window
// are collected and flushed together, one update per top-level window, so a
// move that redraws twenty cells costs one round trip to the display, not
// twenty. Internal to platform/.

// Before the thread blocks or a window must be seen at once (a sleep, a
// synchronous sound, a modeless dialog just created): a window just shown is
// waited for until the system exposes it (at most a second; posted messages
// stay queued) and painted whole, then everything drawn is put on screen.
void ShowWhatIsDrawn();

// Puts on screen what was drawn since the last flush, without waiting for any
// window: the start of a modal loop or message box.
void PutDrawingOnScreen();

// The return to the event loop. With more posted messages already waiting and
// less than a display frame since the last flush, nothing a player could see
// as a pause has happened: the flush waits for the queue to drain or for the
// frame's end (a timer), whichever comes first. Otherwise it flushes now.
void FlushAtLoopReturn();

// The frame a chain of messages may draw in before its drawing is shown.
inline constexpr long long FrameMs = 16;

// Test seam: the monotonic clock, in milliseconds, that frames are measured
// with. Returns the one it replaces; nullptr restores the system's.
using TFrameClock = long long (*)();
TFrameClock SetFrameClock(TFrameClock clock);
// That clock's reading now.
long long FrameClockNow();

// The window with this handle has drawn something not yet on screen; it will
// be flushed at the next pause, at the latest when the event loop comes back.
void NoteDrawing(std::uintptr_t handle);
