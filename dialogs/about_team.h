#pragma once

#include <memory>

#include "dialogs/about_box.h"
#include "dialogs/dialog_ids.h"

// About the team: a picture, a title, a subtitle and three blocks of three
// lines; its button plays the applause.
class TAboutTeam : public TAboutBox {
public:
    TAboutTeam(TLumoApplic* app, TWindow* parent, int resId = IDD_ABOUTTEAM);
    ~TAboutTeam() override;

    void SetupWindow() override;

    std::unique_ptr<TStatic> Subtitle;
    std::unique_ptr<TStatic> Blocks[3];

    static const TResponseTable<TAboutTeam> Responses;
};
