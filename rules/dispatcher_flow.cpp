#include <cstdlib>

#include "ai/ia.h"
#include "board/cell_pos.h"
#include "board/game_area.h"
#include "board/game_messages.h"
#include "board/lumo_cell.h"
#include "platform/bitmap.h"
#include "platform/calendar_time.h"
#include "platform/memory_dc.h"
#include "rules/dispatcher.h"
#include "rules/game_observer.h"
#include "screen/action_bitmap.h"
#include "screen/work_zone.h"

const TResponseTable<TDispatcher> TDispatcher::Responses{
    {UM_CELLCHOSEN, &TDispatcher::EvCellChosen},
    {UM_GIVEUP, &TDispatcher::EvGiveUp},
    {UM_BOARDREBUILT, &TDispatcher::EvBoardRebuilt},
    {WM_LBUTTONDOWN, &TDispatcher::EvLButtonDown},
    {WM_MOUSEMOVE, &TDispatcher::EvMouseMove},
};

TDispatcher::TDispatcher(TWorkZone* parent, TGameArea* area)
    : TWindow(parent, nullptr), WorkZone(parent), GameArea(area), Pictures(nullptr), BackBuffer(nullptr),
      StartTime(0), EndTime(0), Elapsed(0), Running(0), SeatCount(0), Level(2), CurrentSeat(1, 3),
      Out{}, GaveUp{}, BarHover{}, Lumos{}, OwnerPoints{}, GaugeLumos{}, GaugeOwner{}, StartButton(nullptr),
      BackBufferBitmap(nullptr), AcceptedGeneration(0), Turn(0), Observer(nullptr)
{
    Responds(Responses);
    Attr.Style |= WS_DLGFRAME;
    Pictures = new TBitmap(GetModule(), "IDBMP_DISPATCH_PICTURES");
    GameArea->Dispatcher = this;
    SoundStartMove = FindResource("IDWAV_STARTMOVE");
    SoundStartUnmove = FindResource("IDWAV_STARTUNMOVE");
    SoundStartPush = FindResource("IDWAV_STARTPUSH");
    SoundStartUnpush = FindResource("IDWAV_STARTUNPUSH");
    SoundWinner = FindResource("IDWAV_WINNER");
    SoundGiveUp = FindResource("IDWAV_GIVEUP");
}

TDispatcher::~TDispatcher()
{
    delete StartButton;
    delete BackBuffer;
    delete BackBufferBitmap;
    delete Pictures;
}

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
    std::srand(static_cast<unsigned>(CalendarTime()));
}

void TDispatcher::NewGame()
{
    // Only two or four seats make a game: with any other count there would be
    // no first lumos and no computer players to place.
    if (SeatCount != 2 && SeatCount != 4)
        return;

    for (int i = 0; i < 4; ++i) {
        Out[i] = GaveUp[i] = BarHover[i] = 0;
        Lumos[i] = OwnerPoints[i] = GaugeLumos[i] = GaugeOwner[i] = 0;
    }
    DrawSeatSlots();

    // The previous game's computer players go, and with their windows any turn
    // request still queued for them.
    for (int seat = 1; seat <= 4; ++seat) {
        delete WorkZone->GetPlayer(seat);
        WorkZone->SetPlayer(seat, nullptr);
    }

    CurrentSeat.Value = 1;
    CurrentSeat.Bound = SeatCount + 1;

    GameArea->BuildBoard();

    const int r = std::rand() % SeatCount;
    const int computers = GameArea->ComputerPlayers;
    int seats[4] = {};
    int placed = 0;
    if (SeatCount == 4 && computers == 4) {
        for (int s = 1; s <= 4; ++s)
            seats[placed++] = s;
    } else if (computers >= 1 && computers <= (SeatCount == 2 ? 2 : 3)) {
        seats[placed++] = r + 1;
        int o = r;
        if (computers >= 2) {
            do
                o = std::rand() % SeatCount;
            while (o == r);
            seats[placed++] = o + 1;
        }
        if (computers >= 3) {
            int v = r;
            do
                v = std::rand() % SeatCount;
            while (v == r || v == o);
            seats[placed++] = v + 1;
        }
    }
    for (int i = 0; i < placed; ++i)
        WorkZone->SetPlayer(seats[i], new TIA(WorkZone, Level, seats[i]));

    for (int i = 0; i < SeatCount; ++i) {
        const int s = CurrentSeat.Value;
        int column = 0, row = 0;
        GameArea->StartCorner(s, column, row);
        GameArea->SetCellSlots(GameArea->PosAt(column, row)->Cell, s, 1);
        Lumos[s - 1] = 1;
        OwnerPoints[s - 1] = 0;
        if (TIA* player = WorkZone->GetPlayer(s))
            player->MarkStart(column, row);
        CurrentSeat++;
    }
    if (SeatCount == 2)
        Out[2] = Out[3] = 1;

    for (int seat = 1; seat <= 4; ++seat)
        if (TIA* player = WorkZone->GetPlayer(seat))
            player->Create();

    DrawAbsentSeats();
    Running = 1;
    StartTime = CalendarTime();
    if (Observer)
        Observer->GameStarted();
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
    DrawSeatBar(s, Lit);
    UpdateGauges();

    if (TIA* player = WorkZone->GetPlayer(s)) {
        GameArea->BeginTurn(s, -1);
        player->PostMessage(UM_YOURTURN, 0, 0);
    } else {
        GameArea->BeginTurn(s, +1);
    }
}

