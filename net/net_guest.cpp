#include "net/net_guest.h"

#include "board/game_area.h"
#include "net/net_events.h"
#include "net/remote_seat.h"
#include "platform/timer.h"
#include "rules/dispatcher.h"

namespace {

constexpr WPARAM TickTimer = 1;
constexpr WPARAM PaceTimer = 2;

bool Over(std::chrono::steady_clock::time_point since, int millis)
{
    return std::chrono::steady_clock::now() - since > std::chrono::milliseconds(millis);
}

}  // namespace

const TResponseTable<TNetGuest> TNetGuest::Responses{
    {UM_NETSOCKET, &TNetGuest::EvSocket},
    {WM_TIMER, &TNetGuest::EvTimer},
    {UM_NETRESULT, &TNetGuest::EvResult},
};

TNetGuest::TNetGuest(TWindow* parent, TDispatcher* dispatcher, TWindow* notify)
    : TWindow(parent), Dispatcher(dispatcher), NotifyWindow(notify), GraceMillis(NetTiming::GraceMillis)
{
    Responds(Responses);
    Dispatcher->AddObserver(this);
    Dispatcher->Gate = this;
    // Every seat this machine does not play moves as the host applies it.
    PreviousMaker = Dispatcher->MakeSeat;
    Dispatcher->MakeSeat = [inner = PreviousMaker](int seat, TSeatKind kind,
                                                   int level) -> std::unique_ptr<TSeatPlayer> {
        if (kind == TSeatKind::Remote)
            return std::make_unique<TRemoteSeat>(seat, nullptr);
        return inner ? inner(seat, kind, level) : nullptr;
    };
    // Our rules find the end before the host's word on it comes; a result
    // the host does not confirm is never recorded.
    PreviousOnResult = Dispatcher->OnResult;
    Dispatcher->OnResult = [this](const TGameResult& result) {
        HeldResult = result;
        ResultHeld = true;
    };
}

TNetGuest::~TNetGuest()
{
    Dispatcher->MakeSeat = PreviousMaker;
    Dispatcher->OnResult = PreviousOnResult;
    Dispatcher->RemoveObserver(this);
    if (Dispatcher->Gate == this)
        Dispatcher->Gate = nullptr;
    if (IsWindow())
        KillTimer(GetHandle(), TickTimer);
    Sockets.reset();
}

void TNetGuest::SetupWindow()
{
    TWindow::SetupWindow();
    Sockets = std::make_unique<TSocketService>(GetHandle(), UM_NETSOCKET);
    SetTimer(GetHandle(), TickTimer, NetTiming::TickMillis);
}

void TNetGuest::PlayAs(TSeatKind kind, int level)
{
    PlayKind = kind == TSeatKind::Computer ? kind : TSeatKind::Person;
    PlayLevel = level;
}

bool TNetGuest::Join(const TInvitation& invitation, int seats)
{
    if (seats < 1 || seats > 3 || Connection != 0 || Stopped)
        return false;
    if (!IsWindow() && !Create())
        return false;
    Invitation = invitation;
    SeatsWanted = seats;
    Connect();
    return Connection != 0;
}

void TNetGuest::Connect()
{
    In.Clear();
    Linked = Current = false;
    Connection = Sockets->Connect(Invitation.Host, Invitation.Port, Invitation.Secret);
}

void TNetGuest::Leave()
{
    if (Connection) {
        ClosedWire += Sockets->BytesOnWire(Connection);
        Sockets->Close(Connection);
        Connection = 0;
    }
    Stopped = true;
    Retrying = false;
}

uint64_t TNetGuest::BytesOnWire() const
{
    return ClosedWire + (Connection && Sockets ? Sockets->BytesOnWire(Connection) : 0);
}

void TNetGuest::EvSocket(int connection, TSocketEvent event)
{
    if (connection != Connection)
        return;
    switch (event) {
    case SocketSecured: {
        LastHeard = LastSent = TClock::now();
        TNetMessage hello;
        hello.Type = TNetMessageType::Hello;
        hello.Seats = uint8_t(SeatsWanted);
        hello.Token = Token;
        hello.Game = Game;
        hello.Turn = Applied;
        Send(hello);
        break;
    }
    case SocketData:
        Read();
        break;
    case SocketClosed:
        Read();
        Broken();
        break;
    case SocketAuthFailed:
        // The first time, the link was wrong; later, the host is another game now.
        Stop(Welcomed ? NetHostGone : NetWrongSecret, 0);
        break;
    case SocketNoListener:
        Stop(Welcomed ? NetHostGone : NetUnreachable, 0);
        break;
    case SocketUnreachable:
        if (Welcomed)
            Broken();
        else
            Stop(NetUnreachable, 0);
        break;
    }
}

