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
    void CmClose();   // 20007

    // --- fields, in this order ---
    TLumoApplic* App;
    std::unique_ptr<TStatic> Title;        // 15049
    std::unique_ptr<TStatic> Subtitle;     // 15050
    std::unique_ptr<TStatic> Blocks[3];    // 15051 to 15053
    std::unique_ptr<TButton> CloseButton;  // 20007
    TResource Sound;                       // IDWAV_APPLAUSE

    static const TResponseTable<TAboutTeam> Responses;
};
