#pragma once

#include <memory>

#include "dialogs/dialog_ids.h"
#include "platform/button.h"
#include "platform/dialog.h"
#include "platform/resources.h"
#include "platform/static.h"

class TLumoApplic;

// About the team: a picture, a title, a subtitle and three blocks of three
// lines. Its button plays the applause to its end, whatever the "Play
// sounds" setting, and then closes the box; Escape and Enter close it silently.
class TAboutTeam : public TDialog {
public:
    TAboutTeam(TLumoApplic* app, TWindow* parent, int resId = IDD_ABOUTTEAM);
    ~TAboutTeam() override;

    void SetupWindow() override;
    void CmClose();

    // --- fields, in this order ---
    TLumoApplic* App;
    std::unique_ptr<TStatic> Title;
    std::unique_ptr<TStatic> Subtitle;
    std::unique_ptr<TStatic> Blocks[3];
    std::unique_ptr<TButton> CloseButton;
    TResource Sound;                       // IDWAV_APPLAUSE

    static const TResponseTable<TAboutTeam> Responses;
};
