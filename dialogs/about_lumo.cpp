/*
 * Fills the box about the game with its texts in SetupWindow; building the controls and closing
 * with a sound are left mostly to TAboutBox.
 */
#include "dialogs/about_lumo.h"

#include <string>

#include "app/text_ids.h"
#include "app/text_table.h"
#include "dialogs/control_ids.h"

const TResponseTable<TAboutLumo> TAboutLumo::Responses{
    OnCommand(IDC_ABOUTLUMO_CLOSE, &TAboutLumo::CmClose),
};

TAboutLumo::TAboutLumo(TLumoApplic* app, TWindow* parent, int resId)
    : TAboutBox(app, parent, resId, IDC_ABOUTLUMO_TITLE, IDC_ABOUTLUMO_CLOSE, "IDWAV_ISEE"),
      Blocks{std::make_unique<TStatic>(this, IDC_ABOUTLUMO_BLOCKS), std::make_unique<TStatic>(this, IDC_ABOUTLUMO_BLOCKS + 1)}
{
    Responds(Responses);
}

TAboutLumo::~TAboutLumo()
{
    // Runs while Blocks still exists; the base destructor calls it a second time.
    StopResponding();
}

void TAboutLumo::SetupWindow()
{
    TDialog::SetupWindow();
    Title->SetText(TextTable::Text(TXT_ABOUTLUMO_TITLE));
    // The version and the maker share the block's last line.
    const std::string first = Lines(TXT_ABOUTLUMO_NAME, 3) + " " + TextTable::Text(TXT_ABOUTLUMO_MAKER);
    Blocks[0]->SetText(first.c_str());
    // Reads six texts in a row, up to TXT_ABOUTLUMO_RULES + 5, so their ids must stay consecutive.
    Blocks[1]->SetText(Lines(TXT_ABOUTLUMO_RULES, 6).c_str());
    CloseButton->SetWindowText(TextTable::Text(TXT_ABOUTLUMO_CLOSE));
}
