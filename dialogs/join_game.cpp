/*
 * Connects this machine to a hosted game. The link is given to the constructor, typed, or begun
 * from a game chosen in the list, and CmJoin hands it to Net with the number of players here. The
 * answer comes later as a network event, so Joining marks the wait: it blocks a second attempt,
 * tells CmCancel whether there is one to give up, and makes EvNetEvent ignore what arrives outside
 * it.
 */
#include "dialogs/join_game.h"

#include <string>

#include "app/lumo_applic.h"
#include "app/net_event_text.h"
#include "app/net_play.h"
#include "app/text_ids.h"
#include "app/text_table.h"
#include "dialogs/control_ids.h"
#include "net/net_events.h"
#include "platform/game_browser.h"

const TResponseTable<TJoinGame> TJoinGame::Responses{
    OnCommand(IDOK, &TJoinGame::CmJoin),
    OnCommand(IDCANCEL, &TJoinGame::CmCancel),
    OnNotify(IDC_JOIN_FOUND, CBN_SELCHANGE, &TJoinGame::GameChosen),
    {UM_GAMESFOUND, &TJoinGame::EvGamesFound},
    {UM_NETEVENT, &TJoinGame::EvNetEvent},
};

TJoinGame::TJoinGame(TLumoApplic* app, TWindow* parent, const std::string& link, int resId)
    : TDialog(parent, resId),
      App(app),
      Net(app->NetPlay()),
      InitialLink(link),
      Joining(false),
      LinkEdit(new TEdit(this, IDC_JOIN_LINK, 256)),
      FoundBox(new TComboBox(this, IDC_JOIN_FOUND)),
      SeatsBox(new TComboBox(this, IDC_JOIN_SEATS)),
      Status(new TStatic(this, IDC_JOIN_STATUS)),
      JoinButton(new TButton(this, IDOK)),
      CancelButton(new TButton(this, IDCANCEL))
{
    Responds(Responses);
}

TJoinGame::~TJoinGame()
{
    StopResponding();
}

void TJoinGame::SetupWindow()
{
    TDialog::SetupWindow();
    SetDlgItemText(IDC_JOIN_TITLE, TextTable::Text(TXT_JOIN_TITLE));
    SetDlgItemText(IDC_JOIN_LABELS, TextTable::Text(TXT_JOIN_LINK));
    SetDlgItemText(IDC_JOIN_LABELS + 1, TextTable::Text(TXT_JOIN_FOUND));
    SetDlgItemText(IDC_JOIN_LABELS + 2, TextTable::Text(TXT_NET_KEYBOARD));
    JoinButton->SetWindowText(TextTable::Text(TXT_JOIN_JOIN));
    CancelButton->SetWindowText(TextTable::Text(TXT_CANCEL));
    LinkEdit->SetText(InitialLink.c_str());
    for (int n = 1; n <= 3; ++n)
        SeatsBox->AddString(std::to_string(n).c_str());
    SeatsBox->SetSelIndex(0);
    // Needs the window's handle to post to, and must exist before FillFound, which reads its list.
    Browser = std::make_unique<TGameBrowser>(GetHandle(), UM_GAMESFOUND);
    FillFound();
    Net->SetListener(this);
    LinkEdit->SetFocus();
}

void TJoinGame::CleanupWindow()
{
    Net->SetListener(nullptr);
    // The browser posts to this window, so it goes before the window does.
    Browser.reset();
    TDialog::CleanupWindow();
}

// Each refill puts the selection back on the first line; a link already written stays.
void TJoinGame::FillFound()
{
    FoundBox->ClearList();
    const auto& games = Browser->Games();
    // The first line is something to read in the closed list, never a
    // choice: whether games were found. The games follow it.
    FoundBox->AddString(TextTable::Text(games.empty() ? TXT_JOIN_NONEFOUND : TXT_JOIN_CHOOSEFOUND));
    for (const TFoundGame& game : games)
        FoundBox->AddString((game.Name + " \xE2\x80\x94 " + game.Address + ":" + std::to_string(game.Port)).c_str());
    FoundBox->SetSelIndex(0);
}

void TJoinGame::EvGamesFound()
{
    FillFound();
}

// The announcement holds no secret: the link is begun with the game's address
// and the player types the secret the host gave after it.
void TJoinGame::GameChosen()
{
    const int index = FoundBox->GetSelIndex() - 1;
    const auto& games = Browser->Games();
    if (index < 0 || index >= static_cast<int>(games.size()))
        return;
    const TFoundGame& game = games[index];
    LinkEdit->SetText(("quorvane://" + game.Address + ":" + std::to_string(game.Port) + "/").c_str());
    LinkEdit->SetFocus();
}

void TJoinGame::CmJoin()
{
    if (Joining)
        return;
    // Index 0 means one player. A false result is reported at once and leaves Joining unset, so
    // the player can correct the link and try again.
    if (!Net->Join(LinkEdit->GetWindowTextString(), SeatsBox->GetSelIndex() + 1)) {
        Status->SetText(TextTable::Text(TXT_NET_WRONGLINK));
        LinkEdit->SetFocus();
        return;
    }
    Joining = true;
    JoinButton->EnableWindow(false);
    Status->SetText(TextTable::Text(TXT_JOIN_CONNECTING));
}

void TJoinGame::CmCancel()
{
    if (Joining)
        Net->Leave();
    CloseWindow(IDCANCEL);
}

void TJoinGame::EvNetEvent(WPARAM event, LPARAM detail)
{
    if (!Joining)
        return;
    if (event == NetJoined) {
        Joining = false;
        CloseWindow(IDOK);
        return;
    }
    const std::string message = NetEventMessage(static_cast<int>(event), detail);
    // An event without a message is no answer: the attempt goes on waiting.
    if (message.empty())
        return;
    // Any other answer ends this attempt; TNetPlay has already let the session go.
    Joining = false;
    JoinButton->EnableWindow(true);
    Status->SetText(message.c_str());
}
