#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <vector>

#include "board/choice.h"
#include "board/circ.h"
#include "board/seat_choice.h"
#include "platform/resources.h"
#include "platform/window.h"
#include "rules/game_random.h"
#include "rules/game_result.h"
#include "rules/game_state.h"
#include "rules/seat_plan.h"
#include "rules/seat_players.h"

class TWorkZone;
class TGameArea;
class TLumoCell;
class TActionBitmap;
class TBitmap;
class TMemoryDC;
class TDC;
class TGameObserver;
class TMoveGate;

// The turn controller: holds a game's state, gives the turn from seat to seat,
// has the rules applied to each chosen cell, shows what they changed, and ends
// the game. It is also the side panel window (Start button, one gauge and bar
// per seat). The state and the rules it plays are TGameState's (no window);
// the panel drawing is in screen/dispatcher_panel.cpp.
class TDispatcher : public TWindow, public TGameState {
public:
    // Waiting: the seat's player is awaited (a guest not yet joined, or dropped
    // and within the time given to come back); drawn as stripes over the dim bar.
    enum BarLook { Dim, Lit, Blocked, GaveUpLook, Waiting };
    enum FrameLook { Normal, Hover };

    // --- game flow (rules/dispatcher_flow.cpp) ---
    TDispatcher(TWorkZone* parent, TGameArea* area);
    ~TDispatcher() override;
    void SetupWindow() override;
    // Starts a game of SeatCount seats (2 or 4; any other count is refused and
    // no game starts), discarding a running one: StartGame(DrawSeatPlan()).
    void NewGame();
    // The game a player asks for, with the Start button or the menu: NewGame,
    // unless StartAsked is set (a network game, whose host alone starts games
    // and keeps its guests' seats), which then decides.
    void AskNewGame();
    std::function<void()> StartAsked;
    // Places the game area's ComputerPlayers at random among the SeatCount
    // seats; the rest are persons at this keyboard.
    TSeatPlan DrawSeatPlan();
    // Starts a game on a new board of the current size with the players the
    // plan names, discarding a running one. A plan of other than 2 or 4 seats,
    // or not of SeatCount seats, starts nothing.
    void StartGame(const TSeatPlan& plan);
    void StartTurn();
    // UM_CELLCHOSEN: a TSeatChoice (board/seat_choice.h).
    void EvCellChosen(WPARAM wParam, LPARAM lParam);
    // Applies the choice when it is for the turn and seat to move of a running
    // game on this board; whether it was applied (a refused cell asks the
    // seat again and is not).
    bool ApplyChoice(const TSeatChoice& choice);
    void NextTurn();
    // The board was rebuilt: from now on choices are for the new board.
    void EvBoardRebuilt(uint32_t generation);   // UM_BOARDREBUILT
    // Whether the click or key being handled was made while the screen showed
    // the turn that is still to move; input made in an earlier turn, or before
    // this one was on screen, must not act in it.
    bool IsTurnOnScreen() const;
    // -1 when the seat to move is not a person at this keyboard; otherwise how
    // many seats from 1 up to it are (the key row of the seat).
    int PersonOrdinal() const;
    // Whether a person at this keyboard plays the seat.
    bool IsLocalPerson(int seat) const { return Players.IsLocalPerson(seat); }
    // The seat to move gives up, as a click on its bar does, and the turn passes.
    void GiveUpSeatToMove();
    // A fingerprint of the board and the counts, the same wherever the same
    // moves were applied.
    uint64_t Digest() const;
    void AddObserver(TGameObserver* observer);
    void RemoveObserver(TGameObserver* observer);

    // --- rules for the seat to move (rules/dispatcher_rules.cpp) ---
    // A TChoice (board/choice.h).
    int ClassifyChoice(TLumoCell* cell) const;
    bool IsChoosable(TLumoCell* cell) const { return ClassifyChoice(cell) != ChoiceRefused; }
    // The push from cell at depth, shown on the board as it is played.
    void Spread(TLumoCell* cell, int depth);

    // --- give-up and end of game (rules/dispatcher_end.cpp) ---
    void EvGiveUp(int seat);   // UM_GIVEUP, and the give-up click
    void FinishGame();

    // --- panel (screen/dispatcher_panel.cpp) ---
    // The constructor and the destructor are the window's, here: the
    // constructor loads Pictures and the six sounds; the destructor deletes
    // the players, StartButton, BackBuffer, BackBufferBitmap and Pictures.
    // SetupWindow (rules/dispatcher_flow.cpp) creates BackBuffer (no bitmap
    // yet), then calls SetupStartButton and ResetPanel.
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
    // SeatCount, CurrentSeat, Out, GaveUp, Lumos and OwnerPoints are the game
    // state's.
    int32_t Level;
    uint8_t BarHover[4];        // per seat, index seat - 1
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

    // The players of the seats; a new game makes them with MakeSeat.
    TSeatPlayers Players;
    TSeatMaker MakeSeat;

    // Every random draw of the game: the computer seats' places and the
    // computer players' choices.
    TGameRandom Random;

    // Those who watch the game (the self-play log, a network session).
    std::vector<TGameObserver*> Observers;
    // Takes the result of each game after the observers have seen it (the
    // application's high-score table); empty, a result goes nowhere else.
    std::function<void(const TGameResult&)> OnResult;

    // Set on a network guest: this machine's choices and give-ups go through
    // it instead of to the rules (rules/move_gate.h).
    TMoveGate* Gate;

private:
    template <class TEvent>
    void Tell(TEvent event) const
    {
        for (TGameObserver* observer : Observers)
            event(*observer);
    }
};
