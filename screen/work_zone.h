#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <type_traits>

#include "platform/window.h"
#include "screen/trace_format.h"

class TLumoApplic;
class TGameArea;
class TDispatcher;
class TMenu;
class TIA;

// The main window's client: the board on the left and the turn controller's panel
// on the right, the computer player of each seat, the menu, and the shared
// keyboard. Several people play at one keyboard with five keys each; a key reaches
// the board only when it belongs to the person whose turn it is.
class TWorkZone : public TWindow {
public:
    // Key rows, one per person seat in seat order; columns are the board actions.
    static constexpr int KeyRows = 4;
    static constexpr int KeyColumns = 5;   // 0 north, 1 east, 2 south, 3 west, 4 choose
    static const int32_t DefaultKeys[KeyRows][KeyColumns];
    static const TResponseTable<TWorkZone> Responses;

    explicit TWorkZone(TLumoApplic* app);
    ~TWorkZone() override;
    void SetupWindow() override;

    // The seat's computer player (seat 1 to 4), or null for a person.
    TIA* GetPlayer(int seat) const;
    // Stores the seat's computer player; the work zone owns it from then on and
    // deletes it in its destructor. The caller deletes the one it replaces.
    void SetPlayer(int seat, TIA* player);

    // Builds the menu bar from the text table and installs it in the main window,
    // whose caption becomes TXT_MENU_CAPTION.
    void BuildMenu();

    UINT EvGetDlgCode();   // WM_GETDLGCODE: DLGC_WANTALLKEYS
    void EvKeyDown(unsigned key, unsigned repeatCount, unsigned flags);   // WM_KEYDOWN

    // Debug trace into "Trace.log" in the current directory. Nothing in the game
    // calls these. The format is a constant of the program, checked against the
    // values when it is compiled; a line longer than 255 bytes is cut on a
    // character boundary. No line end is added.
    void TraceReset();
    template <typename... Values>
    void Trace(TTraceFormat<std::type_identity_t<Values>...> format, Values... values)
    {
        char text[TraceLimit + 1];
        FormatTrace(text, sizeof text, format.Text, values...);
        WriteTrace(text);
    }

    // --- fields, in this order ---
    TLumoApplic* App;
    std::FILE* TraceFile;          // open only inside TraceReset and Trace
    TGameArea* GameArea;
    TDispatcher* Dispatcher;
    TMenu* MenuBar;
    TMenu* GameMenu;
    TMenu* HelpMenu;
    TIA* Players[4];               // seats 1..4 at index 0..3
    int32_t PlayerKeys[KeyRows][KeyColumns];

private:
    static constexpr std::size_t TraceLimit = 255;
    static void FormatTrace(char* text, std::size_t size, const char* format, ...);
    void WriteTrace(const char* text);
};