// A choice is applied only to the board it was made on. Choices travel as
// posted messages carrying a cell pointer, and the board can be rebuilt (the
// Start button, the new game dialog) while one still waits in the queue; by
// then its cell is deleted. Comparing the pointer with the cells of the new
// board would not do: the new cells may well reuse the old addresses. So the
// game area posts UM_BOARDREBUILT behind every rebuild, and since posted
// messages arrive in order, a choice that arrives while that notice is still
// on its way was queued before the rebuild and is dropped unread.
void TDispatcher::EvBoardRebuilt(uint32_t generation)
{
    AcceptedGeneration = generation;
}

// A choice counts only in the turn it was made for. A computer player posts
// its choice and the seat's bar can be clicked before the choice arrives: the
// seat gives up and the turn passes, and the choice, still in the queue, must
// not be played as the next seat's move.
void TDispatcher::EvCellChosen(TLumoCell* cell, uint32_t turn)
{
    if (Running == 0)
        return;
    if (AcceptedGeneration != GameArea->BoardGeneration)
        return;   // made on an earlier board
    if (turn != Turn)
        return;   // made for a turn that has ended

    const int s = CurrentSeat.Value;
    if (WorkZone->GetPlayer(s))
        GameArea->FlashCell(cell);

    switch (ClassifyChoice(cell)) {
    case ChoiceRefused:
        StartTurn();   // not allowed: the same seat is asked again
        break;
    case ChoiceSpread:
        Spread(cell, 1);
        if (Observer)
            Observer->MoveApplied(s, cell, ChoiceSpread);
        NextTurn();
        GameArea->ClearVisited();
        break;
    case ChoiceAdd:
        GameArea->SetCellSlots(cell, s, cell->CountLumosOf(s) + 1);
        ++Lumos[s - 1];
        if (Observer)
            Observer->MoveApplied(s, cell, ChoiceAdd);
        NextTurn();
        break;
    case ChoiceSetOwner:
        GameArea->SetCellSlots(cell, ChoiceSetOwner, 1);
        OwnerPoints[s - 1] += 2;
        if (Observer)
            Observer->MoveApplied(s, cell, ChoiceSetOwner);
        NextTurn();
        break;
    default:
        break;
    }
}

void TDispatcher::NextTurn()
{
    const int m = CurrentSeat.Value;
    if (IsGameOver()) {
        FinishGame();
        return;
    }

    // Every other seat still in is checked now, so a seat that can no longer
    // move drops out at once. CurrentSeat holds the seat being checked, since
    // the rules work for the seat to move.
    bool allBlocked = true;
    CurrentSeat++;
    while (CurrentSeat.Value != m) {
        const int t = CurrentSeat.Value;
        if (Out[t - 1] == 0) {
            bool blocked = true;
            for (TCellPos* pos = GameArea->FirstPos; pos && blocked; pos = pos->Next)
                blocked = ClassifyChoice(pos->Cell) == ChoiceRefused;
            if (blocked) {
                DrawSeatBar(t, Blocked);
                if (Observer)
                    Observer->SeatBlocked(t);
            }
            Out[t - 1] = blocked ? 1 : 0;
            allBlocked = allBlocked && blocked;
        }
        CurrentSeat++;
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

int TDispatcher::PersonOrdinal() const
{
    const int s = CurrentSeat.Value;
    if (WorkZone->GetPlayer(s))
        return -1;
    int ordinal = 0;
    for (int seat = 1; seat <= s; ++seat)
        ordinal += WorkZone->GetPlayer(seat) == nullptr;
    return ordinal;
}
