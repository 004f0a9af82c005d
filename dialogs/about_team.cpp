#include "dialogs/about_team.h"

#include <string>

#include "app/lumo_applic.h"
#include "app/text_table.h"
#include "platform/sound.h"

const TResponseTable<TAboutTeam> TAboutTeam::Responses{
    OnCommand(20007, &TAboutTeam::CmClose),
};

TAboutTeam::TAboutTeam(TLumoApplic* app, TWindow* parent, int resId)
    : TDialog(parent, resId),
      App(app),
      Title(new TStatic(this, 15049)),
      Subtitle(new TStatic(this, 15050)),
      Blocks{std::make_unique<TStatic>(this, 15051), std::make_unique<TStatic>(this, 15052),
             std::make_unique<TStatic>(this, 15053)},
      CloseButton(new TButton(this, 20007)),
      Sound(FindResource("IDWAV_APPLAUSE"))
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
    Title->SetText(TextTable::Text(105));
    Subtitle->SetText(TextTable::Text(106));
    // Three blocks of three lines: 107-109, 110-112, 113-115.
    for (int b = 0; b < 3; ++b) {
        const int k = 107 + 3 * b;
        const std::string block = std::string(TextTable::Text(k)) + "\n" + TextTable::Text(k + 1) + "\n" +
                                  TextTable::Text(k + 2);
        Blocks[b]->SetText(block.c_str());
    }
    CloseButton->SetWindowText(TextTable::Text(116));
}

// The applause plays to its end before the box goes.
void TAboutTeam::CmClose()
{
    if (Sound)
        sndPlaySound(Sound.Data, SND_SYNC | SND_MEMORY);
    CloseWindow(IDCANCEL);
}
