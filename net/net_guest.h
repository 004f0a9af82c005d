#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "net/frame_stream.h"
#include "net/invitation.h"
#include "net/net_message.h"
#include "platform/socket_service.h"
#include "platform/window.h"
#include "rules/game_observer.h"
#include "rules/game_result.h"
#include "rules/move_gate.h"
#include "rules/seat_player.h"
#include "rules/seat_players.h"

class TDispatcher;

// Joins a game held by another machine. Its turn controller applies only what
// the host sends, in the host's order, through the same rules, and compares
// its board's digest with the host's after every move and give-up; blocked
// seats and the end are worked out here and must agree with what the host
// says. The seats it is given are played by this machine's people (or by a
// computer player), whose choices and give-ups go to the host instead of to
// the rules (the turn controller's gate). Every other seat is a remote seat.
//
// When the link breaks it tries again, with the same key and its token, for
// the grace period, and the host sends the events it missed; when nobody
// listens any more, the secret is no longer the host's, or the grace period
// has passed, the host is gone and the board stays as it stood.
class TNetGuest : public TWindow, public TGameObserver, public TMoveGate {
public:
    static const TResponseTable<TNetGuest> Responses;

    TNetGuest(TWindow* parent, TDispatcher* dispatcher, TWindow* notify);
    ~TNetGuest() override;
    void SetupWindow() override;

    // Who plays this machine's seats: its people (the default), or a computer
    // player of the level.
    void PlayAs(TSeatKind kind, int level);
    // Connects; seats is how many seats this machine asks for (1 to 3). The
    // outcome comes as a UM_NETEVENT.
    bool Join(const TInvitation& invitation, int seats);
    // Leaves for good: the connection closes and is not made again.
    void Leave();

    int SeatMask() const { return Mask; }
    bool Joined() const { return Welcomed; }
    bool Finished() const { return GameOver; }
    // The host's start of the game in progress (for a log's header).
    const TNetMessage& Start() const { return StartEvent; }
    uint64_t BytesOnWire() const;
    // For tests: how long it keeps trying after a break.
    void SetGraceMillis(int millis) { GraceMillis = millis; }
    // Each choice and give-up of this machine's seats goes to the host this
    // long after it was made, as a person thinking would (0: at once).
    void SetPaceMillis(int millis) { PaceMillis = millis; }

    void EvSocket(int connection, TSocketEvent event);
    void EvTimer(WPARAM id);
    void EvResult();

    // --- the gate: this machine's seats ---
    bool TakeChoice(const TSeatChoice& choice) override;
    bool TakeGiveUp(int seat, bool turnPasses) override;

    // --- what the rules did with the host's events ---
    void MoveApplied(const TSeatChoice& choice, int effect) override;
    void SeatBlocked(int seat) override;
    void SeatGaveUp(int seat) override;
    void GameFinished(const TGameResult& result) override;

private:
    using TClock = std::chrono::steady_clock;
    bool Reading = false;

    void Connect();
    void Read();
    bool Handle(const TNetMessage& message);
    bool Apply(const TNetMessage& event);
    bool ApplyStart(const TNetMessage& start);
    void Send(const TNetMessage& message);
    // A choice or give-up of this machine's seats, kept until the host's
    // event for it has been applied, and sent when the link is up and caught up.
    void SendGameMessage(const TNetMessage& message);
    // Sends again what the host may not have had when the link broke.
    void CaughtUp();
    // Whether a choice or bar give-up of ours waits for the host's answer.
    bool InFlight() const;
    void Broken();
    // The end of this guest's part: the board stays as it stands.
    void Stop(WPARAM event, LPARAM detail);
    void Fault(uint32_t turn);
    void Notify(WPARAM event, LPARAM detail);
    bool Ours(int seat) const { return Mask & (1 << (seat - 1)); }

    TDispatcher* Dispatcher;
    TWindow* NotifyWindow;
    TSeatMaker PreviousMaker;
    // Who records a game's result here (the high-score table); called only
    // once the host's end has confirmed what our rules worked out.
    std::function<void(const TGameResult&)> PreviousOnResult;
    TGameResult HeldResult;
    bool ResultHeld = false;
    std::unique_ptr<TSocketService> Sockets;
    TInvitation Invitation;
    int SeatsWanted = 1;
    TSeatKind PlayKind = TSeatKind::Person;
    int PlayLevel = 2;

    int Connection = 0;
    TFrameStream In;
    bool Welcomed = false;      // the host has taken us at least once
    bool Linked = false;        // the connection in hand has been welcomed
    bool Stopped = false;
    bool GameOver = false;
    uint32_t HostEvents = 0;    // what the host had when it welcomed us
    TClock::time_point LastHeard, LastSent, BrokenAt, NextTry;
    bool Retrying = false;
    int FirstTries = 0;         // connections closed before the host first welcomed us
    int GraceMillis;

    uint64_t Token = 0;
    int Mask = 0;
    uint16_t Game = 0;
    TNetMessage StartEvent;
    uint32_t Applied = 0;       // events of Game applied here
    bool Applying = false;      // the rules are applying a host's event
    uint64_t ExpectedDigest = 0;
    bool DigestSeen = false;
    bool DigestMatched = false;
    std::deque<TNetMessage> Derived;   // blocked seats and the end, worked out here, to be confirmed
    uint32_t OwnGiveUps = 0;    // computer give-ups sent whose events have not come back
    // Ours, not yet answered by an event; each names the event it is to become.
    std::vector<TNetMessage> Unanswered;
    bool Current = false;       // linked and holding every event the host had when it welcomed us
    int PaceMillis = 0;
    std::vector<TNetMessage> Paced;    // made, waiting for the pace timer
    uint64_t ClosedWire = 0;
};
