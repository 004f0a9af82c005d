/*
 * Runs the host's side of a network game between the socket service and the turn controller.
 * Socket notices lead through Read and Handle to Hello, Choice or GiveUp, which check a guest's
 * message before the rules see it. What the rules then do comes back through the observer methods,
 * and Record numbers each event, keeps it and sends it out. Both sides share the Events list: its
 * length is the turn a guest's message must name, and its tail is what a returning guest is sent.
 * The timer sends heartbeats, drops silent connections and ends the wait for guests that stay
 * away.
 */
#include "net/net_host.h"

#include <bit>

#include "board/game_area.h"
#include "board/game_messages.h"
#include "net/net_events.h"
#include "net/remote_seat.h"
#include "platform/timer.h"
#include "rules/dispatcher.h"

namespace {

constexpr WPARAM TickTimer = 1;

int Bit(int seat) { return 1 << (seat - 1); }

// Strictly longer than limit. The steady clock does not follow changes to the system time, so
// setting the machine's clock neither drops a peer nor stretches a grace period.
template <class TDuration>
bool Over(std::chrono::steady_clock::time_point since, TDuration limit)
{
    return std::chrono::steady_clock::now() - since > limit;
}

std::chrono::milliseconds Millis(int millis) { return std::chrono::milliseconds(millis); }

}  // namespace

const TResponseTable<TNetHost> TNetHost::Responses{
    {UM_NETSOCKET, &TNetHost::EvSocket},
    {WM_TIMER, &TNetHost::EvTimer},
};

TNetHost::TNetHost(TWindow* parent, TDispatcher* dispatcher, TWindow* notify)
    : TWindow(parent), Dispatcher(dispatcher), NotifyWindow(notify), GraceMillis(NetTiming::GraceMillis)
{
    Responds(Responses);
    // Guest tokens count up from a start made of the first eight bytes of a fresh key, the first
    // byte highest, so a token given out by an earlier host is unlikely to match a guest of this
    // one.
    const TSocketKey salt = TSocketService::NewKey();
    NextToken = 0;
    for (int i = 0; i < 8; ++i)
        NextToken = NextToken << 8 | salt[i];
    Dispatcher->AddObserver(this);
    // Remote seats are ours to make; every other kind is made as before.
    PreviousMaker = Dispatcher->MakeSeat;
    // Captures the old maker by value, so other kinds do not depend on the host's member. The weak
    // pointer is copied into each remote seat, whose callback looks at it before touching this.
    Dispatcher->MakeSeat = [this, inner = PreviousMaker, alive = std::weak_ptr<bool>(Alive)](
                               int seat, TSeatKind kind, int level) -> std::unique_ptr<TSeatPlayer> {
        if (kind != TSeatKind::Remote)
            return inner ? inner(seat, kind, level) : nullptr;
        return std::make_unique<TRemoteSeat>(seat, [this, alive](int s, uint32_t turn) {
            // A game may outlive the host that started it; its seats then wait.
            if (!alive.expired())
                SeatToMove(s, turn);
        });
    };
}

// Alive goes first, so that remote seats still in a game stop calling in. MakeSeat returns to what
// it was at construction, so anything that wraps it after this host must be undone before the host
// goes.
TNetHost::~TNetHost()
{
    Alive.reset();
    Dispatcher->MakeSeat = PreviousMaker;
    Dispatcher->RemoveObserver(this);
    if (IsWindow())
        KillTimer(GetHandle(), TickTimer);
    Sockets.reset();
}

void TNetHost::SetupWindow()
{
    TWindow::SetupWindow();
    Sockets = std::make_unique<TSocketService>(GetHandle(), UM_NETSOCKET);
    SetTimer(GetHandle(), TickTimer, NetTiming::TickMillis);
}

bool TNetHost::Listen(uint16_t port)
{
    // SetupWindow makes Sockets, which needs the window's handle, so the window must exist before
    // anything can listen.
    if (!IsWindow() && !Create())
        return false;
    Key = TSocketService::NewKey();
    return Sockets->Listen(port, Key);
}

