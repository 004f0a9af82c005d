/*
 * Fills a dialog from the text table and plays a sound when its button closes it. The constructor
 * creates the control objects and finds the sound, SetupWindow sets the texts, and the response
 * table sends the button's command to CmClose.
 */
#include "dialogs/about_lumo.h"

#include <string>

#include "app/lumo_applic.h"
#include "app/text_ids.h"
#include "app/text_table.h"
#include "dialogs/control_ids.h"
#include "platform/sound.h"

const TResponseTable<TAboutLumo> TAboutLumo::Responses{
    OnCommand(IDC_ABOUTLUMO_CLOSE, &TAboutLumo::CmClose),
};

TAboutLumo::TAboutLumo(TLumoApplic* app, TWindow* parent, int resId)
    : TDialog(parent, resId),
      App(app),
      Title(new TStatic(this, IDC_ABOUTLUMO_TITLE)),
      Blocks{std::make_unique<TStatic>(this, IDC_ABOUTLUMO_BLOCKS), std::make_unique<TStatic>(this, IDC_ABOUTLUMO_BLOCKS + 1)},
      CloseButton(new TButton(this, IDC_ABOUTLUMO_CLOSE)),
      Sound(FindResource("IDWAV_ISEE"))
{
    Responds(Responses);
}

TAboutLumo::~TAboutLumo()
{
    StopResponding();
}

void TAboutLumo::SetupWindow()
{
    TDialog::SetupWindow();
    Title->SetText(TextTable::Text(TXT_ABOUTLUMO_TITLE));

    const std::string first = std::string(TextTable::Text(TXT_ABOUTLUMO_NAME)) + "\n" + TextTable::Text(TXT_ABOUTLUMO_TAGLINE) + "\n" +
                              TextTable::Text(TXT_ABOUTLUMO_VERSION) + " " + TextTable::Text(TXT_ABOUTLUMO_MAKER);
    Blocks[0]->SetText(first.c_str());

    std::string second = TextTable::Text(TXT_ABOUTLUMO_RULES);
    // The rules text is six consecutive ids, TXT_ABOUTLUMO_RULES to +5; a line added to it must
    // extend the run and this limit together.
    for (int k = TXT_ABOUTLUMO_RULES + 1; k <= TXT_ABOUTLUMO_RULES + 5; ++k)
        second += std::string("\n") + TextTable::Text(k);
    Blocks[1]->SetText(second.c_str());

    CloseButton->SetWindowText(TextTable::Text(TXT_ABOUTLUMO_CLOSE));
}

// The sound plays to its end before the box goes: the box's farewell.
void TAboutLumo::CmClose()
{
    // SND_SYNC returns only when the sound has ended, which holds CloseWindow back; without the
    // resource the box closes at once.
    if (Sound)
        sndPlaySound(Sound.Data, SND_SYNC | SND_MEMORY);
    CloseWindow(IDCANCEL);
}
