/*
 * Turns the events of a game into text lines and keeps the counts and winners for the caller to
 * read afterwards. BeginGame must come before the game's events, since it writes the header and
 * clears what the last game left. With boards on, the area is written as it stands when an event
 * arrives, so a move's board already shows its effect.
 */
#include "tools/selfplay/move_log.h"

#include "board/cell_pos.h"
#include "board/choice.h"
#include "board/game_area.h"
#include "board/lumo_cell.h"

namespace {

const char* EffectName(int effect)
{
    switch (effect) {
    case ChoiceAdd: return "add";
    case ChoiceSpread: return "spread";
    case ChoiceSetOwner: return "owner";
    default: return "none";
    }
}

}  // namespace

TMoveLog::TMoveLog(std::ostream& out, const TGameArea& area, bool boards)
    : Out(out), Area(area), Boards(boards)
{
}

void TMoveLog::BeginGame(int game, int seats, int level, unsigned seed)
{
    MoveCount = 0;
    GiveUpCount = 0;
    HasFinished = false;
    WinnerSeats.clear();
    Out << "game " << game << " size=" << Area.Rows << 'x' << Area.Columns << " seats=" << seats
        << " level=" << level << " seed=" << seed << '\n';
}

void TMoveLog::GameStarted(const TSeatPlan&)
{
    if (Boards)
        WriteBoard(Out, Area);
}

void TMoveLog::MoveApplied(const TSeatChoice& choice, int effect)
{
    ++MoveCount;
    Out << "move " << MoveCount << " seat=" << choice.Seat << " column=" << choice.Column << " row=" << choice.Row
        << " effect=" << EffectName(effect) << '\n';
    if (Boards)
        WriteBoard(Out, Area);
}

void TMoveLog::SeatBlocked(int seat)
{
    Out << "out seat=" << seat << " blocked\n";
}

void TMoveLog::SeatGaveUp(int seat)
{
    ++GiveUpCount;
    Out << "giveup seat=" << seat << '\n';
}

void TMoveLog::GameFinished(const TGameResult& result)
{
    HasFinished = true;
    Out << "end scores=";
    // Seats that share the best score all win: scores 5,5,3 with a best of 5 give winners=1,2.
    for (int i = 0; i < result.SeatCount; ++i) {
        Out << (i ? "," : "") << result.Scores[i];
        if (result.Scores[i] == result.Best)
            WinnerSeats.push_back(i + 1);
    }
    Out << " winners=";
    for (size_t i = 0; i < WinnerSeats.size(); ++i)
        Out << (i ? "," : "") << WinnerSeats[i];
    Out << '\n';
}

void TMoveLog::WriteBoard(std::ostream& out, const TGameArea& area)
{
    for (const TCellPos* pos = area.FirstPos; pos; pos = pos->Next) {
        const TLumoCell* cell = pos->Cell;
        // A value outside 1 to 4 counts as an empty slot.
        for (int slot : cell->Slots)
            out << (slot >= 1 && slot <= 4 ? char('0' + slot) : '.');
        out << (cell->IsJunction() ? 'J' : cell->OwnerSet ? '*' : '.');
        // The chain has no row marks, so a row ends where the next cell has another Top, or at the
        // last cell.
        bool rowEnds = !pos->Next || pos->Next->Top != pos->Top;
        out << (rowEnds ? '\n' : ' ');
    }
}
