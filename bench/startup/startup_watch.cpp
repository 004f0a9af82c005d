// Start-up probe: starts a program in a folder, waits for its first top-level
// window to be mapped on the X display, and prints the time that took (ms)
// and the program's peak resident memory (kB) a moment later; then ends it.
//
//   startup_watch FOLDER PROGRAM [ARGS...]
//
// Measures from outside, so the program under test is run unchanged.

#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

long PeakKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FOLDER PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(argv[1]) != 0)
            _exit(127);
        execv(argv[2], argv + 2);
        _exit(127);
    }

    double milliseconds = -1;
    while (milliseconds < 0) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.event == root && !event.xmap.override_redirect)
                milliseconds =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        }
        int status = 0;
        if (milliseconds < 0 && waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "%s ended before showing a window\n", argv[2]);
            return 1;
        }
        if (milliseconds < 0)
            std::this_thread::sleep_for(std::chrono::microseconds(500));
    }

    // Let the first paint happen before the peak is read.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    const long peak = PeakKilobytes(pid);
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    XCloseDisplay(display);
    std::printf("%.1f %ld\n", milliseconds, peak);
    return 0;
}
