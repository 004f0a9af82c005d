// Drawing one move on the 15 x 19 board. Seat 1 spreads from (10, 3) through its
// own full cells to depth 3; the move changes 20 cells. The frame is shown (on the
// offscreen platform unless DISPLAY says otherwise), so every drawing goes to the
// window's image, onto the screen, and into the back buffer, as in a game.
//
// BM_SpreadMove times the whole move as the rules make it (Spread, with its
// SetCellSlots calls and their redraws; sounds off). BM_RedrawTwentyCells times
// only the view: DrawSlots on the 20 cells, whose slots alternate between the
// position before and after the move. Both end with the return to the event
// loop, where what was drawn reaches the screen. Each reports the median of its
// single runs as "median_us".

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/lumo_applic.h"
#include "board/cell_pos.h"
#include "board/game_area.h"
#include "board/lumo_cell.h"
#include "platform/decorated_frame.h"
#include "rules/dispatcher.h"
#include "screen/work_zone.h"
#include "tests/board/board_fixture.h"
#include "tests/support/main_window.h"

namespace {

using Clock = std::chrono::steady_clock;

// Around (10, 3): the chosen cell and a cross of full cells of seat 1, whose
// arms reach depth 3 at (10, 1), (12, 3), (10, 5) and (8, 3).
const char* const Before = R"(
    . . . . . . . . . 111 . . . . . . . . .
    . . . . . . . . . 111 . . . . . . . . .
    . . . . . . . 111 111 111 111 111 . . . . . . .
    . . . . . . . . . 111 . . . . . . . . .
    . . . . . . . . . 111 . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
)";

class TBenchBoard {
public:
    TBenchBoard()
    {
        testsupport::CreateMainWindow(App);
        App.Frame->Show(SW_SHOW);
        Area = App.WorkZone->GameArea;
        Dispatcher = App.WorkZone->Dispatcher;
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    }
    ~TBenchBoard() { testsupport::DestroyMainWindow(App); }

    // The position before the move, on screen, seat 1 to move.
    void Load()
    {
        const TFixtureGrid grid = ParseFixture(Before);
        Area->Rows = grid.Rows;
        Area->Columns = grid.Columns;
        Area->HumanPlayers = 4;
        Area->ComputerPlayers = 0;
        Area->BuildBoard();
        for (int row = 1; row <= grid.Rows; ++row)
            for (int column = 1; column <= grid.Columns; ++column)
                ApplyFixtureCell(*Area->PosAt(column, row)->Cell, grid.At(column, row));
        for (TCellPos* pos = Area->FirstPos; pos; pos = pos->Next)
            Area->DrawSlots(pos);
        Dispatcher->SeatCount = 4;
        Dispatcher->CurrentSeat.Value = 1;
        Dispatcher->CurrentSeat.Bound = 5;
        Dispatcher->Running = 1;
        for (int& lumos : Dispatcher->Lumos)
            lumos = 0;
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
    }

    void Spread()
    {
        Dispatcher->Spread(Area->PosAt(10, 3)->Cell, 1);
        Area->ClearVisited();
    }

    std::vector<std::vector<int>> Slots() const
    {
        std::vector<std::vector<int>> values;
        for (TCellPos* pos = Area->FirstPos; pos; pos = pos->Next)
            values.push_back({pos->Cell->Slots[0], pos->Cell->Slots[1], pos->Cell->Slots[2]});
        return values;
    }

    TLumoApplic App;
    TGameArea* Area = nullptr;
    TDispatcher* Dispatcher = nullptr;
};

TBenchBoard* Board = nullptr;

void ReportMedian(benchmark::State& state, std::vector<double>& micros)
{
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros.empty() ? 0.0 : micros[micros.size() / 2];
}

void BM_SpreadMove(benchmark::State& state)
{
    std::vector<double> micros;
    for (auto _ : state) {
        state.PauseTiming();
        Board->Load();
        state.ResumeTiming();
        const auto start = Clock::now();
        Board->Spread();
        QCoreApplication::processEvents();
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    ReportMedian(state, micros);
}
BENCHMARK(BM_SpreadMove)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_RedrawTwentyCells(benchmark::State& state)
{
    Board->Load();
    const auto before = Board->Slots();
    Board->Spread();
    const auto after = Board->Slots();
    std::vector<TCellPos*> changed;
    int i = 0;
    for (TCellPos* pos = Board->Area->FirstPos; pos; pos = pos->Next, ++i)
        if (before[i] != after[i])
            changed.push_back(pos);
    state.counters["cells"] = static_cast<double>(changed.size());

    std::vector<double> micros;
    bool forward = false;
    for (auto _ : state) {
        // Flip the 20 cells between the two positions; the redraw is the move.
        const auto& target = forward ? after : before;
        int k = 0;
        for (TCellPos* pos = Board->Area->FirstPos; pos; pos = pos->Next, ++k)
            for (int s = 0; s < 3; ++s)
                pos->Cell->Slots[s] = target[k][s];
        forward = !forward;
        const auto start = Clock::now();
        for (TCellPos* pos : changed)
            Board->Area->DrawSlots(pos);
        QCoreApplication::processEvents();
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    ReportMedian(state, micros);
}
BENCHMARK(BM_RedrawTwentyCells)->Unit(benchmark::kMicrosecond)->Iterations(500);

}  // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    TBenchBoard board;
    Board = &board;
    benchmark::RunSpecifiedBenchmarks();
    Board = nullptr;
    benchmark::Shutdown();
    return 0;
}
