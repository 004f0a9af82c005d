#include <algorithm>
#include <cstdlib>

#include "board/cell_pos.h"
#include "board/game_area.h"
#include "board/game_messages.h"
#include "board/lumo_cell.h"
#include "platform/calendar_time.h"
#include "platform/memory_dc.h"
#include "platform/screen_stamp.h"
#include "rules/dispatcher.h"
#include "rules/game_observer.h"
#include "rules/move_gate.h"

const TResponseTable<TDispatcher> TDispatcher::Responses{
    {UM_CELLCHOSEN, &TDispatcher::EvCellChosen},
    {UM_GIVEUP, &TDispatcher::EvGiveUp},
    {UM_BOARDREBUILT, &TDispatcher::EvBoardRebuilt},
    {WM_LBUTTONDOWN, &TDispatcher::EvLButtonDown},
    {WM_MOUSEMOVE, &TDispatcher::EvMouseMove},
};

void TDispatcher::SetupWindow()
{
    TWindow::SetupWindow();
    Level = 2;
    BackBuffer = new TMemoryDC;
    SetupStartButton();
    ResetPanel();
    // Choices are for the board the game area holds now; a board built before
    // this window existed could not tell us so.
    AcceptedGeneration = GameArea->BoardGeneration;
    Random.Seed(static_cast<unsigned>(CalendarTime()));
}

void TDispatcher::NewGame()
{
    // Only two or four seats make a game: with any other count there would be
    // no first lumos and no computer players to place.
    if (SeatCount != 2 && SeatCount != 4)
        return;
    StartGame(DrawSeatPlan());
}

void TDispatcher::AskNewGame()
{
    if (StartAsked)
        StartAsked();
    else
        NewGame();
}

TSeatPlan TDispatcher::DrawSeatPlan()
{
    TSeatPlan plan;
    plan.SeatCount = SeatCount;
    if (SeatCount < 1)
        return plan;
    const int r = Random.Next() % SeatCount;
    const int computers = GameArea->ComputerPlayers;
    if (SeatCount == 4 && computers == 4) {
        for (TSeatKind& kind : plan.Kinds)
            kind = TSeatKind::Computer;
    } else if (computers >= 1 && computers <= (SeatCount == 2 ? 2 : 3)) {
        plan.Kinds[r] = TSeatKind::Computer;
        int o = r;
        if (computers >= 2) {
            do
                o = Random.Next() % SeatCount;
            while (o == r);
            plan.Kinds[o] = TSeatKind::Computer;
        }
        if (computers >= 3) {
            int v = r;
            do
                v = Random.Next() % SeatCount;
            while (v == r || v == o);
            plan.Kinds[v] = TSeatKind::Computer;
        }
    }
    return plan;
}

void TDispatcher::StartGame(const TSeatPlan& plan)
{
    if ((plan.SeatCount != 2 && plan.SeatCount != 4) || plan.SeatCount != SeatCount)
        return;

    for (int i = 0; i < 4; ++i) {
        Out[i] = GaveUp[i] = BarHover[i] = 0;
        Lumos[i] = OwnerPoints[i] = GaugeLumos[i] = GaugeOwner[i] = 0;
    }
    DrawSeatSlots();

    // The previous game's players go, and with a computer player's window any
    // turn request still queued for it.
    Players.Clear();

    CurrentSeat.Value = 1;
    CurrentSeat.Bound = SeatCount + 1;

    GameArea->BuildBoard();
    // This game's choices are for the board just built, from its first turn
    // on, also those applied before the rebuild notice comes round (a guest
    // catching up on the host's moves). A choice queued for an earlier board
    // carries an earlier turn and is dropped for that.
    AcceptedGeneration = GameArea->BoardGeneration;

    for (int seat = 1; seat <= SeatCount; ++seat)
        if (MakeSeat)
            Players.Set(seat, MakeSeat(seat, plan.Kinds[seat - 1], Level));

    for (int i = 0; i < SeatCount; ++i) {
        const int s = CurrentSeat.Value;
        int column = 0, row = 0;
        GameArea->StartCorner(s, column, row);
        GameArea->SetCellSlots(GameArea->PosAt(column, row)->Cell, s, 1);
        Lumos[s - 1] = 1;
        OwnerPoints[s - 1] = 0;
        Players.Get(s).MarkStart(column, row);
        CurrentSeat++;
    }
    if (SeatCount == 2)
        Out[2] = Out[3] = 1;

    for (int seat = 1; seat <= 4; ++seat)
        Players.Get(seat).GameStarting();

    DrawAbsentSeats();
    Running = 1;
    StartTime = CalendarTime();
    Tell([&plan](TGameObserver& o) { o.GameStarted(plan); });
    StartTurn();
}

void TDispatcher::StartTurn()
{
    // Skip the seats that are out. Every caller leaves at least one seat in;
    // the bound only keeps a broken state from looping for ever.
    int s = CurrentSeat.Value;
    for (int tries = 0; Out[s - 1] == 1; ++tries) {
        if (tries == 4)
            return;
        CurrentSeat++;
        s = CurrentSeat.Value;
    }

    ++Turn;
    // What is drawn from here on shows this turn; input counts for it once
    // the screen has shown it.
    StampDrawing(Turn);
    DrawSeatBar(s, Lit);
    UpdateGauges();

    // A person at this keyboard moves the cursor; any other seat's choice
    // comes back as a message, with no cursor on the board meanwhile.
    GameArea->BeginTurn(s, IsLocalPerson(s) ? +1 : -1);
    Players.Get(s).YourTurn(Turn);
}

