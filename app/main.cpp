// The program's entry point.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/lumo_applic.h"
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

}  // namespace

// Makes the application object, runs it and hands back its exit code.
int OwlMain(int /*argc*/, char* /*argv*/[])
{
    TLumoApplic* app = new TLumoApplic;
    const int result = app->Run();
    delete app;
    return result;
}

int main(int argc, char** argv)
{
    TApplication::SetArguments(argc, argv);
    LogMessageBoxesIfAsked();
    LogSoundsIfAsked();
    // The dialog layouts are the program's resources: known before the first
    // dialog, the language dialog of a first start.
    RegisterGameDialogTemplates();
    return OwlMain(argc, argv);
}
