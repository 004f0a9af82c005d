#pragma once

#include <memory>

#include "platform/event_handler.h"
#include "platform/module.h"

class TWindow;
class TApplicationImpl;

// The application object: it owns the main window and runs the message loop.
// Run calls InitMainWindow (which builds the main window and calls
// SetMainWindow), creates and shows the main window, and runs the loop until
// the main window is destroyed; it returns the exit code (0). When the display
// that is set cannot be reached, making the application object says so in
// one line on stderr and ends the process with exit status 1.
//
// The application is also the last stop of a menu command: a WM_COMMAND that
// neither the frame's client nor the frame handles is offered to the
// application's response tables (register them with Responds(Responses)).
class TApplication : public TModule, public TEventHandler {
public:
    explicit TApplication(const char* name = nullptr);
    ~TApplication() override;

    int Run();
    // Builds the main window; the base version makes a plain frame.
    virtual void InitMainWindow();
    // Makes window the main window (owned from now on); returns the old one.
    TWindow* SetMainWindow(TWindow* window);
    TWindow* GetMainWindow() const;
    // Leaves the message loop with that exit code.
    void Quit(int exitCode = 0);

    // How the main window is first shown (SW_SHOW by default).
    int nCmdShow;

    // The process's arguments, given to the toolkit when it starts. main()
    // calls it before the application object is made.
    static void SetArguments(int argc, char** argv);
    // The application object of the run, or null.
    static TApplication* Current();
    // The id of the program's desktop entry, given to the desktop with the
    // first window so that docks and compositors match the two. Call it
    // before the application object is made.
    static void SetDesktopFileName(const char* id);
    // Whether there is a display to show windows on: DISPLAY or WAYLAND_DISPLAY
    // is set, or QT_QPA_PLATFORM names a platform of its own (offscreen, ...).
    // Without one the toolkit could only abort the run.
    static bool HasDisplay();

private:
    std::unique_ptr<TApplicationImpl> Impl;
};
