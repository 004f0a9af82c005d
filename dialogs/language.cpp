#include "dialogs/language.h"

const TResponseTable<TLanguage> TLanguage::Responses{
    OnCommand(20014, &TLanguage::CmChooseLanguage),
    OnCommand(20015, &TLanguage::CmChooseLanguage),
    OnCommand(20016, &TLanguage::CmChooseLanguage),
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
    Choice = id - 20014 + 1;
    CloseWindow(IDCANCEL);
}