uint16_t TNetHost::Port() const { return Sockets ? Sockets->ListeningPort() : 0; }

// Call it after Listen, which draws a new key: a link made earlier carries the key before it.
std::string TNetHost::Link(const std::string& host) const
{
    TInvitation invitation;
    invitation.Host = host;
    invitation.Port = Port();
    invitation.Secret = Key;
    return FormatInvitation(invitation);
}

void TNetHost::Stop()
{
    if (!Sockets)
        return;
    // The byte counts are taken before the connections close, so that BytesOnWire keeps its total.
    // Guests stay in the list with their tokens and seats; only their connections are gone.
    for (const auto& entry : Peers)
        ClosedWire += Sockets->BytesOnWire(entry.first);
    Sockets->CloseAll();
    Peers.clear();
    for (TGuest& guest : Guests)
        guest.Connection = 0;
}

// False, with nothing changed, unless count is from 1 to the set-up's persons and the seats are 2
// or 4 in all. Example: with four seats drawn person, computer, person, person and count 2, seats
// 4 and 3 become remote and Remote is 8 + 4 = 12.
bool TNetHost::SetRemoteSeats(int count)
{
    TGameArea* area = Dispatcher->GameArea;
    const int seats = area->HumanPlayers + area->ComputerPlayers;
    if (count < 1 || count > area->HumanPlayers || (seats != 2 && seats != 4))
        return false;
    Dispatcher->SeatCount = seats;
    // The persons of the set-up with the highest seats are the remote ones,
    // so the people here keep the first key rows.
    FirstPlan = Dispatcher->DrawSeatPlan();
    Remote = 0;
    for (int seat = seats; seat >= 1 && count > 0; --seat)
        if (FirstPlan.Kinds[seat - 1] == TSeatKind::Person) {
            FirstPlan.Kinds[seat - 1] = TSeatKind::Remote;
            Remote |= Bit(seat);
            --count;
        }
    FirstPlanUsed = false;
    return true;
}

// Seats of guests that gave up are left out, so before the first game another guest can be given
// them, and SeatsTaken turns false again.
int TNetHost::HeldMask() const
{
    int held = 0;
    for (const TGuest& guest : Guests)
        if (!guest.GaveUp)
            held |= guest.Seats;
    return held;
}

bool TNetHost::SeatsTaken() const { return Remote != 0 && (HeldMask() & Remote) == Remote; }

// The first game must use the plan drawn by SetRemoteSeats, because guests were given seats from
// it as they joined.
TSeatPlan TNetHost::NextPlan()
{
    if (!FirstPlanUsed) {
        FirstPlanUsed = true;
        return FirstPlan;
    }
    // A new draw for the seats of this machine; the remote seats stay with
    // their guests, and a computer drawn onto one moves to a free person seat.
    TSeatPlan plan = Dispatcher->DrawSeatPlan();
    for (int seat = 1; seat <= plan.SeatCount; ++seat) {
        if (!(Remote & Bit(seat)))
            continue;
        // Moving the computer keeps their number as drawn. Example: with only seat 4 remote and
        // the draw person, person, person, computer, the computer goes to seat 1 and seat 4
        // becomes remote.
        if (plan.Kinds[seat - 1] == TSeatKind::Computer)
            for (int other = 1; other <= plan.SeatCount; ++other)
                if (!(Remote & Bit(other)) && plan.Kinds[other - 1] == TSeatKind::Person) {
                    plan.Kinds[other - 1] = TSeatKind::Computer;
                    break;
                }
        plan.Kinds[seat - 1] = TSeatKind::Remote;
    }
    return plan;
}

bool TNetHost::StartGame()
{
    if (!SeatsTaken())
        return false;
    Dispatcher->StartGame(NextPlan());
    return Dispatcher->Running != 0;
}

uint64_t TNetHost::BytesOnWire() const
{
    uint64_t bytes = ClosedWire;
    for (const auto& entry : Peers)
        bytes += Sockets->BytesOnWire(entry.first);
    return bytes;
}

