/*
 * Lets the player set up and open a hosted network game, then follows it until it starts. CmOpen
 * checks the seat counts and the port and passes them to Net, which holds the state of the game.
 * ShowState rebuilds the controls from that state when the dialog opens, after a successful CmOpen
 * and after each network event. SetupWindow makes the dialog Net's listener and CleanupWindow
 * undoes it.
 */
#include "dialogs/host_game.h"

#include <charconv>
#include <string>

#include "app/lumo_applic.h"
#include "app/net_event_text.h"
#include "app/net_play.h"
#include "app/text_ids.h"
#include "app/text_table.h"
#include "dialogs/control_ids.h"
#include "net/invitation.h"
#include "net/net_events.h"
#include "platform/clipboard.h"

const TResponseTable<THostGame> THostGame::Responses{
    OnCommand(IDOK, &THostGame::CmOpen),
    OnCommand(IDC_HOST_COPY, &THostGame::CmCopy),
    OnCommand(IDC_HOST_START, &THostGame::CmStart),
    OnCommand(IDCANCEL, &THostGame::CmCancel),
    {UM_NETEVENT, &THostGame::EvNetEvent},
};

namespace {

// An entry's index is its count less `from`, and `selected` is a count, not an index: for the
// guests, from 1 with 1 selected gives index 0. CmOpen adds the 1 back.
void FillCounts(TComboBox& box, int from, int to, int selected)
{
    for (int n = from; n <= to; ++n)
        box.AddString(std::to_string(n).c_str());
    box.SetSelIndex(selected - from);
}

// The port typed: 0 (any free port) to 65535, digits only; -1 otherwise.
int ParsePort(const std::string& text)
{
    int port = -1;
    const char* end = text.data() + text.size();
    // from_chars skips no leading blanks and takes no plus sign, and an empty text is an error. It
    // stops at the first character that is no digit, so "80a" leaves `at` short of `end` and is
    // refused. "-5" does parse, hence the test for a negative port.
    const auto [at, error] = std::from_chars(text.data(), end, port);
    if (error != std::errc() || at != end || port < 0 || port > 65535)
        return -1;
    return port;
}

}  // namespace

THostGame::THostGame(TLumoApplic* app, TWindow* parent, int resId)
    : TDialog(parent, resId),
      App(app),
      Net(app->NetPlay()),
      KeyboardBox(new TComboBox(this, IDC_HOST_KEYBOARD)),
      ComputersBox(new TComboBox(this, IDC_HOST_COMPUTERS)),
      GuestsBox(new TComboBox(this, IDC_HOST_GUESTS)),
      PortEdit(new TEdit(this, IDC_HOST_PORT, 6)),
      OpenButton(new TButton(this, IDOK)),
      LinkEdit(new TEdit(this, IDC_HOST_LINK)),
      CopyButton(new TButton(this, IDC_HOST_COPY)),
      GuestList(new TStatic(this, IDC_HOST_GUESTLIST)),
      Status(new TStatic(this, IDC_HOST_STATUS)),
      StartButton(new TButton(this, IDC_HOST_START)),
      CancelButton(new TButton(this, IDCANCEL))
{
    Responds(Responses);
}

THostGame::~THostGame()
{
    StopResponding();
}

void THostGame::SetupWindow()
{
    TDialog::SetupWindow();
    SetDlgItemText(IDC_HOST_TITLE, TextTable::Text(TXT_HOST_TITLE));
    // In the order of the ids counted up from IDC_HOST_LABELS; the label for computer players is
    // borrowed from the New game dialog.
    const int labels[] = {TXT_NET_KEYBOARD,  TXT_NEWGAME_LABELS + 2, TXT_NET_OTHERMACHINES,
                          TXT_HOST_PORT,     TXT_NET_LINK,           TXT_HOST_JOINED};
    for (int i = 0; i < 6; ++i)
        SetDlgItemText(IDC_HOST_LABELS + i, TextTable::Text(labels[i]));
    OpenButton->SetWindowText(TextTable::Text(TXT_HOST_OPEN));
    CopyButton->SetWindowText(TextTable::Text(TXT_HOST_COPY));
    StartButton->SetWindowText(TextTable::Text(TXT_HOST_START));
    CancelButton->SetWindowText(TextTable::Text(TXT_CANCEL));

    // One person here against one elsewhere, unless a hosted game says otherwise.
    FillCounts(*KeyboardBox, 0, 3, 1);
    FillCounts(*ComputersBox, 0, 3, 0);
    FillCounts(*GuestsBox, 1, 3, 1);
    // A game already hosted shows the port it really uses.
    PortEdit->SetText(std::to_string(Net->Role() == TNetPlay::Hosting ? Net->Port() : TInvitation::DefaultPort).c_str());
    Net->SetListener(this);
    ShowState();
}

void THostGame::CleanupWindow()
{
    // Net holds a pointer to this dialog, so it is cleared before the window is taken down.
    Net->SetListener(nullptr);
    TDialog::CleanupWindow();
}

