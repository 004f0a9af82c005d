#pragma once

#include <memory>

#include "dialogs/dialog_ids.h"
#include "platform/dialog.h"
#include "platform/static.h"

class TLumoApplic;

// The ten records of the high-score file as a table: name, level, hours,
// minutes, seconds and score, best first, each field shown as stored. It only
// reads the file; its one button is the OK command.
class THighScores : public TDialog {
public:
    THighScores(TLumoApplic* app, TWindow* parent, int resId = IDD_HIGHSCORES);
    ~THighScores() override;

    void SetupWindow() override;

    // --- fields, in this order ---
    TLumoApplic* App;
    std::unique_ptr<TStatic> Columns[6];
    std::unique_ptr<TStatic> Title;
    std::unique_ptr<TStatic> Headings[4];
};
