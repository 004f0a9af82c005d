#include "app/net_play.h"

#include <unistd.h>

#include <string>

#include "app/command_ids.h"
#include "app/lumo_applic.h"
#include "app/net_event_text.h"
#include "app/text_ids.h"
#include "app/text_table.h"
#include "board/game_area.h"
#include "net/invitation.h"
#include "net/net_events.h"
#include "net/net_guest.h"
#include "net/net_host.h"
#include "platform/decorated_frame.h"
#include "platform/game_announcement.h"
#include "platform/local_address.h"
#include "platform/menu.h"
#include "rules/dispatcher.h"
#include "screen/work_zone.h"

const TResponseTable<TNetPlay> TNetPlay::Responses{
    {UM_NETEVENT, &TNetPlay::EvNetEvent},
};

namespace {

constexpr int NoText = -1;

// The name a hosted game is announced under: this machine's, which players
// on the same network know it by (a clash is settled by the announcement).
std::string MachineName()
{
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0 || !name[0])
        return "Quorvane";
    return name;
}

bool HasSeat(LPARAM mask, int seat) { return (mask & (1 << (seat - 1))) != 0; }

}  // namespace

TNetPlay::TNetPlay(TLumoApplic* app, TWindow* parent)
    : TWindow(parent, "network play"), App(app), CurrentRole(Local), StartPressed(false), Remote{}, Listener(nullptr),
      LocalSetUp{}, HostGameSeen(false)
{
    Responds(Responses);
    Attr.Style &= ~WS_VISIBLE;
    Dispatcher()->AddObserver(this);
}

TNetPlay::~TNetPlay()
{
    Dispatcher()->StartAsked = nullptr;
    Dispatcher()->RemoveObserver(this);
    StopResponding();
}

TDispatcher* TNetPlay::Dispatcher() const
{
    return App->WorkZone->Dispatcher;
}

bool TNetPlay::Host(int keyboard, int computers, int guests, int port)
{
    const int seats = keyboard + computers + guests;
    if (CurrentRole != Local || guests < 1 || keyboard < 0 || computers < 0 || (seats != 2 && seats != 4))
        return false;
    // The players of other machines are persons too, who play elsewhere. The
    // local set-up comes back when the network game is left.
    TGameArea* area = App->WorkZone->GameArea;
    LocalSetUp = {area->HumanPlayers, area->ComputerPlayers};
    area->HumanPlayers = keyboard + guests;
    area->ComputerPlayers = computers;
    HostSession = std::make_unique<TNetHost>(App->WorkZone, Dispatcher(), this);
    HostSession->Create();
    if (!HostSession->Listen(static_cast<uint16_t>(port)) || !HostSession->SetRemoteSeats(guests)) {
        HostSession.reset();
        RestoreLocalSetUp();
        return false;
    }
    Remote.fill(NotRemote);
    for (int seat = 1; seat <= 4; ++seat)
        if (HasSeat(HostSession->RemoteMask(), seat))
            Remote[seat - 1] = SeatFree;
    StartPressed = false;
    Announcement = std::make_unique<TGameAnnouncement>(MachineName(), HostSession->Port(),
                                                       std::vector<std::string>{"seats=" + std::to_string(seats)});
    SetRole(Hosting);
    Dispatcher()->ResetPanel();
    DrawWaiting(HostSession->RemoteMask(), true);
    ShowCaption(TXT_NET_WAITINGFORPLAYERS);
    return true;
}

std::string TNetPlay::Link() const
{
    return HostSession ? HostSession->Link(LocalNetworkAddress()) : "";
}

int TNetPlay::Port() const
{
    return HostSession ? HostSession->Port() : 0;
}

int TNetPlay::FreeRemoteSeats() const
{
    int free = 0;
    for (TRemoteSeat seat : Remote)
        free += seat == SeatFree;
    return free;
}

bool TNetPlay::CanStart() const
{
    return CurrentRole == Hosting && !StartPressed && HostSession && HostSession->SeatsTaken();
}

void TNetPlay::StartGame()
{
    if (!CanStart())
        return;
    // Nobody else can take a seat now: the game is no longer offered.
    Announcement.reset();
    StartPressed = HostSession->StartGame();
    ShowCaption();
}

bool TNetPlay::Join(const std::string& link, int seats)
{
    TInvitation invitation;
    if (CurrentRole != Local || !ParseInvitation(link, invitation))
        return false;
    GuestSession = std::make_unique<TNetGuest>(App->WorkZone, Dispatcher(), this);
    GuestSession->Create();
    HostGameSeen = false;
    if (!GuestSession->Join(invitation, seats)) {
        GuestSession.reset();
        return false;
    }
    SetRole(Joining);
    return true;
}

void TNetPlay::Leave()
{
    Announcement.reset();
    if (HostSession) {
        HostSession.reset();
        RestoreLocalSetUp();
    }
    GuestSession.reset();
    for (int seat = 1; seat <= 4; ++seat)
        if (Remote[seat - 1] == SeatFree || Remote[seat - 1] == SeatDropped)
            DrawWaiting(1 << (seat - 1), false);
    Remote.fill(NotRemote);
    StartPressed = false;
    SetRole(Local);
}

