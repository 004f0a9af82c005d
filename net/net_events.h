#pragma once

#include "platform/win_types.h"

// What a network session tells the window that watches it: one posted
// message, wParam a TNetEvent, lParam as noted. Seat masks have bit 0 for seat 1.
constexpr UINT UM_NETEVENT = 2201;
// The socket service's events, to a session's own window.
constexpr UINT UM_NETSOCKET = 2202;
// A guest's own: the result the host has confirmed, to be recorded.
constexpr UINT UM_NETRESULT = 2203;

enum TNetEvent : WPARAM {
    // --- host ---
    NetGuestJoined = 1,   // a guest took seats; lParam the seat mask
    NetSeatsTaken,        // every remote seat has its guest: the game can start; lParam the remote mask
    NetGuestWaiting,      // a guest dropped; its seats wait for it (the grace period); lParam the mask
    NetGuestBack,         // it came back in time and has caught up; lParam the mask
    NetGuestGaveUp,       // the grace period passed: its seats were given up; lParam the mask
    // --- guest ---
    NetJoined,            // the host took us; lParam the seats this machine plays
    NetReconnecting,      // the link to the host broke; trying again within the grace period
    NetBack,              // joined again after a break, caught up
    NetHostGone,          // the host went away (or never came back); the board stays as it stood
    NetVersionMismatch,   // the host speaks another protocol version; lParam the host's version
    NetDigestMismatch,    // our board is not the host's: our game stopped; lParam the host's event number
    NetWrongSecret,       // the host refused the link's secret (a stale or mistyped link)
    NetUnreachable,       // no host answered at the link's address and port
    NetRefused,           // the host refused us; lParam a TNetRefusal (net/net_message.h)
    NetGameOver,          // the host's game ended and we have its result
};

// The timings of both ends, in milliseconds.
namespace NetTiming {
constexpr int TickMillis = 500;        // how often a session looks at its clocks
constexpr int HeartbeatMillis = 2000;  // nothing sent for this long: a heartbeat goes
constexpr int SilenceMillis = 8000;    // nothing heard for this long: the peer is gone
constexpr int HelloMillis = 4000;      // an authenticated guest has this long to say hello
constexpr int GraceMillis = 60000;     // a dropped guest's seats wait this long
constexpr int RetryMillis = 2000;      // a guest tries to reconnect this often
constexpr int FirstContactTries = 3;   // a guest closed before its first welcome tries this often in all
}  // namespace NetTiming