void TNetGuest::Read()
{
    In.Append(Sockets->Receive(Connection));
    if (Reading)
        return;   // a dialog's loop inside an event being applied: the outer loop reads on
    Reading = true;
    struct TDone { bool& Flag; ~TDone() { Flag = false; } } done{Reading};
    // Every frame read shortens the stream; anything else ends the loop.
    while (Connection != 0) {
        const NetFrame::TDecoded decoded = In.Next();
        if (decoded.Result == NetFrame::TDecode::NeedMore)
            return;
        if (decoded.Result == NetFrame::TDecode::OtherVersion) {
            Stop(NetVersionMismatch, decoded.PeerVersion);
            return;
        }
        if (decoded.Result != NetFrame::TDecode::Complete || !Handle(decoded.Message)) {
            // The host said something that cannot be. The stream came whole
            // through TLS, so a new connection would only hear it again: we
            // can no longer follow its game.
            Fault(Applied);
            return;
        }
        LastHeard = TClock::now();
    }
}

bool TNetGuest::Handle(const TNetMessage& message)
{
    if (!Linked) {
        if (message.Type == TNetMessageType::Refuse) {
            Stop(message.Reason == TNetRefusal::Version ? NetVersionMismatch : NetRefused,
                 message.Reason == TNetRefusal::Version ? 0 : LPARAM(message.Reason));
            return true;
        }
        if (message.Type != TNetMessageType::Welcome)
            return false;
        const bool again = Welcomed;
        Linked = Welcomed = true;
        Token = message.Token;
        Mask = message.SeatMask;
        HostEvents = message.Turn;
        Retrying = false;
        Notify(again ? NetBack : NetJoined, Mask);
        if (HostEvents <= Applied)
            CaughtUp();
        return true;
    }
    switch (message.Type) {
    case TNetMessageType::Heartbeat:
        return true;
    case TNetMessageType::Start:
    case TNetMessageType::Move:
    case TNetMessageType::GiveUp:
    case TNetMessageType::Blocked:
    case TNetMessageType::End:
        if (!Apply(message))
            return Stopped;   // a fault has already ended our part
        if (!Current && Applied >= HostEvents)
            CaughtUp();
        return true;
    default:
        return false;
    }
}

bool TNetGuest::Apply(const TNetMessage& event)
{
    if (event.Type == TNetMessageType::Start) {
        if (event.Game == Game && Applied > 0)
            return true;   // sent again after a break: we have it
        return ApplyStart(event);
    }
    if (event.Turn < Applied)
        return true;       // had it already
    if (event.Turn > Applied || Applied == 0) {
        Fault(event.Turn); // a gap: never apply a move out of its place
        return false;
    }

    switch (event.Type) {
    case TNetMessageType::Move:
    case TNetMessageType::GiveUp: {
        if (!Derived.empty()) {
            Fault(event.Turn);   // the host goes on where we found a seat blocked or the end
            return false;
        }
        ExpectedDigest = event.Digest;
        DigestSeen = DigestMatched = false;
        Applying = true;
        bool applied = true;
        if (event.Type == TNetMessageType::Move) {
            applied = Dispatcher->ApplyChoice(
                TSeatChoice{Dispatcher->Turn, int32_t(event.Seat), int32_t(event.Column), int32_t(event.Row)});
        } else if (event.Bar) {
            applied = Dispatcher->Running && Dispatcher->CurrentSeat.Value == event.Seat;
            if (applied)
                Dispatcher->GiveUpSeatToMove();
        } else {
            Dispatcher->EvGiveUp(event.Seat);
            if (Ours(event.Seat) && OwnGiveUps > 0)
                --OwnGiveUps;
        }
        Applying = false;
        if (!applied || !DigestSeen || !DigestMatched) {
            Fault(event.Turn);
            return false;
        }
        break;
    }
    case TNetMessageType::Blocked:
        if (Derived.empty() || Derived.front().Type != TNetMessageType::Blocked || Derived.front().Seat != event.Seat) {
            Fault(event.Turn);
            return false;
        }
        Derived.pop_front();
        break;
    case TNetMessageType::End: {
        bool same = !Derived.empty() && Derived.front().Type == TNetMessageType::End &&
                    Derived.front().SeatCount == event.SeatCount;
        for (int i = 0; same && i < 4; ++i)
            same = Derived.front().Scores[i] == event.Scores[i];
        if (!same) {
            Fault(event.Turn);
            return false;
        }
        Derived.pop_front();
        GameOver = true;
        ++Applied;
        Unanswered.clear();
        // Recorded from a posted message: the winners dialog's loop must not
        // run inside this read of the socket.
        if (ResultHeld)
            PostMessage(UM_NETRESULT);
        Notify(NetGameOver, 0);
        return true;
    }
    default:
        return false;
    }
    ++Applied;
    // What the host has answered is settled.
    std::erase_if(Unanswered, [this](const TNetMessage& m) { return m.Turn < Applied; });
    return true;
}

