#pragma once

#include "platform/win_types.h"

// The game's own window messages, all within the one UI thread. lParam is 0,
// except for UM_CELLCHOSEN.
constexpr UINT UM_YOURTURN = 2001;     // turn controller posts to a computer player; wParam 0
// View or computer player posts to the turn controller; wParam the TLumoCell,
// lParam the turn controller's Turn when the cell was chosen.
constexpr UINT UM_CELLCHOSEN = 2002;
constexpr UINT UM_GIVEUP = 2003;       // computer player sends to the turn controller; wParam the seat
constexpr UINT UM_KEYCAPTURED = 2004;  // key-capture edit posts to the player keys dialog; wParam the virtual key
// The game area posts this to the turn controller each time it rebuilds the
// board; wParam is the new board's generation (see TDispatcher::EvBoardRebuilt).
constexpr UINT UM_BOARDREBUILT = 2005;