int TNetHost::RefusedConnections() const { return Sockets ? Sockets->Refused() : 0; }

void TNetHost::EvSocket(int connection, TSocketEvent event)
{
    switch (event) {
    // A connection becomes a peer only here, and Read ignores one that is not. The time allowed
    // for its hello runs from this moment.
    case SocketSecured: {
        TPeer& peer = Peers[connection];
        peer.Since = peer.LastHeard = peer.LastSent = TClock::now();
        break;
    }
    case SocketData:
        Read(connection);
        break;
    // What arrived before the close is still read, so a last choice or give-up counts.
    case SocketClosed:
        Read(connection);
        Drop(connection);
        break;
    default:
        break;
    }
}

void TNetHost::Read(int connection)
{
    auto found = Peers.find(connection);
    if (found == Peers.end())
        return;
    found->second.In.Append(Sockets->Receive(connection));
    // Each frame read shortens the stream, and a frame that cannot be read
    // ends the loop, so this comes to an end.
    for (;;) {
        // Looked up anew for each frame, since handling one can end in Drop, which erases the peer
        // and leaves any reference to it dangling.
        found = Peers.find(connection);
        if (found == Peers.end())
            return;   // closed by what the last frame said
        TPeer& peer = found->second;
        const NetFrame::TDecoded decoded = peer.In.Next();
        if (decoded.Result == NetFrame::TDecode::NeedMore)
            return;
        // Only a peer that has not said hello is told about the version; after that, a frame of
        // another version closes the connection like any other unreadable one.
        if (decoded.Result == NetFrame::TDecode::OtherVersion && peer.Guest < 0) {
            Refuse(connection, TNetRefusal::Version);
            return;
        }
        if (decoded.Result != NetFrame::TDecode::Complete) {
            Drop(connection);
            return;
        }
        peer.LastHeard = TClock::now();
        if (!Handle(connection, peer, decoded.Message)) {
            Drop(connection);
            return;
        }
    }
}

// False makes Read drop the connection. A hello returns true even when refused, since Refuse has
// already dropped it by then.
bool TNetHost::Handle(int connection, TPeer& peer, const TNetMessage& message)
{
    if (peer.Guest < 0) {
        if (message.Type != TNetMessageType::Hello)
            return false;
        Hello(connection, peer, message);
        return true;
    }
    TGuest& guest = Guests[std::size_t(peer.Guest)];
    switch (message.Type) {
    case TNetMessageType::Heartbeat: return true;
    case TNetMessageType::Choice: return Choice(guest, message);
    case TNetMessageType::GiveUp: return GiveUp(guest, message);
    default: return false;   // nothing else is a guest's to say, and hello only once
    }
}

