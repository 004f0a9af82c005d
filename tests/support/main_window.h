#pragma once

class TLumoApplic;

namespace testsupport {

// The program's main window without its start-up, for the suites and the
// benchmarks: the work zone (with the board, the turn controller and the
// panel) in a created frame, reached through app.Frame and app.WorkZone.
// Board sounds, blinking and the magnet are off and the language is English,
// so that nothing pauses the game; callers set any other setting themselves.
// False when the frame could not be created.
bool CreateMainWindow(TLumoApplic& app, const char* caption = "Quorvane");

// Deletes the frame and with it the work zone, the board and the players;
// app.Frame and app.WorkZone are null again.
void DestroyMainWindow(TLumoApplic& app);

}  // namespace testsupport
