/*
 * Takes a seat out of play and closes a finished game. EvGiveUp only marks and shows the seat;
 * GiveUpSeatToMove then calls NextTurn, which comes to FinishGame when the game is over or no
 * other seat can move.
 */
#include "board/game_area.h"
#include "platform/calendar_time.h"
#include "rules/dispatcher.h"
#include "rules/game_observer.h"
#include "rules/move_gate.h"

void TDispatcher::EvGiveUp(int seat)
{
    // The seat comes from a message; one outside the game has nothing to give up.
    if (seat < 1 || seat > 4)
        return;
    if (Gate && Gate->TakeGiveUp(seat, false))
        return;
    // Out makes StartTurn skip the seat; GaveUp keeps NextTurn from dimming its bar again.
    Out[seat - 1] = 1;
    GaveUp[seat - 1] = 1;
    Tell([seat](TGameObserver& o) { o.SeatGaveUp(seat); });
    DrawSeatBar(seat, Dim);
    DrawSeatBar(seat, GaveUpLook);
    PlayPanelSound(SoundGiveUp, true);
}

void TDispatcher::FinishGame()
{
    UpdateGauges();
    GameArea->EraseCursor();
    // From here on ApplyChoice and GiveUpSeatToMove return early, so a choice still queued changes
    // nothing.
    Running = 0;

    EndTime = CalendarTime();
    Elapsed = static_cast<double>(EndTime - StartTime);

    const long e = static_cast<long>(Elapsed);
    const long hours = e / 3600;
    const long minutes = (e % 3600) / 60;
    const long seconds = e % 60;
    // Decimal digits hhmmss: 3725 seconds are 1 h 2 min 5 s, giving 10205.
    const int timeCode = static_cast<int>(hours * 10000 + minutes * 100 + seconds);

    TGameResult result;
    ScoreSeats(result);
    result.Level = Level;
    result.TimeCode = timeCode;
    const int best = result.Best;

    for (int i = 0; i < SeatCount; ++i) {
        // Every seat tied for best lights up, even one that gave up, but only a local person who
        // did not give up is flagged.
        if (result.Scores[i] == best) {
            DrawSeatBar(i + 1, Lit);
            result.SeatFlags[i] = IsLocalPerson(i + 1) && GaveUp[i] == 0 ? 1 : 0;
        } else {
            result.SeatFlags[i] = 0;
            if (GaveUp[i] == 0) {   // a seat that gave up keeps its give-up look
                DrawSeatBar(i + 1, Dim);
                DrawSeatBar(i + 1, Blocked);
            }
        }
    }

    PlayPanelSound(SoundWinner, true);
    Tell([&result](TGameObserver& o) { o.GameFinished(result); });
    if (OnResult)
        OnResult(result);
}
