#pragma once

#include <memory>
#include <string>

#include "dialogs/dialog_ids.h"
#include "platform/button.h"
#include "platform/combo_box.h"
#include "platform/dialog.h"
#include "platform/edit.h"
#include "platform/static.h"
#include "platform/win_types.h"

class TGameBrowser;

// The browser's list of games found changed (posted to the join dialog).
constexpr UINT UM_GAMESFOUND = 2211;
class TLumoApplic;
class TNetPlay;

// Joining a network game: the invitation link (filled in when the game was
// opened with one), the games found on this network (choosing one writes its
// address into the link, the secret is still the host's to give), and how many
// play at this keyboard. Join connects; the dialog closes when the host has
// taken this machine's players, and says what went wrong otherwise.
class TJoinGame : public TDialog {
public:
    TJoinGame(TLumoApplic* app, TWindow* parent, const std::string& link, int resId = IDD_JOINGAME);
    ~TJoinGame() override;

    void SetupWindow() override;
    void CleanupWindow() override;

    void CmJoin();
    void CmCancel();
    void GameChosen();       // CBN_SELCHANGE of the games found
    void EvGamesFound();     // the browser's list changed
    void EvNetEvent(WPARAM event, LPARAM detail);
    void FillFound();

    // --- fields, in this order ---
    TLumoApplic* App;
    TNetPlay* Net;
    std::string InitialLink;
    bool Joining;                               // Join pressed, no answer yet
    std::unique_ptr<TGameBrowser> Browser;      // while the dialog is open
    std::unique_ptr<TEdit> LinkEdit;
    std::unique_ptr<TComboBox> FoundBox;
    std::unique_ptr<TComboBox> SeatsBox;        // 1 to 3
    std::unique_ptr<TStatic> Status;
    std::unique_ptr<TButton> JoinButton;
    std::unique_ptr<TButton> CancelButton;

    static const TResponseTable<TJoinGame> Responses;
};
