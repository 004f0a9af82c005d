/*
 * Plays one network game as host or as guest and writes its log from the events of the local turn
 * controller. SetupWindow registers the window as observer and then hosts or joins; from there,
 * network events and game events drive the run. The ways to end it meet in Finish, which fixes the
 * outcome and posts UM_QUIT, and EvQuit then takes down the sessions and the main window. A host
 * stays on for a short while after its game, so that the guests can receive the end.
 */
#include "tools/selfplay/net_selfplay.h"

#include <cstdio>
#include <chrono>
#include <cstdlib>
#include <iostream>

#include "board/game_area.h"
#include "net/net_events.h"
#include "net/net_guest.h"
#include "net/net_host.h"
#include "platform/application.h"
#include "platform/calendar_time.h"
#include "platform/socket_service.h"
#include "platform/timer.h"
#include "rules/dispatcher.h"
#include "screen/work_zone.h"

namespace {

constexpr WPARAM EndTimer = 1;
// After its game a host lets its guests take the end and leave; this long at
// most (ticks of 100 ms).
constexpr int EndTicks = 30;

// Prints the mask with its lowest bit first, one digit for each of four seats: a mask of 3 gives
// seats=1100.
void Say(const char* what, int mask)
{
    std::fprintf(stderr, "quorvane-selfplay: %s seats=%d%d%d%d\n", what, mask & 1, (mask >> 1) & 1, (mask >> 2) & 1,
                 (mask >> 3) & 1);
}

}  // namespace

const TResponseTable<TNetSelfPlay> TNetSelfPlay::Responses{
    {UM_NETEVENT, &TNetSelfPlay::EvNetEvent},
    {WM_TIMER, &TNetSelfPlay::EvTimer},
    {TNetSelfPlay::UM_QUIT, &TNetSelfPlay::EvQuit},
};

// The move log keeps a reference to the work zone's game area, so the area must exist before this
// window is made.
TNetSelfPlay::TNetSelfPlay(TWorkZone* workZone, const TSelfPlayOptions& options, unsigned seed, std::ostream& log)
    : TWindow(workZone), WorkZone(workZone), Options(options), Seed(seed), Log(log),
      MoveLog(log, *workZone->GameArea, options.Boards)
{
    Responds(Responses);
}

// The sessions and the observer go in EvQuit, while the turn controller is
// still there; the application deletes this after the windows have gone.
TNetSelfPlay::~TNetSelfPlay() = default;

void TNetSelfPlay::SetupWindow()
{
    TWindow::SetupWindow();
    WorkZone->Dispatcher->AddObserver(this);
    // The end of the game is taken from GameFinished instead of this callback.
    WorkZone->Dispatcher->OnResult = nullptr;
    if (!Options.TimesFile.empty()) {
        Times.open(Options.TimesFile, std::ios::out | std::ios::trunc);
        if (!Times) {
            std::fprintf(stderr, "quorvane-selfplay: --times: cannot write '%s'\n", Options.TimesFile.c_str());
            // Finish only posts the quit message, so it can be called from here while the window
            // is still being set up.
            Finish(Failed);
            return;
        }
    }
    if (Options.HostPort)
        Host();
    else
        Join();
}

void TNetSelfPlay::Host()
{
    TGameArea* area = WorkZone->GameArea;
    TDispatcher* dispatcher = WorkZone->Dispatcher;
    area->Rows = Options.Rows;
    area->Columns = Options.Columns;
    // Remote seats count as human players and the rest as computer players: 4 seats with 3 remote
    // leave one for this machine.
    area->HumanPlayers = Options.Remote;
    area->ComputerPlayers = Options.Seats - Options.Remote;
    dispatcher->Level = Options.Level;
    // The board is built from the sizes set above, so they have to come first.
    area->BuildBoard();
    dispatcher->ResetPanel();
    // As a local run: the clock and the generator from the seed, so the
    // host's draws are the seed's.
    HoldCalendarTime(static_cast<std::time_t>(Seed));
    std::srand(Seed);

    Hosting = std::make_unique<TNetHost>(this, dispatcher, this);
    if (!Hosting->Listen(*Options.HostPort)) {
        std::fprintf(stderr, "quorvane-selfplay: --host: cannot listen on port %u\n", unsigned(*Options.HostPort));
        Finish(Failed);
        return;
    }
    Hosting->SetSeed(Seed);
    Hosting->SetRemoteSeats(Options.Remote);
    // Without --address the link carries the address that the machine reports for itself.
    const std::string address = Options.Address.empty() ? TSocketService::MachineAddress() : Options.Address;
    // The link is the one line on standard output before the log.
    std::fprintf(stdout, "link %s\n", Hosting->Link(address).c_str());
    // Whoever starts the guests waits for this line while the host runs on. Without the flush it
    // could stay in the buffer when the output goes to a file or a pipe.
    std::fflush(stdout);
}

// A malformed link ends the run with Failed. Level and pace apply to this guest's own computer
// player; the values in the log header come from the host.
void TNetSelfPlay::Join()
{
    TInvitation invitation;
    if (!ParseInvitation(Options.JoinLink, invitation)) {
        std::fprintf(stderr, "quorvane-selfplay: --join: not a link quorvane://HOST:PORT/SECRET\n");
        Finish(Failed);
        return;
    }
    Guest = std::make_unique<TNetGuest>(this, WorkZone->Dispatcher, this);
    Guest->PlayAs(TSeatKind::Computer, Options.Level);
    Guest->SetPaceMillis(Options.PaceMillis);
    if (!Guest->Join(invitation, Options.JoinSeats))
        Finish(Failed);
}

