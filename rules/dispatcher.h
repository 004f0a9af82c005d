#pragma once

#include <cstdint>
#include <ctime>

#include "board/choice.h"
#include "board/circ.h"
#include "platform/resources.h"
#include "platform/window.h"

class TWorkZone;
class TGameArea;
class TLumoCell;
class TActionBitmap;
class TBitmap;
class TMemoryDC;
class TDC;
class TGameObserver;

// The turn controller: holds a game's state, gives the turn from seat to seat,
// applies the rules to each chosen cell and ends the game. It is also the side
// panel window (Start button, one gauge and bar per seat). The rules live in
// rules/ (no drawing), the panel drawing in screen/dispatcher_panel.cpp.
class TDispatcher : public TWindow {
public:
    enum BarLook { Dim, Lit, Blocked, GaveUpLook };
    enum FrameLook { Normal, Hover };

    // --- game flow (rules/dispatcher_flow.cpp) ---
    TDispatcher(TWorkZone* parent, TGameArea* area);
    ~TDispatcher() override;
    void SetupWindow() override;
    // Starts a game of SeatCount seats (2 or 4; any other count is refused and
    // no game starts), discarding a running one.
    void NewGame();
    void StartTurn();
    // UM_CELLCHOSEN: the cell, and the turn it was chosen in (Turn when it was posted).
    void EvCellChosen(TLumoCell* cell, uint32_t turn);
    void NextTurn();
    // The board was rebuilt: from now on choices are for the new board.
    void EvBoardRebuilt(uint32_t generation);   // UM_BOARDREBUILT
    // -1 when a computer player is to move; otherwise how many seats from 1 up
    // to the seat to move are played by persons (the key row of the seat).
    int PersonOrdinal() const;

    // --- rules (rules/dispatcher_rules.cpp); all for the seat in CurrentSeat ---
    // A TChoice (board/choice.h).
    int ClassifyChoice(TLumoCell* cell) const;
    bool IsChoosable(TLumoCell* cell) const { return ClassifyChoice(cell) != ChoiceRefused; }
    void Spread(TLumoCell* cell, int depth);

    // --- measures (rules/dispatcher_measures.cpp); for the seat in CurrentSeat ---
    // Callers start with arrival 'X' and depth 0.
    int Influence(TLumoCell* cell, char arrival, int depth) const;
    int DiagonalTerm(TLumoCell* cell) const;
    int ChainLength(TLumoCell* cell, char arrival, int depth) const;
    bool ForeignInReach(TLumoCell* cell) const;

    // --- give-up and end of game (rules/dispatcher_end.cpp) ---
    bool IsGameOver() const;
    void EvGiveUp(int seat);   // UM_GIVEUP, and the give-up click
    void FinishGame();

    // --- panel (screen/dispatcher_panel.cpp) ---
    // Construction, destruction and SetupWindow are in rules/dispatcher_flow.cpp:
    // the constructor loads Pictures and the six sounds; SetupWindow creates
    // BackBuffer (no bitmap yet), then calls SetupStartButton and ResetPanel;
    // the destructor deletes StartButton, BackBuffer, BackBufferBitmap and
    // Pictures.
    // Creates StartButton and gives it its pictures, hit areas and offset;
    // once, from SetupWindow, after BackBuffer exists.
    void SetupStartButton();
    void Paint(TDC& dc, bool erase, const TRect& rect) override;
    void EvMouseMove(unsigned modKeys, const TPoint& point);
    void EvLButtonDown(unsigned modKeys, const TPoint& point);
    void DrawSprite(int x, int y, int width, int height, int maskX, int maskY, int pictureX, int pictureY);
    void ResetPanel();
    void DrawSeatSlots();
    void DrawAbsentSeats();
    void DrawSeatBar(int seat, BarLook look);
    void DrawBarFrame(int seat, FrameLook look);
    void UpdateGauges();
    void PlayPanelSound(const TResource& wave, bool wait);
private:
    enum GaugeInk { SeatInk, OwnerInk, FrameInk };
    // Paints count pixels of slot's gauge stack from stack position from up, in
    // the seat's colour, the owner colour, or the empty frame.
    void DrawGaugeRun(int slot, int from, int count, GaugeInk ink);
    // Whether the point lies on the bar of the seat to move.
    bool OnSeatBar(const TPoint& point) const;
public:

    static const TResponseTable<TDispatcher> Responses;

    // --- fields, in this order ---
    TWorkZone* WorkZone;
    TGameArea* GameArea;
    TBitmap* Pictures;          // IDBMP_DISPATCH_PICTURES
    TMemoryDC* BackBuffer;      // 120 x 640 copy of the panel
    std::time_t StartTime;
    std::time_t EndTime;
    double Elapsed;
    uint8_t Running;
    int32_t SeatCount;
    int32_t Level;
    CCirc CurrentSeat;
    uint8_t Out[4];             // per seat, index seat - 1
    uint8_t GaveUp[4];
    uint8_t BarHover[4];
    int32_t Lumos[4];
    int32_t OwnerPoints[4];
    int32_t GaugeLumos[4];
    int32_t GaugeOwner[4];
    TActionBitmap* StartButton;
    TResource SoundStartMove;
    TResource SoundStartUnmove;
    TResource SoundStartPush;
    TResource SoundStartUnpush;
    TResource SoundWinner;
    TResource SoundGiveUp;

    // The bitmap selected into BackBuffer (ResetPanel gives it a new one);
    // owned with it, deleted by the destructor.
    TBitmap* BackBufferBitmap;

    // The generation of the board that choices are for; see EvBoardRebuilt.
    uint32_t AcceptedGeneration;

    // Counts the turns given out (each StartTurn). A choice carries the count
    // of the turn it was made in, and one made for a turn that has ended is
    // dropped (see EvCellChosen).
    uint32_t Turn;

    // Watches the game when set (the self-play tool); the game runs without one.
    TGameObserver* Observer;
};
