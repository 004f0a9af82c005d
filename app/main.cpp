// The program's entry point.

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/lumo_applic.h"
#include "app/program_identity.h"
#include "platform/message_box.h"
#include "platform/sound.h"
#include "resources/templates/game_dialog_templates.h"

namespace {

// The start-up checks of the test suite run this very program and need to see
// the message that ended it: with QUORVANE_MESSAGE_LOG naming a file, every
// message box is appended there (caption line, text, blank line) instead of
// being shown, and counts as answered with OK.
void LogMessageBoxesIfAsked()
{
    const char* log = std::getenv("QUORVANE_MESSAGE_LOG");
    if (!log || !*log)
        return;
    const std::string path = log;
    SetMessageBoxHook([path](const TMessageBoxCall& call) {
        if (std::FILE* file = std::fopen(path.c_str(), "ab")) {
            const std::string entry = call.Caption + "\n" + call.Text + "\n\n";
            std::fwrite(entry.data(), 1, entry.size(), file);
            std::fclose(file);
        }
        return IDOK;
    });
}

// The end-to-end check of the sound compares what a sound server played with
// what the game asked for: with QUORVANE_SOUND_LOG naming a file, every call
// of sndPlaySound is appended there as one line: the monotonic clock in
// microseconds when it was made and when it returned, its flags, its result
// and the sound's name.
void LogSoundsIfAsked()
{
    const char* log = std::getenv("QUORVANE_SOUND_LOG");
    if (!log || !*log)
        return;
    const std::string path = log;
    SetSoundCallHook([path](const TSoundCall& call) {
        using std::chrono::microseconds;
        auto us = [](std::chrono::steady_clock::time_point t) {
            return static_cast<long long>(std::chrono::duration_cast<microseconds>(t.time_since_epoch()).count());
        };
        if (std::FILE* file = std::fopen(path.c_str(), "ab")) {
            std::fprintf(file, "%lld %lld %u %d %s\n", us(call.Called), us(call.Returned), call.Flags, call.Result,
                         call.Name.c_str());
            std::fclose(file);
        }
    });
}

// --help and --version answer at once, as GNU programs do, without a display
// or anything of the player's; true when one of them was asked (first wins).
bool AnsweredHelpOrVersion(int argc, char** argv, int& status)
{
    for (int i = 1; i < argc; ++i) {
        const bool help = std::strcmp(argv[i], "--help") == 0;
        if (!help && std::strcmp(argv[i], "--version") != 0)
            continue;
        const std::string text = help ? std::string("Usage: quorvane [--help | --version | LINK]\n"
                                                    "Starts Quorvane, a turn-based game of lumos and territory for two or four\n"
                                                    "seats played at one keyboard and mouse or by the computer.\n"
                                                    "\n"
                                                    "  --help     show this help and exit\n"
                                                    "  --version  show the version and exit\n"
                                                    "  LINK       an invitation (quorvane:...) to a network game,\n"
                                                    "             opened in the join dialog\n"
                                                    "\n"
                                                    "Each player's high scores are kept in the game folder\n"
                                                    "${XDG_DATA_HOME:-~/.local/share}/Zeltrimo/Quorvane/, the settings in\n"
                                                    "${XDG_CONFIG_HOME:-~/.config}/Zeltrimo/Quorvane.conf; the manual page\n"
                                                    "quorvane(6) tells the rest.\n"
                                                    "\n"
                                                    "Report bugs at <") +
                                            BugTracker + ">.\nQuorvane's home: <" + ProjectHome + ">.\n"
                                      : VersionText("quorvane");
        std::fputs(text.c_str(), stdout);
        status = std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
        return true;
    }
    return false;
}

// The launcher's errors reach a player who started the game from a menu, with
// no terminal to read them on: "--show-error TEXT" shows TEXT in the game's
// message box and ends with exit status 1, since the game did not start.
bool ShowedLauncherError(int argc, char** argv)
{
    if (argc != 3 || std::strcmp(argv[1], "--show-error") != 0)
        return false;
    TApplication shell;
    MessageBox(nullptr, argv[2], "Quorvane", MB_OK);
    return true;
}

// An argument in the link's scheme, quorvane:, whatever its case. A link that is
// not quite right still opens the join dialog, which says what is wrong with it.
bool IsInvitationLink(const char* argument)
{
    constexpr char scheme[] = "quorvane:";
    for (std::size_t i = 0; i + 1 < sizeof scheme; ++i)
        if (std::tolower(static_cast<unsigned char>(argument[i])) != scheme[i])
            return false;
    return true;
}

}  // namespace

// Makes the application object, runs it and hands back its exit code. An
// invitation link among the arguments (the desktop opens the game with the link
// a player clicked) is kept for the join dialog; the player still chooses to join.
int OwlMain(int argc, char* argv[])
{
    TLumoApplic* app = new TLumoApplic;
    for (int i = 1; i < argc; ++i)
        if (IsInvitationLink(argv[i]))
            app->StartLink = argv[i];
    const int result = app->Run();
    delete app;
    return result;
}

int main(int argc, char** argv)
{
    if (int status = 0; AnsweredHelpOrVersion(argc, argv, status))
        return status;
    // The launcher's installation step: no window, no toolkit.
    if (argc == 2 && std::strcmp(argv[1], "--install-settings-key") == 0)
        return TLumoApplic::InstallSettingsKey() ? 0 : 1;
    if (!TApplication::HasDisplay()) {
        std::fputs("quorvane: no display to show the game on (neither DISPLAY nor WAYLAND_DISPLAY is set)\n", stderr);
        return 1;
    }
    TApplication::SetArguments(argc, argv);
    TApplication::SetDesktopFileName(DesktopFileId);
    LogMessageBoxesIfAsked();
    LogSoundsIfAsked();
    // The dialog layouts are the program's resources: known before the first
    // dialog, the language dialog of a first start.
    RegisterGameDialogTemplates();
    if (ShowedLauncherError(argc, argv))
        return 1;
    return OwlMain(argc, argv);
}
