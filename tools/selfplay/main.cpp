// quorvane-selfplay: games between computer players without a window, through
// the game's own turn controller and computer players, with a move log.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "app/program_identity.h"
#include "platform/application.h"
#include "platform/sound_sink.h"
#include "tools/selfplay/selfplay_applic.h"
#include "tools/selfplay/selfplay_options.h"

// Returns 0 for a finished run, 2 for bad arguments or a log file that cannot be opened, 1 for
// other failures, and for a network run the outcome code of TNetSelfPlay.
int main(int argc, char** argv)
{
    TSelfPlayOptions options;
    std::string error;
    if (!ParseSelfPlayOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "quorvane-selfplay: %s\n%s\n", error.c_str(), SelfPlayUsage);
        return 2;
    }
    if (options.Help || options.Version) {
        const std::string text = options.Help ? SelfPlayHelp() : VersionText("quorvane-selfplay");
        std::fputs(text.c_str(), stdout);
        // Flushing here brings out a write error, such as a full disk, while it can still change
        // the exit code.
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
    std::ofstream logFile;
    if (!options.LogFile.empty()) {
        // Opened before any play, so a bad path costs no game. An existing log is emptied.
        logFile.open(options.LogFile, std::ios::out | std::ios::trunc | std::ios::binary);
        if (!logFile) {
            std::fprintf(stderr, "quorvane-selfplay: --log: cannot write '%s'\n", options.LogFile.c_str());
            return 2;
        }
    }
    std::ostream& log = options.LogFile.empty() ? std::cout : logFile;

    unsigned seed = 0;
    if (options.Seed) {
        seed = *options.Seed;
    } else {
        // The clock's count is cut down to an unsigned. The seed goes to standard error, so the
        // run can be repeated and a log on standard output stays free of it.
        seed = static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count());
        std::fprintf(stderr, "quorvane-selfplay: seed %u\n", seed);
    }

    // Headless and silent whatever the environment says: no display, no sound
    // card, nothing of the user's settings.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    InstallRecordingSoundSink();

    TApplication::SetArguments(argc, argv);
    TSelfPlayApplic app(options, seed, log);
    app.Run();
    log.flush();
    const bool network = options.HostPort || !options.JoinLink.empty();
    if (!app.Succeeded()) {
        if (!network)
            std::fprintf(stderr, "quorvane-selfplay: a game did not come to an end\n");
        // The fallback keeps a failed run from ever returning zero.
        return app.ExitCode() ? app.ExitCode() : 1;
    }
    // The stream remembers a failed write, so an incomplete log gives 1 even when the games ended
    // well.
    return log ? 0 : 1;
}
