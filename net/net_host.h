#pragma once

#include <chrono>
#include <functional>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/frame_stream.h"
#include "net/invitation.h"
#include "net/net_message.h"
#include "platform/socket_service.h"
#include "platform/window.h"
#include "rules/game_observer.h"
#include "rules/seat_plan.h"
#include "rules/seat_players.h"

class TDispatcher;

// Hosts network games: the one authority. Its turn controller runs the rules,
// its computer players and every random draw as in a local game; seats it
// marks remote are given to guests in the order they come, and each event of
// a game (its start, each move, give-up, blocked seat and its end) goes to
// every guest, numbered, so that a guest that comes back after a drop gets
// exactly the ones it missed.
//
// It listens only between Listen and Stop (or its destruction), for one game
// key drawn fresh by Listen. A guest's fault (a frame that is malformed, too
// large, unknown or out of turn) closes that guest's connection and nothing
// else; a guest that drops keeps its seats for the grace period while the
// game waits on them, and then they are given up as a click on their bar
// would. Events for the watching window: UM_NETEVENT (net/net_events.h).
class TNetHost : public TWindow, public TGameObserver {
public:
    static const TResponseTable<TNetHost> Responses;

    // A child window of parent (the work zone) with no look of its own.
    TNetHost(TWindow* parent, TDispatcher* dispatcher, TWindow* notify);
    ~TNetHost() override;
    void SetupWindow() override;

    // Listens on every address of this machine with a fresh key; port 0 takes
    // any free one. False when the port cannot be had.
    bool Listen(uint16_t port = TInvitation::DefaultPort);
    uint16_t Port() const;
    // The link to hand out, for guests that reach this machine as host.
    std::string Link(const std::string& host) const;
    // Stops listening and closes every connection; guests see the host gone.
    void Stop();

    // How many seats of the games to come are played at other machines. The
    // seats are drawn here at once (which are the computers', which remote),
    // so each guest learns its seats as it joins. count must leave room: no
    // more than the set-up's persons.
    bool SetRemoteSeats(int count);
    int RemoteMask() const { return Remote; }
    bool SeatsTaken() const;
    // Starts a game with the remote seats played by their guests (the Start
    // button of a hosted game). False while a remote seat has no guest.
    bool StartGame();
    // Told to guests with each game, so that their logs say the same.
    void SetSeed(uint32_t seed) { Seed = seed; }
    // For tests: how long a dropped guest's seats wait.
    void SetGraceMillis(int millis) { GraceMillis = millis; }

    // Bytes sent to guests over the wire so far, TLS included.
    uint64_t BytesOnWire() const;
    int Connections() const { return int(Peers.size()); }
    // Events of the game in progress so far, its start included.
    uint32_t EventCount() const { return uint32_t(Events.size()); }
    int RefusedConnections() const;

    void EvSocket(int connection, TSocketEvent event);
    void EvTimer(WPARAM id);

    // --- the game, as the turn controller plays it ---
    void GameStarted(const TSeatPlan& plan) override;
    void MoveApplied(const TSeatChoice& choice, int effect) override;
    void SeatBlocked(int seat) override;
    void SeatGivingUpTurn(int seat) override;
    void SeatGaveUp(int seat) override;
    void GameFinished(const TGameResult& result) override;

private:
    using TClock = std::chrono::steady_clock;

    struct TGuest {
        uint64_t Token = 0;
        uint8_t Seats = 0;          // mask
        int Connection = 0;         // 0 while dropped
        TClock::time_point DroppedAt;
        bool GaveUp = false;        // the grace period passed
    };
    struct TPeer {
        TFrameStream In;
        int Guest = -1;             // index into Guests once it has said hello
        TClock::time_point Since, LastHeard, LastSent;
    };

    void Read(int connection);
    bool Handle(int connection, TPeer& peer, const TNetMessage& message);
    void Hello(int connection, TPeer& peer, const TNetMessage& message);
    bool Choice(TGuest& guest, const TNetMessage& message);
    bool GiveUp(TGuest& guest, const TNetMessage& message);
    void Refuse(int connection, TNetRefusal reason);
    // Closes the connection; a guest's seats then wait for it.
    void Drop(int connection);
    void GiveUpGuest(TGuest& guest);
    void Send(int connection, const TNetMessage& message);
    void SendEvent(int connection, const TGuest& guest, const TNetMessage& event);
    // Numbers the event, keeps it and sends it to every guest there.
    void Record(const TNetMessage& event);
    void Notify(WPARAM event, LPARAM detail);
    int HeldMask() const;
    TSeatPlan NextPlan();
    void SeatToMove(int seat, uint32_t turn);

    TDispatcher* Dispatcher;
    TWindow* NotifyWindow;
    TSeatMaker PreviousMaker;
    // The remote seats it made hold a weak link to it: a game may outlive it.
    std::shared_ptr<bool> Alive = std::make_shared<bool>(true);
    std::unique_ptr<TSocketService> Sockets;
    TSocketKey Key{};
    std::map<int, TPeer> Peers;
    std::vector<TGuest> Guests;
    TSeatPlan FirstPlan;
    bool FirstPlanUsed = false;
    int Remote = 0;                 // mask of the remote seats
    std::vector<TNetMessage> Events;   // of the game in progress; Events[i].Turn == i
    uint16_t Game = 0;
    uint32_t Seed = 0;
    int BarSeat = 0;                // the seat giving up by its bar, between the two notices
    int AwaitedSeat = 0;            // a remote seat to move, and its turn
    uint32_t AwaitedTurn = 0;
    // The choice passed on to the turn controller and not yet applied: a copy
    // of it (sent again across a reconnect) is no fault.
    TNetMessage Passed;
    int GraceMillis;
    uint64_t ClosedWire = 0;        // bytes of connections already closed
    uint64_t NextToken;
};
