#pragma once

#include <cstdint>
#include <cstdio>

#include "platform/window.h"
#include "rules/game_setup.h"
#include "screen/seat_keys.h"

class TLumoApplic;
class TGameArea;
class TDispatcher;
class TMenu;
class TSeatPlayer;

// The main window's client: the board on the left and the turn controller's panel
// on the right, the computer player of each seat, the menu, and the shared
// keyboard. Several people play at one keyboard with five keys each; a key reaches
// the board only when it belongs to the person whose turn it is.
class TWorkZone : public TWindow {
public:
    // Key rows, one per person seat in seat order; columns are the board actions.
    static constexpr int KeyRows = SeatKeyRows;
    static constexpr int KeyColumns = SeatKeyColumns;   // 0 north, 1 east, 2 south, 3 west, 4 choose
    static const TResponseTable<TWorkZone> Responses;

    explicit TWorkZone(TLumoApplic* app);
    ~TWorkZone() override;
    void SetupWindow() override;

    // The seat's player (seat 1 to 4; the turn controller's table), never null.
    TSeatPlayer* GetPlayer(int seat) const;
    // Gives the seat this player, which the table owns from then on; the one
    // it replaces is deleted.
    void SetPlayer(int seat, TSeatPlayer* player);

    // The player's settings the board follows, as the application holds them;
    // all off when there is no application.
    enum TSetting { PlaySounds, ShowCells, MagnetMouse };
    bool Setting(TSetting setting) const;

    // The set-up of the next game, and a new one: the board rebuilt at its
    // size and the panel reset for its seats; the next game then starts only
    // when asked (a running game ends).
    TGameSetup Setup() const;
    void ChangeSetup(const TGameSetup& setup);

    // Sizes the main window to the board (Columns x Rows cells), the panel and
    // their frames, centred on the screen; the game area asks for it each time
    // it builds a board.
    void FitToBoard();

    // Builds the menu bar from the text table and installs it in the main window,
    // whose caption becomes TXT_MENU_CAPTION.
    void BuildMenu();

    UINT EvGetDlgCode();   // WM_GETDLGCODE: DLGC_WANTALLKEYS
    void EvKeyDown(unsigned key, unsigned repeatCount, unsigned flags);   // WM_KEYDOWN

    // Debug trace into "Trace.log" in the current directory (screen/trace_log.h).
    // Nothing in the game calls these. The format is a string literal of the
    // program, checked against the values when it is compiled.
    void TraceReset();
    [[gnu::format(printf, 2, 3)]] void Trace(const char* format, ...);

    // --- fields, in this order ---
    TLumoApplic* App;
    std::FILE* TraceFile;          // open only inside TraceReset and Trace
    TGameArea* GameArea;
    TDispatcher* Dispatcher;
    TMenu* MenuBar;
    TMenu* GameMenu;
    TMenu* HelpMenu;
    int32_t PlayerKeys[KeyRows][KeyColumns];
};