void TNetHost::Hello(int connection, TPeer& peer, const TNetMessage& message)
{
    // Events is emptied only when the next game starts, so this stays true after a game has ended.
    const bool started = !Events.empty();
    int index = -1;
    bool resumed = false;
    // A token that matches no guest, or one whose seats were given up, is refused rather than
    // treated as a newcomer's.
    if (message.Token != 0) {
        for (std::size_t i = 0; i < Guests.size(); ++i)
            if (Guests[i].Token == message.Token && !Guests[i].GaveUp)
                index = int(i);
        if (index < 0) {
            Refuse(connection, TNetRefusal::UnknownToken);
            return;
        }
        resumed = true;
    } else if (started) {
        // A guest that lost everything (its program restarted) comes back
        // with the link alone: it takes the seats of a guest that waits.
        for (std::size_t i = 0; i < Guests.size() && index < 0; ++i) {
            const TGuest& g = Guests[i];
            if (!g.GaveUp && g.Connection == 0 && std::popcount(unsigned(g.Seats)) == message.Seats)
                index = int(i);
        }
        resumed = index >= 0;
    } else {
        // Seats are handed out lowest first. Example: Remote 14 (seats 2, 3, 4) with seat 4 held
        // leaves 6 free, and a guest asking for one gets seat 2, mask 2.
        const int free = Remote & ~HeldMask();
        if (std::popcount(unsigned(free)) >= message.Seats) {
            TGuest guest;
            // Zero in a hello means no token, so the count steps over it when it wraps.
            guest.Token = ++NextToken ? NextToken : ++NextToken;
            for (int seat = 1, left = message.Seats; seat <= 4 && left > 0; ++seat)
                if (free & Bit(seat)) {
                    guest.Seats |= uint8_t(Bit(seat));
                    --left;
                }
            Guests.push_back(guest);
            // Peers keep an index and not a pointer, because a push_back can move the guests in
            // memory.
            index = int(Guests.size()) - 1;
        }
    }
    if (index < 0) {
        Refuse(connection, TNetRefusal::Full);
        return;
    }

    TGuest& guest = Guests[std::size_t(index)];
    // Drop erases another entry of the map, which leaves the reference to this peer valid. It must
    // come before the new connection is stored, since Drop takes a guest's connection from
    // guest.Connection.
    if (guest.Connection != 0 && guest.Connection != connection)
        Drop(guest.Connection);   // a connection it has left behind without our noticing
    guest.Connection = connection;
    peer.Guest = index;

    TNetMessage welcome;
    welcome.Type = TNetMessageType::Welcome;
    welcome.Token = guest.Token;
    welcome.SeatMask = guest.Seats;
    welcome.Turn = uint32_t(Events.size());
    Send(connection, welcome);

    // The events it missed: from where it stands in this game, or all of this
    // game when it holds another game or nothing.
    std::size_t from = 0;
    // Turn is how many events the guest holds, and so the index of the first it lacks. Example:
    // with 12 events here and 9 held, events 9, 10 and 11 go out; with 12 held, none. A guest back
    // by the link alone sent token 0, which matches no guest's, and gets them all.
    if (message.Token == guest.Token && message.Game == Game && message.Turn <= Events.size())
        from = message.Turn;
    for (std::size_t i = from; i < Events.size(); ++i)
        SendEvent(connection, guest, Events[i]);

    Notify(resumed ? NetGuestBack : NetGuestJoined, guest.Seats);
    if (!started && SeatsTaken())
        Notify(NetSeatsTaken, Remote);
}

bool TNetHost::Choice(TGuest& guest, const TNetMessage& message)
{
    if (!(guest.Seats & Bit(message.Seat)))
        return false;   // not its seat
    if (message.Turn < Events.size())
        return true;    // made before something it had not yet seen (a give-up here): dropped
    if (message.Turn > Events.size())
        return false;
    // Until the posted choice is applied, Events has not grown and a copy still names the current
    // turn. Example: with 7 events, a choice for turn 7 is passed on; its copy matches Passed
    // here, and once the move is recorded as event 7 the check above drops it as old.
    if (AwaitedSeat == 0 && message == Passed)
        return true;    // a copy of what is on its way into the rules
    const TGameArea* area = Dispatcher->GameArea;
    if (!Dispatcher->Running || AwaitedSeat != message.Seat || Dispatcher->CurrentSeat.Value != message.Seat ||
        message.Column > area->Columns || message.Row > area->Rows)
        return false;
    // Clearing the awaited seat lets one choice through for each turn. The choice carries
    // AwaitedTurn, the controller's own number for the turn, and not the event number in the
    // guest's message.
    AwaitedSeat = 0;
    Passed = message;
    const TSeatChoice choice{AwaitedTurn, message.Seat, message.Column, message.Row};
    Dispatcher->PostMessage(UM_CELLCHOSEN, choice.WParam(), choice.LParam());
    return true;
}

// As with a choice, a turn already past is dropped without fault and one still to come is a fault.
// A bar give-up counts only from the seat to move.
bool TNetHost::GiveUp(TGuest& guest, const TNetMessage& message)
{
    if (!(guest.Seats & Bit(message.Seat)))
        return false;
    if (message.Turn < Events.size())
        return true;
    if (message.Turn > Events.size() || !Dispatcher->Running)
        return false;
    if (Dispatcher->Out[message.Seat - 1])
        return true;    // out already
    if (message.Bar) {
        if (Dispatcher->CurrentSeat.Value != message.Seat)
            return false;
        // Cleared before the call, because the turn passes on and SeatToMove may then name the
        // next remote seat.
        AwaitedSeat = 0;
        Dispatcher->GiveUpSeatToMove();
    } else {
        // A computer player's own give-up: its choice, still to come, counts.
        Dispatcher->EvGiveUp(message.Seat);
    }
    return true;
}

