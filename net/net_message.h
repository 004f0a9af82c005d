#pragma once

#include <cstdint>

// What one frame of the network game says. One plain record for every kind of
// message keeps the decoder a single pure function; each kind uses only the
// fields listed beside it, and the others stay zero.
enum class TNetMessageType : uint8_t {
    Hello = 1,       // guest to host, first: Seats wanted (1..3), Token (0 new, else resume), the Game and
                     // the events of it (Turn) already held
    Welcome = 2,     // host to guest: Token to resume with, SeatMask given, Turn = events the host has
    Refuse = 3,      // host to guest: Reason; the host closes the connection after it
    Start = 4,       // a game begins: Game, Seed (for the logs), Rows, Columns, SeatCount, Level,
                     // SeatMask (the guest's seats), RemoteMask (all seats played elsewhere), Corners
    Choice = 5,      // guest to host: Seat chooses Column, Row in Turn
    Move = 6,        // host to guests: Seat's choice of Column, Row applied as event Turn; Digest after it
    GiveUp = 7,      // guest to host: Seat gives up in Turn; host to guests: event Turn, Digest after it;
                     // Bar 1 when the seat to move gave up as by a click on its bar (the turn passes)
    Blocked = 8,     // host to guests: Seat found blocked after event Turn
    End = 9,         // host to guests: the game ended after event Turn; SeatCount, Scores
    Heartbeat = 10,  // either way, when nothing else was sent for a while
};

// Why a host refuses a guest.
enum class TNetRefusal : uint8_t {
    Full = 1,       // no seat left to give
    Version = 2,    // the guest speaks another protocol version
    UnknownToken = 3,  // a resume for seats that were given up or never given
};

struct TNetMessage {
    TNetMessageType Type = TNetMessageType::Heartbeat;
    uint32_t Turn = 0;
    uint8_t Seat = 0;
    uint8_t Column = 0;
    uint8_t Row = 0;
    uint8_t Seats = 0;
    uint8_t SeatMask = 0;     // bit 0 is seat 1
    uint8_t RemoteMask = 0;
    uint8_t Rows = 0;
    uint8_t Columns = 0;
    uint8_t SeatCount = 0;
    uint8_t Level = 0;
    uint8_t Bar = 0;
    uint8_t Corners[4][2] = {};   // column and row of each seat's first lumo, seats past SeatCount zero
    uint16_t Game = 0;
    uint32_t Seed = 0;
    int16_t Scores[4] = {};
    TNetRefusal Reason = TNetRefusal::Full;
    uint64_t Token = 0;
    uint64_t Digest = 0;

    bool operator==(const TNetMessage&) const = default;
};
