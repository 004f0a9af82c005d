/*
 * Shows a title, a subtitle and three blocks of text, and plays a sound before its button closes
 * it. SetupWindow takes the texts from the text table; the response table routes the button's
 * command to CmClose.
 */
#include "dialogs/about_team.h"

#include <string>

#include "app/lumo_applic.h"
#include "app/text_ids.h"
#include "app/text_table.h"
#include "dialogs/control_ids.h"
#include "platform/sound.h"

const TResponseTable<TAboutTeam> TAboutTeam::Responses{
    OnCommand(IDC_ABOUTTEAM_CLOSE, &TAboutTeam::CmClose),
};

TAboutTeam::TAboutTeam(TLumoApplic* app, TWindow* parent, int resId)
    : TDialog(parent, resId),
      App(app),
      Title(new TStatic(this, IDC_ABOUTTEAM_TITLE)),
      Subtitle(new TStatic(this, IDC_ABOUTTEAM_SUBTITLE)),
      Blocks{std::make_unique<TStatic>(this, IDC_ABOUTTEAM_BLOCKS), std::make_unique<TStatic>(this, IDC_ABOUTTEAM_BLOCKS + 1),
             std::make_unique<TStatic>(this, IDC_ABOUTTEAM_BLOCKS + 2)},
      CloseButton(new TButton(this, IDC_ABOUTTEAM_CLOSE)),
      Sound(FindResource("IDWAV_APPLAUSE"))
{
    Responds(Responses);
}

TAboutTeam::~TAboutTeam()
{
    // This body runs before the unique_ptr members are destroyed, so the controls still exist at
    // this call.
    StopResponding();
}

void TAboutTeam::SetupWindow()
{
    TDialog::SetupWindow();
    Title->SetText(TextTable::Text(TXT_ABOUTTEAM_TITLE));
    Subtitle->SetText(TextTable::Text(TXT_ABOUTTEAM_SUBTITLE));
    for (int b = 0; b < 3; ++b) {
        // Each block joins three consecutive ids: b = 2 reads offsets 6, 7 and 8, so the nine ids
        // must stay in order.
        const int k = TXT_ABOUTTEAM_BLOCKS + 3 * b;
        const std::string block = std::string(TextTable::Text(k)) + "\n" + TextTable::Text(k + 1) + "\n" +
                                  TextTable::Text(k + 2);
        Blocks[b]->SetText(block.c_str());
    }
    CloseButton->SetWindowText(TextTable::Text(TXT_ABOUTTEAM_CLOSE));
}

// The applause plays to its end before the box goes.
void TAboutTeam::CmClose()
{
    // SND_MEMORY makes the first argument the wave's bytes, not a file name.
    if (Sound)
        sndPlaySound(Sound.Data, SND_SYNC | SND_MEMORY);
    CloseWindow(IDCANCEL);
}
