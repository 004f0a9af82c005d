#pragma once

#include <cstdint>

// Which state of the game the player saw when they acted. Input waits in the
// toolkit while a sound or a blink holds the thread, and by the time it is
// handled the game may have drawn, and shown, what comes next. So the game
// stamps what it draws (its count of turns), each flush records the stamp it
// puts on screen and when, and a handler of a click or a key asks which stamp
// was on screen when the player made it.

// From now on what is drawn belongs to stamp; it is on screen from the next flush.
void StampDrawing(std::uint32_t stamp);

// The stamp on screen when the player made the click or key being handled:
// the one the last flush before that moment showed. Outside such input (a
// message a program posted), the stamp drawn last.
std::uint32_t StampSeenAtInput();

// --- internal to platform/ ---

// A flush at now (the frame clock, platform/screen_flush.h) put what was
// drawn on screen.
void NoteStampShown(long long now);

// While one lives, the toolkit input being handled was made at the toolkit's
// timestamp. A local X server stamps input with the system's monotonic clock
// in milliseconds (32 bits), the clock frames are measured with; a stamp that
// does not read as a moment of the last minute on that clock (another
// machine's server, a synthesized event) counts as made when handled.
class TInputMoment {
public:
    explicit TInputMoment(unsigned long long timestamp);
    // A message the program posted: no player made it.
    TInputMoment();
    ~TInputMoment();
    TInputMoment(const TInputMoment&) = delete;
    TInputMoment& operator=(const TInputMoment&) = delete;

private:
    long long Outer;
};

// Whether toolkit timestamps are read at all: on X (xcb) by default, where
// they come from the server; elsewhere every input counts as made when it is
// handled. Test seam; returns the setting it replaces.
bool TrustInputTimestamps(bool trust);