bool TNetGuest::ApplyStart(const TNetMessage& start)
{
    // As the new game dialog sets a game up: its size and seats, then the board.
    TGameArea* area = Dispatcher->GameArea;
    area->Rows = start.Rows;
    area->Columns = start.Columns;
    area->HumanPlayers = start.SeatCount;
    area->ComputerPlayers = 0;
    area->BuildBoard();
    Dispatcher->ResetPanel();
    Dispatcher->Level = PlayLevel;

    TSeatPlan plan;
    plan.SeatCount = start.SeatCount;
    for (int seat = 1; seat <= 4; ++seat)
        plan.Kinds[seat - 1] = (start.SeatMask & (1 << (seat - 1))) ? PlayKind : TSeatKind::Remote;
    Mask = start.SeatMask;
    Game = start.Game;
    StartEvent = start;
    Applied = 0;
    Derived.clear();
    OwnGiveUps = 0;
    Unanswered.clear();
    GameOver = false;
    ResultHeld = false;

    Applying = true;
    Dispatcher->StartGame(plan);
    Applying = false;
    // The host's moves are for this board, and they may come in the same
    // read as the start, before the rebuild's notice has made its way
    // through the queue.
    Dispatcher->EvBoardRebuilt(area->BoardGeneration);
    bool same = Dispatcher->Running != 0;
    for (int seat = 1; same && seat <= start.SeatCount; ++seat) {
        int column = 0, row = 0;
        area->StartCorner(seat, column, row);
        same = column == start.Corners[seat - 1][0] && row == start.Corners[seat - 1][1];
    }
    if (!same) {
        Fault(0);
        return false;
    }
    Applied = 1;
    return true;
}

void TNetGuest::MoveApplied(const TSeatChoice& /*choice*/, int /*effect*/)
{
    if (!Applying)
        return;
    DigestSeen = true;
    DigestMatched = Dispatcher->Digest() == ExpectedDigest;
}

void TNetGuest::SeatGaveUp(int /*seat*/)
{
    if (!Applying)
        return;
    DigestSeen = true;
    DigestMatched = Dispatcher->Digest() == ExpectedDigest;
}

void TNetGuest::EvResult()
{
    if (!ResultHeld || !GameOver)
        return;
    ResultHeld = false;
    // The game's level is the host's: its computer players set it, and the
    // table ranks a result by it.
    TGameResult result = HeldResult;
    result.Level = StartEvent.Level;
    if (PreviousOnResult)
        PreviousOnResult(result);
}

void TNetGuest::SeatBlocked(int seat)
{
    TNetMessage blocked;
    blocked.Type = TNetMessageType::Blocked;
    blocked.Seat = uint8_t(seat);
    Derived.push_back(blocked);
}

void TNetGuest::GameFinished(const TGameResult& result)
{
    TNetMessage end;
    end.Type = TNetMessageType::End;
    end.SeatCount = uint8_t(result.SeatCount);
    for (int i = 0; i < 4; ++i)
        end.Scores[i] = int16_t(i < result.SeatCount ? result.Scores[i] : 0);
    Derived.push_back(end);
}

bool TNetGuest::TakeChoice(const TSeatChoice& choice)
{
    if (Applying)
        return false;   // the host's own move, on its way into the rules
    // Nothing of ours is applied here; a seat that is not ours (which no
    // input here should reach) or a second choice before the first came back
    // is dropped.
    if (!Ours(choice.Seat) || InFlight() || Stopped || GameOver)
        return true;
    TNetMessage message;
    message.Type = TNetMessageType::Choice;
    message.Turn = Applied + OwnGiveUps;
    message.Seat = uint8_t(choice.Seat);
    message.Column = uint8_t(choice.Column);
    message.Row = uint8_t(choice.Row);
    SendGameMessage(message);
    return true;
}