void TNetHost::Refuse(int connection, TNetRefusal reason)
{
    TNetMessage refusal;
    refusal.Type = TNetMessageType::Refuse;
    refusal.Reason = reason;
    Send(connection, refusal);
    Drop(connection);
}

// The entry leaves Peers before the socket closes, and its bytes are added to ClosedWire while the
// service can still be asked for them. A guest keeps its seats; DroppedAt starts its grace period.
void TNetHost::Drop(int connection)
{
    auto found = Peers.find(connection);
    if (found == Peers.end()) {
        Sockets->Close(connection);
        return;
    }
    const int index = found->second.Guest;
    ClosedWire += Sockets->BytesOnWire(connection);
    Peers.erase(found);
    Sockets->Close(connection);
    if (index < 0)
        return;
    TGuest& guest = Guests[std::size_t(index)];
    if (guest.Connection != connection)
        return;
    guest.Connection = 0;
    guest.DroppedAt = TClock::now();
    if (Dispatcher->Running)
        Notify(NetGuestWaiting, guest.Seats);
}

void TNetHost::GiveUpGuest(TGuest& guest)
{
    // Set before the rules run, so that Record sends this guest none of the events that follow and
    // the timer does not come back to it.
    guest.GaveUp = true;
    Notify(NetGuestGaveUp, guest.Seats);
    if (!Dispatcher->Running || Events.empty())
        return;
    // The seats that are not to move drop out first; the one to move last,
    // as its bar would, so that the turn passes once everything is settled.
    const int toMove = Dispatcher->CurrentSeat.Value;
    for (int seat = 1; seat <= 4; ++seat)
        if ((guest.Seats & Bit(seat)) && seat != toMove && !Dispatcher->Out[seat - 1])
            Dispatcher->EvGiveUp(seat);
    // Running is asked again because the give-ups above can end the game.
    if ((guest.Seats & Bit(toMove)) && !Dispatcher->Out[toMove - 1] && Dispatcher->Running) {
        AwaitedSeat = 0;
        Dispatcher->GiveUpSeatToMove();
    }
}

void TNetHost::EvTimer(WPARAM id)
{
    if (id != TickTimer)
        return;
    // Connections to drop are gathered first, since Drop erases from the map this loop walks.
    std::vector<int> silent;
    for (auto& [connection, peer] : Peers) {
        if ((peer.Guest < 0 && Over(peer.Since, Millis(NetTiming::HelloMillis))) ||
            Over(peer.LastHeard, Millis(NetTiming::SilenceMillis)))
            silent.push_back(connection);
        else if (Over(peer.LastSent, Millis(NetTiming::HeartbeatMillis)))
            Send(connection, TNetMessage{});
    }
    for (int connection : silent)
        Drop(connection);
    for (TGuest& guest : Guests)
        if (guest.Connection == 0 && !guest.GaveUp && Over(guest.DroppedAt, Millis(GraceMillis)))
            GiveUpGuest(guest);
}

void TNetHost::Send(int connection, const TNetMessage& message)
{
    Sockets->Send(connection, NetFrame::EncodeFrame(message));
    auto found = Peers.find(connection);
    if (found != Peers.end())
        found->second.LastSent = TClock::now();
}

// The start is kept once for all guests, and each is sent a copy with its own seats filled in. In
// a game without remote seats that mask is 0.
void TNetHost::SendEvent(int connection, const TGuest& guest, const TNetMessage& event)
{
    if (event.Type != TNetMessageType::Start) {
        Send(connection, event);
        return;
    }
    TNetMessage start = event;
    start.SeatMask = uint8_t(guest.Seats & event.RemoteMask);
    Send(connection, start);
}