// A choice is applied only to the board it was made on. Choices travel as
// posted messages, and the board can be rebuilt (the Start button, the new
// game dialog) while one still waits in the queue; its column and row would
// then name a cell of a board nobody chose on. So the game area posts
// UM_BOARDREBUILT behind every rebuild, and since posted messages arrive in
// order, a choice that arrives while that notice is still on its way was
// queued before the rebuild and is dropped unread.
void TDispatcher::EvBoardRebuilt(uint32_t generation)
{
    // A game that starts takes its board at once (StartGame); the notice of
    // an earlier rebuild, still on its way then, must not take it back.
    AcceptedGeneration = std::max(AcceptedGeneration, generation);
}

void TDispatcher::EvCellChosen(WPARAM wParam, LPARAM lParam)
{
    ApplyChoice(TSeatChoice::FromMessage(wParam, lParam));
}

// A choice counts only in the turn it was made for. A computer player posts
// its choice and the seat's bar can be clicked before the choice arrives: the
// seat gives up and the turn passes, and the choice, still in the queue, must
// not be played as the next seat's move.
bool TDispatcher::ApplyChoice(const TSeatChoice& choice)
{
    if (Running == 0)
        return false;
    if (AcceptedGeneration != GameArea->BoardGeneration)
        return false;   // made on an earlier board
    if (choice.Turn != Turn)
        return false;   // made for a turn that has ended
    const int s = CurrentSeat.Value;
    if (choice.Seat != s)
        return false;
    if (choice.Column < 1 || choice.Column > GameArea->Columns || choice.Row < 1 || choice.Row > GameArea->Rows)
        return false;

    TLumoCell* cell = GameArea->PosAt(choice.Column, choice.Row)->Cell;
    if (Gate && ClassifyChoice(cell) != ChoiceRefused && Gate->TakeChoice(choice))
        return false;   // the machine that holds the game applies it, if at all
    if (!IsLocalPerson(s))
        GameArea->FlashCell(cell);

    // The rules play the move on the board, and the board shows it step by
    // step: each sound, then the slots as they then stood.
    const TMoveSteps move = Apply(*GameArea->Board, s, *cell);
    if (move.Effect == ChoiceRefused) {
        StartTurn();   // not allowed: the same seat is asked again
        return false;
    }
    GameArea->ShowSteps(move.Steps);
    Tell([&](TGameObserver& o) { o.MoveApplied(choice, move.Effect); });
    NextTurn();
    return true;
}

void TDispatcher::NextTurn()
{
    const int m = CurrentSeat.Value;
    if (IsGameOver()) {
        FinishGame();
        return;
    }

    // Every other seat still in is checked now, so a seat that can no longer
    // move drops out at once.
    bool allBlocked = true;
    CCirc other = CurrentSeat;
    other++;
    while (other.Value != m) {
        const int t = other.Value;
        if (Out[t - 1] == 0) {
            const bool blocked = IsBlocked(*GameArea->Board, t);
            if (blocked) {
                DrawSeatBar(t, Blocked);
                Tell([t](TGameObserver& o) { o.SeatBlocked(t); });
            }
            Out[t - 1] = blocked ? 1 : 0;
            allBlocked = allBlocked && blocked;
        }
        other++;
    }
    if (allBlocked) {
        FinishGame();
        return;
    }

    if (GaveUp[m - 1] == 0) {
        if (BarHover[m - 1] == 1) {
            BarHover[m - 1] = 0;
            DrawBarFrame(m, Normal);
        }
        DrawSeatBar(m, Dim);
    }
    CurrentSeat++;
    StartTurn();
}

bool TDispatcher::IsTurnOnScreen() const
{
    return StampSeenAtInput() == Turn;
}

int TDispatcher::PersonOrdinal() const
{
    return Players.PersonOrdinal(CurrentSeat.Value);
}

void TDispatcher::GiveUpSeatToMove()
{
    const int s = CurrentSeat.Value;
    if (s < 1 || s > 4 || Running == 0)
        return;
    if (Gate && Gate->TakeGiveUp(s, true))
        return;
    Tell([s](TGameObserver& o) { o.SeatGivingUpTurn(s); });
    EvGiveUp(s);
    NextTurn();
}

void TDispatcher::AddObserver(TGameObserver* observer)
{
    if (observer && std::find(Observers.begin(), Observers.end(), observer) == Observers.end())
        Observers.push_back(observer);
}

void TDispatcher::RemoveObserver(TGameObserver* observer)
{
    Observers.erase(std::remove(Observers.begin(), Observers.end(), observer), Observers.end());
}

namespace {
// FNV-1a, 64 bits: a guest and its host compare boards by it after every move.
struct TFnv {
    uint64_t Hash = 14695981039346656037ull;
    void Byte(uint8_t b)
    {
        Hash ^= b;
        Hash *= 1099511628211ull;
    }
    void Word(int32_t v)
    {
        for (int i = 0; i < 4; ++i)
            Byte(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    }
};
}  // namespace

uint64_t TDispatcher::Digest() const
{
    TFnv fnv;
    fnv.Byte(static_cast<uint8_t>(GameArea->Rows));
    fnv.Byte(static_cast<uint8_t>(GameArea->Columns));
    for (const TCellPos* pos = GameArea->FirstPos; pos; pos = pos->Next) {
        for (int32_t slot : pos->Cell->Slots)
            fnv.Byte(static_cast<uint8_t>(static_cast<int8_t>(slot)));
        fnv.Byte(pos->Cell->OwnerSet);
    }
    fnv.Byte(static_cast<uint8_t>(CurrentSeat.Value));
    for (int i = 0; i < 4; ++i) {
        fnv.Word(Lumos[i]);
        fnv.Word(OwnerPoints[i]);
        fnv.Byte(Out[i]);
        fnv.Byte(GaveUp[i]);
    }
    return fnv.Hash;
}
