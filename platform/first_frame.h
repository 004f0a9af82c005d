#pragma once

// Work that must not delay the first picture of a window: it runs once the
// window has been exposed and painted, from the event loop. Internal to
// platform/.

#include <functional>

class QWidget;

// Calls then once, from the event loop, after window's first frame is on
// screen (at once from the loop if it is already exposed). A window that is
// never exposed never calls it.
void CallAfterFirstFrame(QWidget* window, std::function<void()> then);

// The same after the first frame of whichever window of the program is the
// first on screen (the splash, a first-start dialog or the main window).
void CallAfterAnyFirstFrame(std::function<void()> then);
