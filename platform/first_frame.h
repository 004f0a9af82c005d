#pragma once

// Work that must not delay the first picture of a window: it runs once the
// window has been exposed and painted, from the event loop. Internal to
// platform/.

class QWidget;

// Calls then once, from the event loop, after window's first frame is on
// screen (at once from the loop if it is already exposed). A window that is
// never exposed never calls it.
void CallAfterFirstFrame(QWidget* window, void (*then)());
