#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "board/slot_step.h"
#include "platform/resources.h"
#include "platform/window.h"

class TWorkZone;
class TDispatcher;
class TLumoCell;
class TCellPos;
class TBitmap;
class TMemoryDC;
class TDC;
class TBoard;

// The window that shows the board, and the holder of the board itself (a
// TBoard, which holds every cell and position). The board half lives in
// board/game_area_board.cpp, the drawing and input half in
// screen/game_area_view.cpp.
class TGameArea : public TWindow {
public:
    // The constructor (the window's, in screen/game_area_view.cpp) loads
    // Pictures and the three sounds and sets the cursor.
    explicit TGameArea(TWorkZone* parent);

    // --- board half (board/game_area_board.cpp) ---
    // SetupWindow makes BackBuffer and builds the first board, which gives it
    // a bitmap of its size (BackBufferBitmap); the destructor frees the board, Pictures, BackBuffer and
    // BackBufferBitmap.
    ~TGameArea() override;
    void SetupWindow() override;

    // Resizes the main window and the game area, deletes the old board and
    // builds a new Rows x Columns one, drawing every cell's background.
    void BuildBoard();
    // Deletes every cell and position; CursorCell, FirstCell, FirstPos null.
    void FreeBoard();
    // The position at column and row, both counted from 1 and on the board.
    TCellPos* PosAt(int column, int row) const;
    // value 1..4 writes that seat into slots 1..count; -1 removes count lumos
    // from slot 3 down (0 does the same silently); ChoiceSetOwner sets OwnerSet.
    // Plays the matching sound and redraws the slots (TBoard::SetCellSlots,
    // then ShowStep).
    void SetCellSlots(TLumoCell* cell, int value, int count);
    void ClearVisited();

    // Seat s's start corner (column, row), counted from 1; seat 2 takes the
    // bottom-left corner when HumanPlayers + ComputerPlayers is 2.
    void StartCorner(int seat, int& column, int& row) const;
    // Whether the cell at column, row (from 1) is a junction on this board size.
    bool IsJunction(int column, int row) const;

    // --- view half (screen/game_area_view.cpp) ---
    void Paint(TDC& dc, bool erase, const TRect& rect) override;
    void EvMouseMove(unsigned modKeys, const TPoint& point);
    void EvLButtonDown(unsigned modKeys, const TPoint& point);
    void KeyAction(int action);
    void BeginTurn(int seat, int kind);
    void FlashCell(TLumoCell* cell);
    void EraseCursor();
    void DrawCursor(TCellPos* pos);
    // What the rules changed, replayed in order: the step's sound, then the
    // cell's slots and ownership dot as they stood after the step.
    void ShowSteps(const std::vector<TSlotStep>& steps);
    void ShowStep(const TSlotStep& step);
    void DrawSlots(TCellPos* pos);
    void DrawSlotsAs(TCellPos* pos, const int32_t slots[3], uint8_t ownerSet);
    void DrawSlot(TCellPos* pos, int spriteRow, int slot);
    void DrawCellBackground(TCellPos* pos);
    void DrawSprite(TDC& windowDC, TDC& spriteDC, int x, int y, int width, int height,
                    int maskX, int maskY, int pictureX, int pictureY);
    void PlaySound(const TResource& wave);
private:
    // Whether the sheet and the back buffer are there to draw with.
    bool CanDraw() const;
    // Posts a person's choice of cell and takes no other until the next BeginTurn.
    void PostChoice(TLumoCell* cell);
public:

    static const TResponseTable<TGameArea> Responses;

    // --- fields, in this order ---
    TWorkZone* WorkZone;
    int32_t Columns;
    int32_t Rows;
    TLumoCell* FirstCell;
    TLumoCell* CursorCell;
    TLumoCell* PlayerCursor[4];   // seats 1..4 at index 0..3
    TCellPos* FirstPos;
    TBitmap* Pictures;            // IDBMP_GAMEAREA_PICTURES
    TResource SoundSet;           // IDWAV_LUMOSET
    TResource SoundDel;           // IDWAV_LUMODEL
    TResource SoundOwnerSet;      // IDWAV_LUMOOWNERSET
    TMemoryDC* BackBuffer;        // the board's pixels, Columns x Rows cells
    int32_t HumanPlayers;
    int32_t ComputerPlayers;
    TDispatcher* Dispatcher;      // stored by the turn controller's constructor
    int32_t CurrentPlayer;        // seat for a person, minus the seat for a computer player

    // The bitmap selected into BackBuffer, of the board's size (made again by
    // BuildBoard when the size changes); owned with it. The largest board's
    // would be 1.8 MB, eight times the opening board's, all of it written at
    // start-up.
    TBitmap* BackBufferBitmap;

    // The board of Rows x Columns cells; FirstCell and FirstPos are its own.
    TBoard* Board;

    // Sizes and centres the main window for Rows x Columns (the work zone's
    // FitToBoard), at the start of every BuildBoard.
    std::function<void()> FitMainWindow;
    // Told the new generation at the end of every BuildBoard (the turn
    // controller, which posts itself UM_BOARDREBUILT).
    std::function<void(uint32_t generation)> OnRebuilt;

    // Counts the boards built so far. The turn controller drops a choice that
    // was queued before the latest rebuild (see TDispatcher::EvBoardRebuilt).
    uint32_t BoardGeneration;
};
