/*
 * Records which language button was pressed: the three share one handler, which looks the button's
 * id up in Languages, keeps the number found in Choice and closes the dialog.
 */
#include "dialogs/language.h"

#include "app/languages.h"
#include "dialogs/control_ids.h"

const TResponseTable<TLanguage> TLanguage::Responses{
    OnCommand(IDC_LANGUAGE_ENGLISH, &TLanguage::CmChooseLanguage),
    OnCommand(IDC_LANGUAGE_FRENCH, &TLanguage::CmChooseLanguage),
    OnCommand(IDC_LANGUAGE_JAPANESE, &TLanguage::CmChooseLanguage),
};

TLanguage::TLanguage(TWindow* parent, int resId) : TDialog(parent, resId), Choice(0)
{
    Responds(Responses);
}

TLanguage::~TLanguage()
{
    StopResponding();
}

// The caller reads Choice; the dialog's own result means nothing.
void TLanguage::CmChooseLanguage(int id)
{
    // An id that no entry has leaves Choice as it was.
    for (const TLanguageInfo& info : Languages)
        if (info.Button == id)
            Choice = info.Number;
    CloseWindow(IDCANCEL);
}
