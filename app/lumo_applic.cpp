#include "app/lumo_applic.h"

#include <cstdio>
#include <cstdlib>

#include "app/languages.h"
#include "app/net_play.h"
#include "app/text_ids.h"
#include "app/text_table.h"
#include "dialogs/dialog_ids.h"
#include "dialogs/language.h"
#include "dialogs/splash.h"
#include "platform/decorated_frame.h"
#include "platform/message_box.h"
#include "platform/sleep.h"
#include "screen/work_zone.h"

namespace {

// Shown before any language file is read, so it speaks all three languages
// and carries a caption of its own.
const char* const MissingFilesCaption = "Quorvane critical error";
const char* const MissingFilesText =
    "Files are missing. Please re-install the game...\n"
    "Des fichiers sont manquant. Veuillez ré-installer le jeu...\n"
    "ファイルがなくなりました。もう一度インストールしてください...\n";

// A start-up that cannot go on ends the process here, after its message:
// the main window was never shown and nothing is left to save.
[[noreturn]] void EndStartUp()
{
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace

TLumoApplic::TLumoApplic() : TApplication(nullptr)
{
    Responds(Responses);
    SetDefaultSettings();
}

TLumoApplic::~TLumoApplic()
{
    // The frame (and with it the work zone) is the application's main window
    // and goes with the base class.
    StopResponding();
}

void TLumoApplic::InitMainWindow()
{
    WorkZone = new TWorkZone(this);

    // Fixed in size: caption, system menu and minimize box only. The board,
    // once built, gives the frame its size and place.
    Frame = new TDecoratedFrame(nullptr, nullptr, WorkZone, true, this);
    Frame->Attr.Style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

    Frame->SetIcon(this, "IDICO_LUMOMENU");
    SetMainWindow(Frame);
    // The work zone answers WM_GETDLGCODE with all keys, so the players' keys
    // get through the dialog-style navigation.
    Frame->EnableKBHandler();

    SetDefaultSettings();

    ReadLanguage();

    if (Language == NoLanguageChosen) {
        // First start: the choice is stored at once, before the settings are
        // read, so a stored "Show splash" of 0 turns back to 1 here.
        TLanguage* dialog = new TLanguage(nullptr, IDD_LANGUAGE);
        dialog->Execute();
        SavedLanguage = dialog->Choice;
        Language = LanguageInfo(dialog->Choice).Number;
        SaveSettings(true);
        delete dialog;
    } else {
        Language = LanguageInfo(Language).Number;
    }

    if (!TextTable::Load(Language)) {
        MessageBox(nullptr, MissingFilesText, MissingFilesCaption, MB_OK);
        SetMainWindow(nullptr);
        delete Frame;
        EndStartUp();
    }

    Frame->SetCaption(TextTable::Text(TXT_CAPTION));

    if (!ReadSettings()) {
        SetMainWindow(nullptr);
        delete Frame;
        EndStartUp();
    }

    if (ShowSplash) {
        // Start-up waits without handling messages; the splash is painted
        // before the wait begins.
        TSplash* splash = new TSplash(nullptr, IDD_SPLASH);
        splash->Create();
        Sleep(3000);
        splash->CloseWindow(IDCANCEL);
        delete splash;
    }

    MakeHighScoreFile();

    PlayerKeyDialog = nullptr;
}
