/*
 * Copies the application's settings into controls, lets the user edit them there, and writes them
 * back when the choices are accepted. Until then the edits live only in the check boxes and
 * ChosenLanguage, so cancelling has nothing to undo. CmSave builds on CmOk and then saves a second
 * time, which makes the order of assignments and saves in CmOk matter.
 */
#include "dialogs/options.h"

#include <string>

#include "app/languages.h"
#include "app/lumo_applic.h"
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

    SplashBox->SetWindowText(TextTable::Text(TXT_OPTIONS_SHOWSPLASH));
    SoundsBox->SetWindowText(TextTable::Text(TXT_OPTIONS_PLAYSOUNDS));
    CellsBox->SetWindowText(TextTable::Text(TXT_OPTIONS_SHOWCELLS));
    MagnetBox->SetWindowText(TextTable::Text(TXT_OPTIONS_MAGNETMOUSE));
    LanguageButton->SetWindowText(TextTable::Text(TXT_OPTIONS_CHANGE));
    SaveButton->SetWindowText(TextTable::Text(TXT_OPTIONS_SAVE));
    CancelButton->SetWindowText(TextTable::Text(TXT_CANCEL));

    SplashBox->SetCheck(App->ShowSplash ? BF_CHECKED : BF_UNCHECKED);
    SoundsBox->SetCheck(App->PlaySounds ? BF_CHECKED : BF_UNCHECKED);
    CellsBox->SetCheck(App->ShowCells ? BF_CHECKED : BF_UNCHECKED);
    MagnetBox->SetCheck(App->MagnetMouse ? BF_CHECKED : BF_UNCHECKED);
}

void TOptions::ShowLanguage()
{
    std::string line = TextTable::Text(TXT_OPTIONS_LANGUAGE);
    // A value that is not a known language leaves the label alone on the line, and LanguageInfo is
    // not asked about it.
    if (IsKnownLanguage(ChosenLanguage))
        line += TextTable::Text(LanguageInfo(ChosenLanguage).NameText);
    LanguageLine->SetText(line.c_str());
}

// The choice waits for OK or the Save all button; nothing is applied here.
void TOptions::CmLanguage()
{
    TLanguage* dialog = new TLanguage(this, IDD_LANGUAGE);
    dialog->Execute();
    // Choice must be read before the delete below. Leaving with Escape gives 0, which keeps the
    // earlier ChosenLanguage.
    if (dialog->Choice >= 1 && dialog->Choice <= 3)
        ChosenLanguage = dialog->Choice;
    ShowLanguage();
    delete dialog;
}

void TOptions::CmOk()
{
    App->ShowSplash = SplashBox->GetCheck() == BF_CHECKED;
    // Only SavedLanguage is assigned here; App->Language is not.
    App->SavedLanguage = ChosenLanguage;
    // Runs before the three switches below are copied, so App still holds their old values during
    // this save.
    App->SaveSettings(true);
    App->PlaySounds = SoundsBox->GetCheck() == BF_CHECKED;
    App->ShowCells = CellsBox->GetCheck() == BF_CHECKED;
    App->MagnetMouse = MagnetBox->GetCheck() == BF_CHECKED;
    CloseWindow(IDOK);
}

void TOptions::CmSave()
{
    CmOk();
    // CmOk has now put the new switch values into App, so this save finds them there; saving first
    // would see the old ones.
    App->SaveSettings(false);
}

void TOptions::CmCancel()
{
    CloseWindow(IDCANCEL);
}