void TNetSelfPlay::EvNetEvent(WPARAM event, LPARAM detail)
{
    // What detail holds depends on the event: a mask of seats for the messages through Say, but a
    // version, an event number or a reason for some of the failures.
    const int mask = int(detail);
    switch (event) {
    case NetGuestJoined: Say("guest joined", mask); break;
    case NetSeatsTaken:
        // The header has to be in the log before StartGame, because GameStarted may write the
        // first board right after it.
        MoveLog.BeginGame(1, Options.Seats, Options.Level, Seed);
        Hosting->StartGame();
        break;
    case NetGuestWaiting: Say("guest dropped, waiting", mask); break;
    case NetGuestBack: Say("guest back", mask); break;
    case NetGuestGaveUp: Say("guest gone, seats given up", mask); break;
    case NetJoined: Say("joined", mask); break;
    case NetReconnecting: std::fprintf(stderr, "quorvane-selfplay: link lost, reconnecting\n"); break;
    case NetBack: Say("back", mask); break;
    // This is how a guest's run ends normally; a host ends through its timer.
    case NetGameOver: Finish(Played); break;
    case NetHostGone:
        std::fprintf(stderr, "quorvane-selfplay: the host is gone\n");
        Finish(HostGone);
        break;
    case NetVersionMismatch:
        std::fprintf(stderr, "quorvane-selfplay: the host speaks protocol version %d\n", int(detail));
        Finish(OtherVersion);
        break;
    case NetDigestMismatch:
        std::fprintf(stderr, "quorvane-selfplay: board differs from the host's at event %d\n", int(detail));
        Finish(Mismatch);
        break;
    case NetWrongSecret:
        std::fprintf(stderr, "quorvane-selfplay: the host refused the link's secret\n");
        Finish(WrongSecret);
        break;
    case NetUnreachable:
        std::fprintf(stderr, "quorvane-selfplay: no host answers at the link's address\n");
        Finish(Unreachable);
        break;
    case NetRefused:
        std::fprintf(stderr, "quorvane-selfplay: the host refused to take us (%d)\n", int(detail));
        Finish(Refused);
        break;
    default: break;
    }
}

void TNetSelfPlay::GameStarted(const TSeatPlan& plan)
{
    // A guest learns the game's values only from the start message, and logging them makes its
    // header equal to the host's, which was written when the seats were taken.
    if (Guest) {
        const TNetMessage& start = Guest->Start();
        MoveLog.BeginGame(start.Game, start.SeatCount, start.Level, start.Seed);
    }
    MoveLog.GameStarted(plan);
}

void TNetSelfPlay::MoveApplied(const TSeatChoice& choice, int effect)
{
    // Taken first: the time a guest or the host applied the move, not the log's.
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    // Counted here as well as in the move log, as the number in front of each time.
    ++Moves;
    if (Times.is_open())
        Times << Moves << ' ' << std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() << '\n';
    MoveLog.MoveApplied(choice, effect);
}

void TNetSelfPlay::SeatBlocked(int seat) { MoveLog.SeatBlocked(seat); }

void TNetSelfPlay::SeatGaveUp(int seat) { MoveLog.SeatGaveUp(seat); }

void TNetSelfPlay::GameFinished(const TGameResult& result)
{
    MoveLog.GameFinished(result);
    Log.flush();
    // A guest does nothing more here and waits for NetGameOver.
    if (Hosting) {
        // The guests take the end from the connection; it stays open until
        // they leave, or a little while.
        Result = Played;
        SetTimer(GetHandle(), EndTimer, 100);
    }
}

void TNetSelfPlay::EvTimer(WPARAM id)
{
    if (id != EndTimer)
        return;
    // Ends at once when no connection is left, otherwise after 30 ticks of 100 ms, about three
    // seconds. The timer is only set by a host, so Hosting is there.
    if (Hosting->Connections() == 0 || ++Waited >= EndTicks) {
        KillTimer(GetHandle(), EndTimer);
        Finish(Played);
    }
}

void TNetSelfPlay::Finish(TOutcome outcome)
{
    // The first outcome stands; later calls change neither the result nor the times file, and post
    // no second quit.
    if (Ending)
        return;
    Ending = true;
    Result = outcome;
    Log.flush();
    if (Times.is_open()) {
        // What this end wrote, for the bytes a move costs on the wire.
        const uint64_t bytes = Hosting ? Hosting->BytesOnWire() : Guest ? Guest->BytesOnWire() : 0;
        Times << "sent " << bytes << '\n';
        Times.close();
    }
    // Posted rather than called, so that the sessions are deleted from the message loop and not
    // underneath the caller. The byte count above has to be read before that.
    PostMessage(UM_QUIT);
}

void TNetSelfPlay::EvQuit()
{
    // The sessions go first, while the dispatcher they were given still exists. The observer is
    // then removed before the windows go, so that the dispatcher keeps no pointer to this one.
    Guest.reset();
    Hosting.reset();
    WorkZone->Dispatcher->RemoveObserver(this);
    GetApplication()->GetMainWindow()->Destroy();
}