// The turn is set here and not by the callers, which keeps Events[i].Turn equal to i. Guests that
// are away get the event from Hello when they return.
void TNetHost::Record(const TNetMessage& event)
{
    Events.push_back(event);
    Events.back().Turn = uint32_t(Events.size() - 1);
    for (const TGuest& guest : Guests)
        if (guest.Connection != 0 && !guest.GaveUp)
            SendEvent(guest.Connection, guest, Events.back());
}

void TNetHost::Notify(WPARAM event, LPARAM detail)
{
    if (NotifyWindow)
        NotifyWindow->PostMessage(UM_NETEVENT, event, detail);
}

// Called by a remote seat when its turn comes. Choice accepts nothing for a seat until this has
// named it.
void TNetHost::SeatToMove(int seat, uint32_t turn)
{
    AwaitedSeat = seat;
    AwaitedTurn = turn;
}

// The start is always event 0. The new game number keeps a returning guest's count for an earlier
// game from being taken as a place in this one.
void TNetHost::GameStarted(const TSeatPlan& plan)
{
    Events.clear();
    BarSeat = AwaitedSeat = 0;
    ++Game;
    const TGameArea* area = Dispatcher->GameArea;
    TNetMessage start;
    start.Type = TNetMessageType::Start;
    start.Game = Game;
    start.Seed = Seed;
    start.Rows = uint8_t(area->Rows);
    start.Columns = uint8_t(area->Columns);
    start.SeatCount = uint8_t(plan.SeatCount);
    start.Level = uint8_t(Dispatcher->Level);
    for (int seat = 1; seat <= plan.SeatCount; ++seat) {
        if (plan.Kinds[seat - 1] == TSeatKind::Remote)
            start.RemoteMask |= uint8_t(Bit(seat));
        int column = 0, row = 0;
        area->StartCorner(seat, column, row);
        start.Corners[seat - 1][0] = uint8_t(column);
        start.Corners[seat - 1][1] = uint8_t(row);
    }
    Record(start);
}

void TNetHost::MoveApplied(const TSeatChoice& choice, int /*effect*/)
{
    // No events means that no game has started since this host was made, so a game already under
    // way then is not passed on. The other notices check the same.
    if (Events.empty())
        return;
    TNetMessage move;
    move.Type = TNetMessageType::Move;
    move.Seat = uint8_t(choice.Seat);
    move.Column = uint8_t(choice.Column);
    move.Row = uint8_t(choice.Row);
    move.Digest = Dispatcher->Digest();
    Record(move);
}

void TNetHost::SeatBlocked(int seat)
{
    if (Events.empty())
        return;
    TNetMessage blocked;
    blocked.Type = TNetMessageType::Blocked;
    blocked.Seat = uint8_t(seat);
    Record(blocked);
}

// Comes before SeatGaveUp for a give-up by the bar, and is how that notice tells it from a
// computer player's own.
void TNetHost::SeatGivingUpTurn(int seat) { BarSeat = seat; }

void TNetHost::SeatGaveUp(int seat)
{
    if (Events.empty())
        return;
    TNetMessage giveUp;
    giveUp.Type = TNetMessageType::GiveUp;
    giveUp.Seat = uint8_t(seat);
    giveUp.Bar = BarSeat == seat;
    giveUp.Digest = Dispatcher->Digest();
    BarSeat = 0;
    // Only a bar give-up ends the wait: after a computer player's own, its choice for this turn is
    // still to come and must be let in.
    if (AwaitedSeat == seat && giveUp.Bar)
        AwaitedSeat = 0;
    Record(giveUp);
}

void TNetHost::GameFinished(const TGameResult& result)
{
    if (Events.empty())
        return;
    TNetMessage end;
    end.Type = TNetMessageType::End;
    end.SeatCount = uint8_t(result.SeatCount);
    // Scores past the seats in play are sent as 0.
    for (int i = 0; i < 4; ++i)
        end.Scores[i] = int16_t(i < result.SeatCount ? result.Scores[i] : 0);
    AwaitedSeat = 0;
    Record(end);
}
