#include "tools/selfplay/selfplay_driver.h"

#include <cstdlib>

#include "board/game_area.h"
#include "platform/application.h"
#include "platform/calendar_time.h"
#include "platform/sound_sink.h"
#include "rules/dispatcher.h"
#include "screen/work_zone.h"

namespace {

// No game on the largest board comes near this; a run that gets here has a fault
// and is stopped rather than left spinning.
constexpr int RunawayMoves = 100000;

double MicrosBetween(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to)
{
    return std::chrono::duration<double, std::micro>(to - from).count();
}

}  // namespace

const TResponseTable<TSelfPlayDriver> TSelfPlayDriver::Responses{
    {TSelfPlayDriver::UM_NEXTGAME, &TSelfPlayDriver::EvNextGame},
};

TSelfPlayDriver::TSelfPlayDriver(TWorkZone* workZone, const TSelfPlayOptions& options, unsigned seed,
                                 std::ostream& log)
    : TWindow(workZone), WorkZone(workZone), Options(options), FirstSeed(seed), Log(log),
      MoveLog(log, *workZone->GameArea, options.Boards), Summary(options.Seats)
{
    Responds(Responses);
}

void TSelfPlayDriver::SetupWindow()
{
    TWindow::SetupWindow();
    TDispatcher* dispatcher = WorkZone->Dispatcher;
    // The log takes the games; the high-score table takes none.
    dispatcher->AddObserver(this);
    dispatcher->OnResult = nullptr;
    // As the new game dialog does: the board at its size, the panel for its seats.
    WorkZone->ChangeSetup({Options.Rows, Options.Columns, 0, Options.Seats, Options.Level});
    PostMessage(UM_NEXTGAME);
}

void TSelfPlayDriver::EvNextGame()
{
    if (Game == Options.Games || RanAway) {
        if (!RanAway)
            Summary.Write(Log);
        Log.flush();
        GetApplication()->GetMainWindow()->Destroy();
        return;
    }
    ++Game;
    // Every game sees a clock of its own seed, and so does the game's own
    // seeding from it; the tool seeds the generator too, since the seats are
    // placed before the computer players' windows seed it.
    const unsigned seed = FirstSeed + static_cast<unsigned>(Game - 1);
    HoldCalendarTime(static_cast<std::time_t>(seed));
    WorkZone->Dispatcher->Random.Seed(seed);
    ClearRecordedSounds();
    MoveMicros.clear();
    MoveLog.BeginGame(Game, Options.Seats, Options.Level, seed);
    WorkZone->Dispatcher->NewGame();   // the clocks start in GameStarted
}

void TSelfPlayDriver::GameStarted(const TSeatPlan& plan)
{
    MoveLog.GameStarted(plan);
    GameStart = LastMove = TClock::now();
}

void TSelfPlayDriver::MoveApplied(const TSeatChoice& choice, int effect)
{
    MoveLog.MoveApplied(choice, effect);
    const auto now = TClock::now();
    MoveMicros.push_back(MicrosBetween(LastMove, now));
    LastMove = now;
    if (MoveLog.Moves() >= RunawayMoves && !RanAway) {
        RanAway = true;
        Log << "error game " << Game << " ran past " << RunawayMoves << " moves\n";
        WorkZone->Dispatcher->Running = 0;
        PostMessage(UM_NEXTGAME);
    }
}

void TSelfPlayDriver::SeatBlocked(int seat)
{
    MoveLog.SeatBlocked(seat);
}

void TSelfPlayDriver::SeatGaveUp(int seat)
{
    MoveLog.SeatGaveUp(seat);
}

void TSelfPlayDriver::GameFinished(const TGameResult& result)
{
    MoveLog.GameFinished(result);
    Summary.AddGame(MoveLog.Moves(), MoveLog.Winners(), MoveLog.GiveUps(), MicrosBetween(GameStart, TClock::now()),
                    MoveMicros);
    PostMessage(UM_NEXTGAME);
}
