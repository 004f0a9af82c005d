/*
 * Gives the about boxes their shared behaviour: a title, a close button that plays the box's sound
 * before closing, and a helper that builds a block from table texts.
 */
#include "dialogs/about_box.h"

#include "app/text_table.h"
#include "platform/sound.h"

TAboutBox::TAboutBox(TLumoApplic* app, TWindow* parent, int resId, int titleId, int closeId, const char* sound)
    : TDialog(parent, resId),
      App(app),
      Title(new TStatic(this, titleId)),
      CloseButton(new TButton(this, closeId)),
      Sound(FindResource(sound))
{
}

TAboutBox::~TAboutBox()
{
    StopResponding();
}

// The sound plays to its end before the box goes: the box's farewell.
void TAboutBox::CmClose()
{
    if (Sound)
        sndPlaySound(Sound.Data, SND_SYNC | SND_MEMORY);
    CloseWindow(IDCANCEL);
}

std::string TAboutBox::Lines(int first, int count)
{
    std::string lines = TextTable::Text(first);
    // The break goes before each further text, so none trails: a count of 3 gives two breaks.
    for (int k = first + 1; k < first + count; ++k)
        lines += std::string("\n") + TextTable::Text(k);
    return lines;
}
