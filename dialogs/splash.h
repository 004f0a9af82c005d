#pragma once

#include <memory>

#include "dialogs/dialog_ids.h"
#include "platform/dialog.h"
#include "platform/static.h"

// The picture shown at start-up while the program waits 3 seconds: the
// emblem, one line of text and the game's name. Disabled: it takes no input.
// Created modeless; the start-up closes and deletes it.
class TSplash : public TDialog {
public:
    explicit TSplash(TWindow* parent = nullptr, int resId = IDD_SPLASH);
    ~TSplash() override;

    void SetupWindow() override;

    std::unique_ptr<TStatic> TextLine;
};
