// Four level-3 computer players on the 15 x 19 board, board sounds and
// blinking off, played through the real message loop on offscreen windows.
// A move is the delivery of UM_YOURTURN (the computer player's choice) and of
// the UM_CELLCHOSEN it posts (the rules applied, the next turn given). With
// the argument 1 the view and the panel draw on their offscreen windows and
// back buffers as in the game; with 0 their sprite sheets are taken away, so
// that every drawing call returns at once and only the game's own work and
// the message loop are measured. A whole game runs from NewGame to its end.
// Each benchmark reports, besides Google Benchmark's mean, the median of its
// single moves or games as "median_us".

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <utility>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/lumo_applic.h"
#include "board/game_area.h"
#include "platform/bitmap.h"
#include "platform/decorated_frame.h"
#include "platform/sound_sink.h"
#include "rules/dispatcher.h"
#include "screen/work_zone.h"
#include "tests/support/high_score_file.h"
#include "tests/support/main_window.h"

namespace {

using Clock = std::chrono::steady_clock;

// The program's windows without its start-up, in a scratch directory that
// holds a high-score table for the games to end against.
class TBenchGame {
public:
    TBenchGame()
    {
        char pattern[] = "/tmp/quorvane-bench-XXXXXX";
        if (const char* dir = mkdtemp(pattern))
            if (chdir(dir) == 0)
                Directory = dir;
        testsupport::WriteHighScores("Bench", 9999);
        testsupport::CreateMainWindow(App);
        Area = App.WorkZone->GameArea;
        Dispatcher = App.WorkZone->Dispatcher;
        Area->Rows = 15;
        Area->Columns = 19;
        Area->HumanPlayers = 0;
        Area->ComputerPlayers = 4;
        Area->BuildBoard();
        Dispatcher->Level = 3;
        Dispatcher->ResetPanel();
        Deliver();
    }
    ~TBenchGame()
    {
        SetDrawing(true);
        testsupport::DestroyMainWindow(App);
        if (!Directory.empty()) {
            std::remove((Directory + "/" + TLumoApplic::HighScoreFile).c_str());
            rmdir(Directory.c_str());
        }
    }

    // A new game; its first message (the rebuild notice) is delivered, so
    // that every later move is exactly two messages.
    void NewGame(unsigned seed)
    {
        ClearRecordedSounds();
        Dispatcher->NewGame();
        // The widgets of the last game's computer players, as the program's
        // own loop deletes them; turns of the loop alone leave them waiting.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Dispatcher->Random.Seed(seed);
        Deliver();
    }
    // With drawing off, the view and the panel find no sprite sheet to draw
    // from and draw nothing.
    void SetDrawing(bool on)
    {
        if (on == (Area->Pictures != nullptr))
            return;
        std::swap(Area->Pictures, AreaPictures);
        std::swap(Dispatcher->Pictures, PanelPictures);
    }

    // One turn of the event loop delivers one posted message.
    static void Deliver() { QCoreApplication::processEvents(); }
    void Move()
    {
        Deliver();   // UM_YOURTURN
        Deliver();   // UM_CELLCHOSEN
    }

    TLumoApplic App;
    TGameArea* Area = nullptr;
    TDispatcher* Dispatcher = nullptr;
    TBitmap* AreaPictures = nullptr;    // the sheets while drawing is off
    TBitmap* PanelPictures = nullptr;
    std::string Directory;
};

TBenchGame* Game = nullptr;

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

void ComputerMove(benchmark::State& state)
{
    static unsigned seed = 1;
    Game->SetDrawing(state.range(0) != 0);
    Game->NewGame(seed);
    std::vector<double> moves;
    for (auto _ : state) {
        if (!Game->Dispatcher->Running) {
            state.PauseTiming();
            Game->NewGame(++seed);
            state.ResumeTiming();
        }
        const auto start = Clock::now();
        Game->Move();
        moves.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    state.counters["median_us"] = Median(moves);
}
BENCHMARK(ComputerMove)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void WholeGame(benchmark::State& state)
{
    static unsigned seed = 1000;
    Game->SetDrawing(state.range(0) != 0);
    std::vector<double> games;
    long long movesPlayed = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        Game->NewGame(++seed);
        while (Game->Dispatcher->Running) {
            Game->Move();
            ++movesPlayed;
        }
        games.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    state.counters["median_us"] = Median(games);
    state.counters["moves_per_game"] = static_cast<double>(movesPlayed) / static_cast<double>(games.size());
}
BENCHMARK(WholeGame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // No display and no sound card needed: offscreen windows, and the
    // recording sink instead of an audio device.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    TApplication::SetArguments(argc, argv);
    QApplication toolkit(argc, argv);
    InstallRecordingSoundSink();
    benchmark::Initialize(&argc, argv);
    Game = new TBenchGame;
    benchmark::RunSpecifiedBenchmarks();
    delete Game;
    benchmark::Shutdown();
    return 0;
}