void TNetPlay::RestoreLocalSetUp()
{
    TGameArea* area = App->WorkZone->GameArea;
    area->HumanPlayers = LocalSetUp[0];
    area->ComputerPlayers = LocalSetUp[1];
}

void TNetPlay::EvNetEvent(WPARAM event, LPARAM detail)
{
    const std::string message = NetEventMessage(static_cast<int>(event), detail);
    switch (event) {
    case NetGuestJoined:
    case NetGuestBack:
        for (int seat = 1; seat <= 4; ++seat)
            if (HasSeat(detail, seat))
                Remote[seat - 1] = SeatHere;
        DrawWaiting(static_cast<int>(detail), false);
        ShowCaption(StartPressed || FreeRemoteSeats() == 0 ? NoText : TXT_NET_WAITINGFORPLAYERS);
        break;
    case NetGuestWaiting:
        for (int seat = 1; seat <= 4; ++seat)
            if (HasSeat(detail, seat))
                Remote[seat - 1] = SeatDropped;
        DrawWaiting(static_cast<int>(detail), true);
        ShowCaption(TXT_NET_SEATDROPPED, static_cast<int>(detail));
        break;
    case NetGuestGaveUp:
        // The turn controller has given the seats up as a bar click would and
        // drawn them so; what is left is to say why.
        for (int seat = 1; seat <= 4; ++seat)
            if (HasSeat(detail, seat))
                Remote[seat - 1] = SeatGaveUp;
        ShowCaption();
        if (!Listener)
            App->Frame->MessageBox(message.c_str(), TextTable::Text(TXT_NET_CAPTION));
        break;
    case NetSeatsTaken:
        ShowCaption();
        break;
    case NetJoined:
    case NetBack:
        SetRole(Joined);
        ShowCaption(HostGameSeen ? NoText : TXT_NET_WAITINGFORHOST);
        break;
    case NetReconnecting:
        ShowCaption(TXT_NET_RECONNECTING);
        break;
    case NetHostGone:
    case NetDigestMismatch:
    case NetVersionMismatch:
    case NetWrongSecret:
    case NetUnreachable:
    case NetRefused:
        // The game with the host is over; the board stays as it stood, and
        // this machine plays locally again. A join dialog still open says it
        // in its own status line.
        Leave();
        if (!Listener)
            App->Frame->MessageBox(message.c_str(), TextTable::Text(TXT_NET_CAPTION));
        break;
    default:
        break;
    }
    if (Listener)
        Listener->SendMessage(UM_NETEVENT, event, detail);
}

void TNetPlay::StartAsked()
{
    if (CurrentRole != Hosting)
        App->Frame->MessageBox(TextTable::Text(TXT_NET_HOSTSTARTS), TextTable::Text(TXT_NET_CAPTION));
    else if (!StartPressed || !HostSession->StartGame())
        App->CmHostGame();
}

void TNetPlay::GameStarted(const TSeatPlan& /*plan*/)
{
    if (CurrentRole != Joining && CurrentRole != Joined)
        return;
    HostGameSeen = true;
    if (CurrentRole == Joined)
        ShowCaption();
}

void TNetPlay::SetRole(TRole role)
{
    CurrentRole = role;
    if (role == Local)
        Dispatcher()->StartAsked = nullptr;
    else
        Dispatcher()->StartAsked = [this] { StartAsked(); };
    if (role == Local)
        ShowCaption();
    if (TMenu* menu = App->WorkZone->GameMenu) {
        const bool local = role == Local;
        menu->EnableMenuItem(CM_HOSTGAME, local ? MF_ENABLED : MF_GRAYED);
        menu->EnableMenuItem(CM_JOINGAME, local ? MF_ENABLED : MF_GRAYED);
        menu->EnableMenuItem(CM_LEAVEGAME, local ? MF_GRAYED : MF_ENABLED);
    }
}

// The window's caption says that the game is a network game, and what it
// waits for; a local game has its own caption back.
void TNetPlay::ShowCaption(int text, int seatMask)
{
    std::string caption = TextTable::Text(TXT_MENU_CAPTION);
    if (CurrentRole != Local) {
        caption += std::string(" \xE2\x80\x93 ") + TextTable::Text(TXT_NET_CAPTION);
        if (text == TXT_NET_SEATDROPPED)
            caption += std::string(TextTable::Text(TXT_NET_SEPARATOR)) + NetEventMessage(NetGuestWaiting, seatMask);
        else if (text != NoText)
            caption += std::string(TextTable::Text(TXT_NET_SEPARATOR)) + TextTable::Text(text);
    }
    for (char& c : caption)
        if (c == '\n')
            c = ' ';
    App->Frame->SetCaption(caption.c_str());
}

// The bars of seats whose player is awaited show the waiting look; once the
// player is back, the look the seat had: lit for the seat to move, dim otherwise.
void TNetPlay::DrawWaiting(int seatMask, bool waiting)
{
    TDispatcher* dispatcher = Dispatcher();
    for (int seat = 1; seat <= 4; ++seat) {
        if (!HasSeat(seatMask, seat))
            continue;
        const bool toMove = dispatcher->Running && dispatcher->CurrentSeat.Value == seat;
        dispatcher->DrawSeatBar(seat, waiting ? TDispatcher::Waiting : toMove ? TDispatcher::Lit : TDispatcher::Dim);
    }
}
