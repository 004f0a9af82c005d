#pragma once

// Blocks the UI thread for that many milliseconds: no message is handled
// meanwhile. What was drawn before shows during the wait (a window just shown
// is first waited for and painted).
void Sleep(unsigned milliseconds);
