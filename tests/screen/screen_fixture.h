#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "board/cell_pos.h"
#include "board/game_area.h"
#include "board/lumo_cell.h"
#include "platform/bitmap.h"
#include "platform/client_dc.h"
#include "platform/decorated_frame.h"
#include "platform/memory_dc.h"
#include "platform/sound.h"
#include "platform/sound_sink.h"
#include "rules/dispatcher.h"
#include "screen/work_zone.h"
#include "tests/board/board_fixture.h"
#include "tests/board/game_harness.h"

// The default 5 x 7 board at the start of a two-seat game.
inline const char* const TwoSeats = R"(
    . . . . . . 1
    . J . . . J .
    . . . J . . .
    . J . . . J .
    2 . . . . . .
)";

// The whole program's windows (offscreen), driven through posted messages, with
// the pixels read back from the board's and the panel's back buffers.
class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override { ClearRecordedSounds(); }

    TGameArea& Area() { return *Game.Area; }
    TDispatcher& Panel() { return *Game.Dispatcher; }
    TWorkZone& Zone() { return *Game.Zone; }

    // A board from fixture text with its lumos and dots on screen, seats persons,
    // seat to move; BeginTurn not yet called.
    void ShowFixture(const std::string& fixture, int seats, int seat = 1)
    {
        Game.StartFixtureGame(fixture, seats, seat);
        for (TCellPos* pos = Area().FirstPos; pos; pos = pos->Next)
            Area().DrawSlots(pos);
    }

    TCellPos* Pos(int column, int row) { return Area().PosAt(column, row); }

    COLORREF Sheet(int x, int y) { return Area().Pictures->GetPixel(x, y); }
    COLORREF Back(int x, int y) { return Area().BackBuffer->GetPixel(x, y); }
    COLORREF PanelSheet(int x, int y) { return Panel().Pictures->GetPixel(x, y); }
    COLORREF PanelBack(int x, int y) { return Panel().BackBuffer->GetPixel(x, y); }

    // The mouse as the window system reports it: posted, then handled.
    void MouseMove(TWindow& window, int x, int y)
    {
        window.PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
        Game.Pump(3);
    }
    void Click(TWindow& window, int x, int y)
    {
        window.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        Game.Pump(3);
    }
    void HoverCell(int column, int row) { MouseMove(Area(), (column - 1) * 40 + 20, (row - 1) * 40 + 20); }
    void ClickCell(int column, int row) { Click(Area(), (column - 1) * 40 + 20, (row - 1) * 40 + 20); }
    void Key(int virtualKey)
    {
        Zone().PostMessage(WM_KEYDOWN, static_cast<WPARAM>(virtualKey), 1);
        Game.Pump(3);
    }

    // The 40 x 40 pixels of a cell in the back buffer.
    struct TCellPixels {
        COLORREF At[40][40];   // [dy][dx]
    };
    TCellPixels CellPixels(int column, int row)
    {
        TCellPixels pixels{};
        const TCellPos* pos = Pos(column, row);
        for (int dy = 0; dy < 40; ++dy)
            for (int dx = 0; dx < 40; ++dx)
                pixels.At[dy][dx] = Back(pos->Left + dx, pos->Top + dy);
        return pixels;
    }

    // The first pixel of the cell that is not what expected(dx, dy) says, or "".
    std::string CellMismatch(int column, int row, const std::function<COLORREF(int dx, int dy)>& expected)
    {
        const TCellPos* pos = Pos(column, row);
        for (int dy = 0; dy < 40; ++dy) {
            for (int dx = 0; dx < 40; ++dx) {
                const COLORREF shown = Back(pos->Left + dx, pos->Top + dy);
                const COLORREF wanted = expected(dx, dy);
                if (shown != wanted) {
                    char text[160];
                    std::snprintf(text, sizeof text, "cell (%d,%d) pixel (%d,%d) shows %06x, expected %06x", column,
                                  row, dx, dy, static_cast<unsigned>(shown), static_cast<unsigned>(wanted));
                    return text;
                }
            }
        }
        return "";
    }

    std::vector<std::string> SoundNames()
    {
        std::vector<std::string> names;
        for (const TSoundRequest& request : RecordedSounds())
            names.push_back(request.Name);
        return names;
    }

    TGameHarness Game;
};
