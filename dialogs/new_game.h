#pragma once

#include <memory>

#include "dialogs/dialog_ids.h"
#include "platform/button.h"
#include "platform/combo_box.h"
#include "platform/dialog.h"
#include "platform/h_slider.h"
#include "platform/static.h"

class TLumoApplic;

// The set-up of the next game: board size, how many seats people and the
// program play, and the computer players' level. Only seat counts that make
// two or four seats can be chosen, and the two larger boards only when the
// screen is wide enough for them. Nothing reaches the game before CmStart.
class TNewGame : public TDialog {
public:
    TNewGame(TLumoApplic* app, TWindow* parent, int resId = IDD_NEWGAME);
    ~TNewGame() override;

    void SetupWindow() override;
    // Refills the size list, marking the sizes the screen is too narrow for,
    // and selects the size in use.
    void FillSizes();
    // A marked size was confirmed: the largest size that fits replaces it.
    void CheckSize();
    // The human count changed: the computer choices that make two or four seats.
    void HumansChanged();
    // One stop left or right for the line and page steps; nothing else moves it.
    void EvHScroll(UINT code, int position, HWND slider);
    // Applies the choices: the board is rebuilt and the panel reset.
    void CmStart();

    // --- fields, in this order ---
    TLumoApplic* App;
    std::unique_ptr<TComboBox> SizeList;
    std::unique_ptr<TComboBox> HumanList;
    std::unique_ptr<TComboBox> ComputerList;
    std::unique_ptr<TStatic> LevelName;
    std::unique_ptr<TStatic> Labels[4];
    std::unique_ptr<TButton> StartButton;
    std::unique_ptr<TButton> CancelButton;    // IDCANCEL
    std::unique_ptr<THSlider> LevelSlider;    // made here, not in the template

    static const TResponseTable<TNewGame> Responses;

private:
    // The computer counts that go with h human seats.
    void AddComputerChoices(int humans);
    void ShowLevelName(int stop);
};
