#pragma once

#include <memory>

#include "dialogs/about_box.h"
#include "dialogs/dialog_ids.h"

// About the game: a title and two blocks of text; its button plays "I see".
class TAboutLumo : public TAboutBox {
public:
    TAboutLumo(TLumoApplic* app, TWindow* parent, int resId = IDD_ABOUTLUMO);
    ~TAboutLumo() override;

    void SetupWindow() override;

    std::unique_ptr<TStatic> Blocks[2];

    static const TResponseTable<TAboutLumo> Responses;
};
