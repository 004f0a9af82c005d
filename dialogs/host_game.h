#pragma once

#include <memory>

#include "dialogs/dialog_ids.h"
#include "platform/button.h"
#include "platform/combo_box.h"
#include "platform/dialog.h"
#include "platform/edit.h"
#include "platform/static.h"

class TLumoApplic;
class TNetPlay;

// Hosting a network game. The player says who plays the seats (people at this
// keyboard, computer players, players on other machines) and the port, and
// opens the game: the invitation link appears, to copy and pass on, and the
// list shows each seat of another machine as it is taken. Start is possible
// once every such seat is taken; Cancel closes the game again. Opened while a
// game is already hosted, the dialog shows it as it stands.
class THostGame : public TDialog {
public:
    THostGame(TLumoApplic* app, TWindow* parent, int resId = IDD_HOSTGAME);
    ~THostGame() override;

    void SetupWindow() override;
    void CleanupWindow() override;

    void CmOpen();
    void CmCopy();
    void CmStart();
    void CmCancel();
    // A network event (from TNetPlay, which has already handled it).
    void EvNetEvent(WPARAM event, LPARAM detail);

    // Shows the state of the hosted game: the link, the seats of other
    // machines, which controls may be used.
    void ShowState();
    void ShowStatus(const std::string& text);

    // --- fields, in this order ---
    TLumoApplic* App;
    TNetPlay* Net;
    std::unique_ptr<TComboBox> KeyboardBox;    // 0 to 3
    std::unique_ptr<TComboBox> ComputersBox;   // 0 to 3
    std::unique_ptr<TComboBox> GuestsBox;      // 1 to 3
    std::unique_ptr<TEdit> PortEdit;
    std::unique_ptr<TButton> OpenButton;
    std::unique_ptr<TEdit> LinkEdit;
    std::unique_ptr<TButton> CopyButton;
    std::unique_ptr<TStatic> GuestList;
    std::unique_ptr<TStatic> Status;
    std::unique_ptr<TButton> StartButton;
    std::unique_ptr<TButton> CancelButton;

    static const TResponseTable<THostGame> Responses;
};
