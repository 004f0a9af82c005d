#include "dialogs/splash.h"

#include <string>

#include "app/text_ids.h"
#include "app/text_table.h"
#include "dialogs/control_ids.h"

TSplash::TSplash(TWindow* parent, int resId) : TDialog(parent, resId), TextLine(new TStatic(this, IDC_SPLASH_LINE)) {}

TSplash::~TSplash() = default;

// The field is two lines high; the text stands on the second.
void TSplash::SetupWindow()
{
    TDialog::SetupWindow();
    const std::string line = std::string("\n") + TextTable::Text(TXT_SPLASH_LINE);
    TextLine->SetText(line.c_str());
}
