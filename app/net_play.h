#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/window.h"
#include "rules/game_observer.h"

class TGameAnnouncement;
class TDispatcher;
class TLumoApplic;
class TNetGuest;
class TNetHost;

// Network play as this window shows it. It holds the hosted or joined game
// (the sessions of net/), hears every network event, and turns each into what
// a player sees: the waiting look of a seat's bar on the panel, the window's
// caption, a message for every fault, in the player's language. The open host
// or join dialog hears the events too, after it. A hidden child of the work
// zone, so that the events reach it whatever dialog is open.
class TNetPlay : public TWindow, public TGameObserver {
public:
    enum TRole { Local, Hosting, Joining, Joined };
    // A seat played on another machine, as the host sees it.
    enum TRemoteSeat { NotRemote, SeatFree, SeatHere, SeatDropped, SeatGaveUp };

    TNetPlay(TLumoApplic* app, TWindow* parent);
    ~TNetPlay() override;

    TRole Role() const { return CurrentRole; }

    // --- hosting ---
    // Sets the seats up (persons at this keyboard, computers, players on other
    // machines: 2 or 4 in all, at least one elsewhere), listens on port (0: any
    // free port) and announces the game on the local network. False when the
    // seats do not add up or the port cannot be had (a message says which).
    bool Host(int keyboard, int computers, int guests, int port);
    // The invitation link, with this machine's address on the local network.
    std::string Link() const;
    int Port() const;
    // Seats of other machines still free, and each seat's state (1 to 4).
    int FreeRemoteSeats() const;
    TRemoteSeat RemoteSeat(int seat) const { return Remote[seat - 1]; }
    bool CanStart() const;
    // Starts the hosted game (every guest seat taken).
    void StartGame();
    bool Started() const { return StartPressed; }

    // --- joining ---
    // Connects to the link's host with that many players at this keyboard.
    // False when the text is not an invitation link; the answer comes later.
    bool Join(const std::string& link, int seats);

    // Leaves the hosted or joined game; this machine plays locally again.
    void Leave();

    // The dialog that hears the events after this window (null: none).
    void SetListener(TWindow* dialog) { Listener = dialog; }

    // UM_NETEVENT: what happened (TNetEvent) and its detail.
    void EvNetEvent(WPARAM event, LPARAM detail);

    // Start asked for (the panel's button, the menu) in a network game: the
    // host starts the next game with its guests' seats once Start was pressed
    // (the host dialog before that, or while a seat is free), a guest is told
    // that the host starts the games.
    void StartAsked();
    // A joined machine waits for the host's game until its start is applied.
    void GameStarted(const TSeatPlan& plan) override;

    // --- fields, in this order ---
    TLumoApplic* App;
    TRole CurrentRole;
    bool StartPressed;                 // hosting: Start was pressed
    std::unique_ptr<TNetHost> HostSession;
    std::unique_ptr<TNetGuest> GuestSession;
    std::unique_ptr<TGameAnnouncement> Announcement;
    std::array<TRemoteSeat, 4> Remote;
    TWindow* Listener;
    std::array<int32_t, 2> LocalSetUp;  // persons and computers before hosting
    bool HostGameSeen;                 // joined: the host's start has been applied here

    static const TResponseTable<TNetPlay> Responses;

private:
    TDispatcher* Dispatcher() const;
    void SetRole(TRole role);
    void RestoreLocalSetUp();
    void ShowCaption(int text = -1, int seatMask = 0);
    void DrawWaiting(int seatMask, bool waiting);
};
