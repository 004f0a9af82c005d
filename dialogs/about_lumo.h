#pragma once

#include <memory>

#include "dialogs/dialog_ids.h"
#include "platform/button.h"
#include "platform/dialog.h"
#include "platform/resources.h"
#include "platform/static.h"

class TLumoApplic;

// About the game: a title and two blocks of text. Its button plays "I see" to
// its end, whatever the "Play sounds" setting, and then closes the box;
// Escape and Enter close it silently.
class TAboutLumo : public TDialog {
public:
    TAboutLumo(TLumoApplic* app, TWindow* parent, int resId = IDD_ABOUTLUMO);
    ~TAboutLumo() override;

    void SetupWindow() override;
    void CmClose();   // 20006

    // --- fields, in this order ---
    TLumoApplic* App;
    std::unique_ptr<TStatic> Title;        // 15044
    std::unique_ptr<TStatic> Blocks[2];    // 15045, 15046
    std::unique_ptr<TButton> CloseButton;  // 20006
    TResource Sound;                       // IDWAV_ISEE

    static const TResponseTable<TAboutLumo> Responses;
};
