#pragma once

#include "platform/win_types.h"

// The game's own window messages, all within the one UI thread. lParam is 0,
// except for UM_CELLCHOSEN.
constexpr UINT UM_YOURTURN = 2001;     // turn controller posts to a computer player; wParam 0
// A seat's choice, posted to the turn controller by the view, a computer
// player or a seat played elsewhere: a TSeatChoice (board/seat_choice.h),
// column, row and seat in wParam, the turn it was made in in lParam.
constexpr UINT UM_CELLCHOSEN = 2002;
constexpr UINT UM_GIVEUP = 2003;       // computer player sends to the turn controller; wParam the seat
constexpr UINT UM_KEYCAPTURED = 2004;  // key-capture edit posts to the player keys dialog; wParam the virtual key
// The turn controller posts this to itself each time the game area rebuilds
// the board; wParam is the new board's generation (see TDispatcher::EvBoardRebuilt).
constexpr UINT UM_BOARDREBUILT = 2005;
