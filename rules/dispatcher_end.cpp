/*
 * Tests whether a game is over, takes a seat out when it gives up, and closes the game. EvGiveUp
 * marks and redraws the seat but passes no turn itself; FinishGame scores the seats from the
 * counts kept during play, then hands the result to the observer if one is set, otherwise to the
 * application.
 */
#include <span>

#include "app/lumo_applic.h"
#include "board/game_area.h"
#include "platform/calendar_time.h"
#include "rules/dispatcher.h"
#include "rules/game_observer.h"
#include "screen/work_zone.h"

bool TDispatcher::IsGameOver() const
{
    // In a two-seat game NewGame has already set Out for seats 3 and 4, so they never count here.
    int in = 0;
    for (uint8_t out : Out)
        in += out == 0;
    return in < 2;
}

void TDispatcher::EvGiveUp(int seat)
{
    // The seat comes from a message; one outside the game has nothing to give up.
    if (seat < 1 || seat > 4)
        return;
    Out[seat - 1] = 1;
    GaveUp[seat - 1] = 1;
    if (Observer)
        Observer->SeatGaveUp(seat);
    DrawSeatBar(seat, Dim);
    DrawSeatBar(seat, GaveUpLook);
    PlayPanelSound(SoundGiveUp, true);
}

void TDispatcher::FinishGame()
{
    UpdateGauges();
    GameArea->EraseCursor();
    Running = 0;

    EndTime = CalendarTime();
    Elapsed = static_cast<double>(EndTime - StartTime);

    const long e = static_cast<long>(Elapsed);
    const long hours = e / 3600;
    const long minutes = (e % 3600) / 60;
    const long seconds = e % 60;
    // Packs the time as decimal digits hmmss: 3725 seconds is 1 h 2 min 5 s, giving 10205.
    const int timeCode = static_cast<int>(hours * 10000 + minutes * 100 + seconds);

    int score[4] = {};
    int best = 0;
    for (int i = 0; i < SeatCount; ++i) {
        score[i] = Lumos[i] + OwnerPoints[i];
        if (score[i] > best)
            best = score[i];
    }

    unsigned char seatFlags[4] = {};
    for (int i = 0; i < SeatCount; ++i) {
        if (score[i] == best) {
            DrawSeatBar(i + 1, Lit);
            // Flags a best-scoring person who did not give up; tied seats can each be flagged,
            // computer players never.
            seatFlags[i] = WorkZone->GetPlayer(i + 1) == nullptr && GaveUp[i] == 0 ? 1 : 0;
        } else {
            seatFlags[i] = 0;
            if (GaveUp[i] == 0) {   // a seat that gave up keeps its give-up look
                DrawSeatBar(i + 1, Dim);
                DrawSeatBar(i + 1, Blocked);
            }
        }
    }

    PlayPanelSound(SoundWinner, true);
    if (Observer) {
        Observer->GameFinished(score, SeatCount, best);
        return;   // a watched run records nothing
    }
    WorkZone->App->RecordResult(std::span<const unsigned char>(seatFlags, SeatCount), Level, timeCode, best);
}
