/*
 * Edits the program's settings on a working copy: the check boxes and ChosenLanguage hold the
 * choices until OK or Save all moves them into the application. SettingsTable drives both
 * directions, SetupWindow filling the boxes from the flags and Apply reading them back, while
 * BoxOf pairs an entry with its box. Both confirming commands call Apply before they store, so
 * what is written is what was just chosen.
 */
#include "dialogs/options.h"

#include <string>

#include "app/languages.h"
#include "app/lumo_applic.h"
#include "app/settings_table.h"
#include "app/text_ids.h"
#include "app/text_table.h"
#include "dialogs/control_ids.h"
#include "dialogs/dialog_ids.h"
#include "dialogs/language.h"

const TResponseTable<TOptions> TOptions::Responses{
    OnCommand(IDC_OPTIONS_LANGUAGE, &TOptions::CmLanguage),
    OnCommand(IDC_OPTIONS_OK, &TOptions::CmOk),
    OnCommand(IDC_OPTIONS_SAVE, &TOptions::CmSave),
    OnCommand(IDC_OPTIONS_CANCEL, &TOptions::CmCancel),
};

TOptions::TOptions(TLumoApplic* app, TWindow* parent, int resId)
    : TDialog(parent, resId),
      App(app),
      ChosenLanguage(app->SavedLanguage),
      LanguageLine(new TStatic(this, IDC_OPTIONS_LANGUAGELINE)),
      SplashBox(new TCheckBox(this, IDC_OPTIONS_SHOWSPLASH)),
      SoundsBox(new TCheckBox(this, IDC_OPTIONS_PLAYSOUNDS)),
      CellsBox(new TCheckBox(this, IDC_OPTIONS_SHOWCELLS)),
      MagnetBox(new TCheckBox(this, IDC_OPTIONS_MAGNETMOUSE)),
      LanguageButton(new TButton(this, IDC_OPTIONS_LANGUAGE)),
      SaveButton(new TButton(this, IDC_OPTIONS_SAVE)),
      CancelButton(new TButton(this, IDC_OPTIONS_CANCEL))
{
    Responds(Responses);
}

TOptions::~TOptions()
{
    StopResponding();
}

void TOptions::SetupWindow()
{
    TDialog::SetupWindow();
    ShowLanguage();

    for (const TSetting& setting : SettingsTable()) {
        // An entry with a null Flag has no box here; skipping it also keeps the null member
        // pointer from being followed.
        if (!setting.Flag)
            continue;
        TCheckBox& box = BoxOf(setting);
        box.SetWindowText(TextTable::Text(setting.Text));
        box.SetCheck(App->*setting.Flag ? BF_CHECKED : BF_UNCHECKED);
    }
    LanguageButton->SetWindowText(TextTable::Text(TXT_OPTIONS_CHANGE));
    SaveButton->SetWindowText(TextTable::Text(TXT_OPTIONS_SAVE));
    CancelButton->SetWindowText(TextTable::Text(TXT_CANCEL));
}

// Pairs by control id. An id that matches no box falls back to SplashBox, so a new flagged setting
// needs its box added to this list.
TCheckBox& TOptions::BoxOf(const TSetting& setting) const
{
    for (TCheckBox* box : {SplashBox.get(), SoundsBox.get(), CellsBox.get(), MagnetBox.get()})
        if (box->GetId() == setting.CheckBox)
            return *box;
    return *SplashBox;
}

void TOptions::ShowLanguage()
{
    std::string line = TextTable::Text(TXT_OPTIONS_LANGUAGE);
    if (IsKnownLanguage(ChosenLanguage))
        line += TextTable::Text(LanguageInfo(ChosenLanguage).NameText);
    LanguageLine->SetText(line.c_str());
}

// The choice waits for OK or the Save all button; nothing is applied here.
void TOptions::CmLanguage()
{
    TLanguage* dialog = new TLanguage(this, IDD_LANGUAGE);
    dialog->Execute();
    // A Choice that is no known language leaves the earlier one standing. Choice is read from the
    // dialog object after Execute returns, so the object is deleted last.
    if (IsKnownLanguage(dialog->Choice))
        ChosenLanguage = dialog->Choice;
    ShowLanguage();
    delete dialog;
}

// A switch counts as on only when its box is in the checked state.
void TOptions::Apply()
{
    for (const TSetting& setting : SettingsTable())
        if (setting.Flag)
            App->*setting.Flag = BoxOf(setting).GetCheck() == BF_CHECKED;
    // Only SavedLanguage changes here; App->Language, which other dialogs read, is left alone.
    App->SavedLanguage = ChosenLanguage;
}

void TOptions::CmOk()
{
    Apply();
    App->SaveSettings(true);
    CloseWindow(IDOK);
}

// What OK does, with the three switches stored too, in the same write.
void TOptions::CmSave()
{
    Apply();
    App->SaveAllSettings();
    CloseWindow(IDOK);
}

void TOptions::CmCancel()
{
    CloseWindow(IDCANCEL);
}
