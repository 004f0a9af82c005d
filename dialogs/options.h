#pragma once

#include <cstdint>
#include <memory>

#include "dialogs/dialog_ids.h"
#include "platform/button.h"
#include "platform/check_box.h"
#include "platform/dialog.h"
#include "platform/static.h"

class TLumoApplic;
struct TSetting;

// The five settings: the language (through the language dialog), the splash
// at start-up and the three switches of the game screen. OK applies them all
// and stores "Show splash" and "Language"; the Save all button also
// stores the three switches; cancel changes nothing.
class TOptions : public TDialog {
public:
    TOptions(TLumoApplic* app, TWindow* parent, int resId = IDD_OPTIONS);
    ~TOptions() override;

    void SetupWindow() override;
    // The language line: TXT_OPTIONS_LANGUAGE and the name of ChosenLanguage.
    void ShowLanguage();

    void CmLanguage();
    void CmOk();
    void CmSave();
    void CmCancel();

    // The box that shows a switch of app/settings_table.h.
    TCheckBox& BoxOf(const TSetting& setting) const;

    // --- fields, in this order ---
    TLumoApplic* App;
    int32_t ChosenLanguage;                    // starts as the application's SavedLanguage
    std::unique_ptr<TStatic> LanguageLine;
    std::unique_ptr<TCheckBox> SplashBox;      // setting "Show splash"
    std::unique_ptr<TCheckBox> SoundsBox;      // setting "Play sounds"
    std::unique_ptr<TCheckBox> CellsBox;       // setting "Show cells"
    std::unique_ptr<TCheckBox> MagnetBox;      // setting "Magnet mouse"
    std::unique_ptr<TButton> LanguageButton;
    std::unique_ptr<TButton> SaveButton;
    std::unique_ptr<TButton> CancelButton;

    static const TResponseTable<TOptions> Responses;

private:
    // The four switches and the chosen language, into the application.
    void Apply();
};
