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
    void CmClose();

    // --- fields, in this order ---
    TLumoApplic* App;
    std::unique_ptr<TStatic> Title;
    std::unique_ptr<TStatic> Blocks[2];
    std::unique_ptr<TButton> CloseButton;
    TResource Sound;                       // IDWAV_ISEE

    static const TResponseTable<TAboutLumo> Responses;
};