bool TNetGuest::TakeGiveUp(int seat, bool turnPasses)
{
    if (Applying)
        return false;
    if (!Ours(seat) || InFlight() || Stopped || GameOver || Dispatcher->Out[seat - 1])
        return true;   // a guest gives up its own seats only
    TNetMessage message;
    message.Type = TNetMessageType::GiveUp;
    message.Turn = Applied + OwnGiveUps;
    message.Seat = uint8_t(seat);
    message.Bar = turnPasses;
    if (!turnPasses)
        ++OwnGiveUps;
    SendGameMessage(message);
    return true;
}

void TNetGuest::Send(const TNetMessage& message)
{
    if (Connection && Sockets->Send(Connection, NetFrame::EncodeFrame(message)))
        LastSent = TClock::now();
}

void TNetGuest::SendGameMessage(const TNetMessage& message)
{
    Unanswered.push_back(message);
    if (PaceMillis > 0) {
        if (Paced.empty())
            SetTimer(GetHandle(), PaceTimer, UINT(PaceMillis));
        Paced.push_back(message);
        return;
    }
    if (Current)
        Send(message);
}

void TNetGuest::CaughtUp()
{
    Current = true;
    Paced.clear();
    // The host has every event it had made when it took us back, and we have
    // applied them: what of ours is still unanswered never reached it, or
    // reached it too late to count; either way it drops what it has had.
    for (const TNetMessage& message : Unanswered)
        Send(message);
}

bool TNetGuest::InFlight() const
{
    for (const TNetMessage& m : Unanswered)
        if (m.Type == TNetMessageType::Choice || m.Bar)
            return true;
    return false;
}

void TNetGuest::Broken()
{
    if (Connection) {
        ClosedWire += Sockets->BytesOnWire(Connection);
        Sockets->Close(Connection);
        Connection = 0;
    }
    const bool wasLinked = Linked;
    Linked = Current = false;
    Paced.clear();
    if (Stopped)
        return;
    if (!Welcomed) {
        // Secured, then closed before the host's welcome: the host is there
        // but its bound for a stranger's handshake or hello ran out, as on a
        // slow or lossy link; another try usually gets through.
        if (++FirstTries < NetTiming::FirstContactTries) {
            NextTry = TClock::now() + std::chrono::milliseconds(NetTiming::RetryMillis);
            return;
        }
        Stop(NetUnreachable, 0);
        return;
    }
    if (!Retrying) {
        Retrying = true;
        BrokenAt = TClock::now();
        Notify(NetReconnecting, 0);
    }
    NextTry = TClock::now() + std::chrono::milliseconds(wasLinked ? 0 : NetTiming::RetryMillis);
}

void TNetGuest::EvTimer(WPARAM id)
{
    if (id == PaceTimer) {
        KillTimer(GetHandle(), PaceTimer);
        std::vector<TNetMessage> paced;
        paced.swap(Paced);
        // Still unanswered and the link is up: it goes now. After a break,
        // the catch-up sends what is unanswered instead.
        for (const TNetMessage& message : paced)
            if (Current && !Stopped)
                Send(message);
        return;
    }
    if (id != TickTimer || Stopped)
        return;
    if (!Welcomed) {
        if (FirstTries > 0 && Connection == 0 && TClock::now() >= NextTry) {
            Connect();
            if (Connection == 0)
                Stop(NetUnreachable, 0);
        }
        return;
    }
    if (Retrying) {
        if (Over(BrokenAt, GraceMillis)) {
            Stop(NetHostGone, 0);
            return;
        }
        if (Connection == 0 && TClock::now() >= NextTry)
            Connect();
        return;
    }
    if (!Linked)
        return;
    if (Over(LastHeard, NetTiming::SilenceMillis)) {
        Broken();
        return;
    }
    if (Over(LastSent, NetTiming::HeartbeatMillis))
        Send(TNetMessage{});
}

void TNetGuest::Stop(WPARAM event, LPARAM detail)
{
    if (Stopped)
        return;
    if (Connection) {
        ClosedWire += Sockets->BytesOnWire(Connection);
        Sockets->Close(Connection);
        Connection = 0;
    }
    Stopped = true;
    Retrying = Linked = Current = false;
    // The game is the host's: without it nothing more is played here, and
    // the board stays as it stood.
    if (Dispatcher->Running && !GameOver) {
        Dispatcher->Running = 0;
        Dispatcher->GameArea->EraseCursor();
    }
    Notify(event, detail);
}

void TNetGuest::Fault(uint32_t turn)
{
    Stop(NetDigestMismatch, LPARAM(turn));
}

void TNetGuest::Notify(WPARAM event, LPARAM detail)
{
    if (NotifyWindow)
        NotifyWindow->PostMessage(UM_NETEVENT, event, detail);
}
