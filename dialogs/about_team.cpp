/*
 * Fills the box about the team with its texts in SetupWindow, adding a subtitle and three blocks
 * to what TAboutBox provides.
 */
#include "dialogs/about_team.h"

#include "app/text_ids.h"
#include "app/text_table.h"
#include "dialogs/control_ids.h"

const TResponseTable<TAboutTeam> TAboutTeam::Responses{
    OnCommand(IDC_ABOUTTEAM_CLOSE, &TAboutTeam::CmClose),
};

TAboutTeam::TAboutTeam(TLumoApplic* app, TWindow* parent, int resId)
    : TAboutBox(app, parent, resId, IDC_ABOUTTEAM_TITLE, IDC_ABOUTTEAM_CLOSE, "IDWAV_APPLAUSE"),
      Subtitle(new TStatic(this, IDC_ABOUTTEAM_SUBTITLE)),
      Blocks{std::make_unique<TStatic>(this, IDC_ABOUTTEAM_BLOCKS), std::make_unique<TStatic>(this, IDC_ABOUTTEAM_BLOCKS + 1),
             std::make_unique<TStatic>(this, IDC_ABOUTTEAM_BLOCKS + 2)}
{
    Responds(Responses);
}

TAboutTeam::~TAboutTeam()
{
    StopResponding();
}

void TAboutTeam::SetupWindow()
{
    TDialog::SetupWindow();
    Title->SetText(TextTable::Text(TXT_ABOUTTEAM_TITLE));
    Subtitle->SetText(TextTable::Text(TXT_ABOUTTEAM_SUBTITLE));
    // Block b takes texts 3b to 3b + 2: block 2 reads TXT_ABOUTTEAM_BLOCKS + 6 to + 8, so the nine
    // ids must stay consecutive and in block order.
    for (int b = 0; b < 3; ++b)
        Blocks[b]->SetText(Lines(TXT_ABOUTTEAM_BLOCKS + 3 * b, 3).c_str());
    CloseButton->SetWindowText(TextTable::Text(TXT_ABOUTTEAM_CLOSE));
}
