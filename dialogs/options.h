#pragma once

#include <cstdint>
#include <memory>

#include "dialogs/dialog_ids.h"
#include "platform/button.h"
#include "platform/check_box.h"
#include "platform/dialog.h"
#include "platform/static.h"

class TLumoApplic;

// The five settings: the language (through the language dialog), the splash
// at start-up and the three switches of the game screen. OK applies them all
// and stores "Show splash" and "Language"; the button labelled by text 70 also
// stores the three switches; cancel changes nothing.
class TOptions : public TDialog {
public:
    TOptions(TLumoApplic* app, TWindow* parent, int resId = IDD_OPTIONS);
    ~TOptions() override;

    void SetupWindow() override;
    // The language line: text 122 and the name of ChosenLanguage.
    void ShowLanguage();

    void CmLanguage();   // 20017
    void CmOk();         // 20004
    void CmSave();       // 20003
    void CmCancel();     // 20005

    // --- fields, in this order ---
    TLumoApplic* App;
    int32_t ChosenLanguage;                    // starts as the application's SavedLanguage
    std::unique_ptr<TStatic> LanguageLine;     // 15032
    std::unique_ptr<TCheckBox> SplashBox;      // 5001 "Show splash"
    std::unique_ptr<TCheckBox> SoundsBox;      // 5002 "Play sounds"
    std::unique_ptr<TCheckBox> CellsBox;       // 5003 "Show cells"
    std::unique_ptr<TCheckBox> MagnetBox;      // 5004 "Magnet mouse"
    std::unique_ptr<TButton> LanguageButton;   // 20017
    std::unique_ptr<TButton> SaveButton;       // 20003
    std::unique_ptr<TButton> CancelButton;     // 20005

    static const TResponseTable<TOptions> Responses;
};
