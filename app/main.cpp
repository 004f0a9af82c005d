// The program's entry point.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/lumo_applic.h"
#include "platform/message_box.h"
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
    // The dialog layouts are the program's resources: known before the first
    // dialog, the language dialog of a first start.
    RegisterGameDialogTemplates();
    return OwlMain(argc, argv);
}