// Keeps nothing of its own and reads everything from Net, so it can be called after any change.
void THostGame::ShowState()
{
    const bool hosting = Net->Role() == TNetPlay::Hosting;
    for (TWindow* setUp : {static_cast<TWindow*>(KeyboardBox.get()), static_cast<TWindow*>(ComputersBox.get()),
                           static_cast<TWindow*>(GuestsBox.get()), static_cast<TWindow*>(PortEdit.get()),
                           static_cast<TWindow*>(OpenButton.get())})
        setUp->EnableWindow(!hosting);
    CopyButton->EnableWindow(hosting);
    StartButton->EnableWindow(Net->CanStart());
    LinkEdit->SetText(hosting ? Net->Link().c_str() : "");

    std::string list;
    if (hosting) {
        const char* separator = TextTable::Text(TXT_NET_SEPARATOR);
        for (int seat = 1; seat <= 4; ++seat) {
            const TNetPlay::TRemoteSeat state = Net->RemoteSeat(seat);
            if (state == TNetPlay::NotRemote || state == TNetPlay::SeatFree)
                continue;
            // The texts from TXT_REMOTE_STATES on are: here, free, dropped, and one for any other
            // state. Free seats were skipped above and use + 1 below.
            const int stateText = state == TNetPlay::SeatHere      ? TXT_REMOTE_STATES
                                  : state == TNetPlay::SeatDropped ? TXT_REMOTE_STATES + 2
                                                                   : TXT_REMOTE_STATES + 3;
            list += std::string(TextTable::Text(TXT_SEAT_COLOURS + seat - 1)) + separator +
                    TextTable::Text(stateText) + "\n";
        }
        // Free seats follow the others, one line each and without a colour.
        for (int free = Net->FreeRemoteSeats(); free > 0; --free)
            list += std::string(TextTable::Text(TXT_REMOTE_STATES + 1)) + "\n";
        // Drops the last line break; pop_back on an empty string is undefined, so the list is
        // tested first.
        if (!list.empty())
            list.pop_back();
    }
    GuestList->SetText(list.c_str());
}

void THostGame::ShowStatus(const std::string& text)
{
    Status->SetText(text.c_str());
}

void THostGame::CmOpen()
{
    if (Net->Role() != TNetPlay::Local)
        return;
    const int keyboard = KeyboardBox->GetSelIndex();
    const int computers = ComputersBox->GetSelIndex();
    const int guests = GuestsBox->GetSelIndex() + 1;
    const int seats = keyboard + computers + guests;
    // A box with nothing selected gives a negative index, which for the guests has become 0 by
    // now. Only games of two or four seats pass: 1 + 0 + 1 is accepted, 1 + 1 + 1 is not.
    if (keyboard < 0 || computers < 0 || guests < 1 || (seats != 2 && seats != 4)) {
        ShowStatus(TextTable::Text(TXT_NET_SEATCOUNTS));
        return;
    }
    const int port = ParsePort(PortEdit->GetWindowTextString());
    // A port that does not parse never reaches Host; both failures show the same message and lead
    // back to the port.
    if (port < 0 || !Net->Host(keyboard, computers, guests, port)) {
        ShowStatus(TextTable::Text(TXT_NET_PORTTAKEN));
        PortEdit->SetFocus();
        return;
    }
    // Port 0 asks for any free port, so the box is rewritten with the one in use.
    PortEdit->SetText(std::to_string(Net->Port()).c_str());
    ShowStatus(TextTable::Text(TXT_NET_WAITINGFORPLAYERS));
    ShowState();
    // Comes after ShowState, which has just enabled this button and disabled the one pressed.
    CopyButton->SetFocus();
}

void THostGame::CmCopy()
{
    if (Net->Role() != TNetPlay::Hosting)
        return;
    SetClipboardText(Net->Link());
    ShowStatus(TextTable::Text(TXT_HOST_COPIED));
}

void THostGame::CmStart()
{
    if (!Net->CanStart())
        return;
    CloseWindow(IDOK);
    // Net is still read after CloseWindow, so the dialog object must outlive that call.
    Net->StartGame();
}

// Closing before the game has started closes the hosted game too; once it
// runs, the dialog only goes away (Leave the network game ends it).
void THostGame::CmCancel()
{
    if (Net->Role() == TNetPlay::Hosting && !Net->Started())
        Net->Leave();
    CloseWindow(IDCANCEL);
}

void THostGame::EvNetEvent(WPARAM event, LPARAM detail)
{
    // A guest's arrival answers the wait once the last seat is taken.
    if (event == NetGuestJoined || event == NetSeatsTaken)
        ShowStatus(Net->FreeRemoteSeats() > 0 ? TextTable::Text(TXT_NET_WAITINGFORPLAYERS) : "");
    else if (!NetEventMessage(static_cast<int>(event), detail).empty())
        ShowStatus(NetEventMessage(static_cast<int>(event), detail));
    // Must come before the focus moves: it enables the Start button, and a disabled window cannot
    // take keyboard input.
    ShowState();
    // Everybody is there: Enter starts.
    if (Net->CanStart())
        StartButton->SetFocus();
}
