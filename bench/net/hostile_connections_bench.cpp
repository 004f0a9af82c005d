// A person's click on a machine that hosts a game, until its board shows the
// move: the turn controller has applied it and the event loop has put the
// drawing on the screen. BM_ClickToUpdate/0 with nobody else around;
// BM_ClickToUpdate/50 while 50 strangers keep TCP connections to the game's
// port open and never start TLS, each from its own loopback address (so the
// cap per address does not turn them away, only the cap on all of them), and
// connect again at once whenever the host closes one. The game is two persons
// on the 15 x 19 board; the host listens as it does while it waits for
// guests. Clicks come 10 ms apart, over more than the strangers' handshake
// deadline; each run plays the same games from their start. Each reports the median and the 99th percentile of its clicks in
// microseconds, the strangers' connections made and those the host refused.

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "app/lumo_applic.h"
#include "board/cell_pos.h"
#include "board/game_area.h"
#include "board/lumo_cell.h"
#include "net/net_host.h"
#include "platform/decorated_frame.h"
#include "rules/dispatcher.h"
#include "screen/work_zone.h"
#include "tests/support/gui_helpers.h"
#include "tests/support/main_window.h"

namespace {

using Clock = std::chrono::steady_clock;

// Strangers on their own thread, with plain sockets: none of their work is
// the host's event loop's. They stop when told, or after a minute and a
// half whatever happens.
class TStrangers {
public:
    TStrangers(int count, uint16_t port) : Count(count), Port(port)
    {
        if (Count > 0)
            Thread = std::thread([this] { Run(); });
    }
    ~TStrangers()
    {
        Stop = true;
        if (Thread.joinable())
            Thread.join();
    }
    long Made() const { return Connections; }

private:
    int Open(int i)
    {
        const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        if (fd < 0)
            return -1;
        sockaddr_in from{};
        from.sin_family = AF_INET;
        from.sin_addr.s_addr = htonl(0x7f000100u + uint32_t(i + 1));   // 127.0.1.(i + 1)
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(Port);
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0) {
            close(fd);
            return -1;
        }
        connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to);
        ++Connections;
        return fd;
    }
    void Run()
    {
        std::vector<pollfd> fds(static_cast<std::size_t>(Count));
        for (int i = 0; i < Count; ++i)
            fds[std::size_t(i)] = {Open(i), POLLIN, 0};
        const auto until = Clock::now() + std::chrono::seconds(90);
        while (!Stop && Clock::now() < until) {
            if (poll(fds.data(), fds.size(), 20) <= 0)
                continue;
            char bytes[256];
            for (int i = 0; i < Count; ++i) {
                pollfd& p = fds[std::size_t(i)];
                if (p.fd >= 0 && !(p.revents & (POLLIN | POLLHUP | POLLERR)))
                    continue;
                // Closed by the host (or never opened): straight back.
                if (p.fd >= 0 && recv(p.fd, bytes, sizeof bytes, 0) > 0)
                    continue;
                if (p.fd >= 0)
                    close(p.fd);
                p.fd = Open(i);
                p.revents = 0;
            }
        }
        for (pollfd& p : fds)
            if (p.fd >= 0)
                close(p.fd);
    }

    int Count;
    uint16_t Port;
    std::atomic<bool> Stop{false};
    std::atomic<long> Connections{0};
    std::thread Thread;
};

class THostingGame {
public:
    THostingGame()
    {
        testsupport::CreateMainWindow(App);
        App.Frame->Show(SW_SHOW);
        Area = App.WorkZone->GameArea;
        Dispatcher = App.WorkZone->Dispatcher;
        Host = std::make_unique<TNetHost>(App.WorkZone, Dispatcher, nullptr);
        Host->Listen(0);
        Area->Rows = 15;
        Area->Columns = 19;
        Area->HumanPlayers = 2;
        Area->ComputerPlayers = 0;
        Area->BuildBoard();
        Dispatcher->ResetPanel();
        Pump(20);
    }
    ~THostingGame()
    {
        Host.reset();
        testsupport::DestroyMainWindow(App);
    }

    static void Pump(int turns)
    {
        for (int i = 0; i < turns; ++i)
            QCoreApplication::processEvents();
    }
    // A cell the seat to move may choose, a new game first when none is
    // running or the turn is not yet on the screen.
    TCellPos* Choosable()
    {
        for (int tries = 0; tries < 3; ++tries) {
            if (!Dispatcher->Running) {
                Dispatcher->StartGame(Dispatcher->DrawSeatPlan());
                Pump(20);
            }
            for (int i = 0; i < 100 && !Dispatcher->IsTurnOnScreen(); ++i)
                Pump(1);
            for (TCellPos* pos = Area->FirstPos; pos; pos = pos->Next)
                if (Dispatcher->IsChoosable(pos->Cell))
                    return pos;
            Dispatcher->Running = 0;
        }
        return nullptr;
    }
    // Clicks the cell's centre; true once the move is applied and drawn.
    bool Click(TCellPos* pos)
    {
        const uint32_t turn = Dispatcher->Turn;
        testsupport::ClickClient(*Area, QPoint((pos->Left + pos->Right) / 2, (pos->Top + pos->Bottom) / 2));
        for (int i = 0; i < 10000 && Dispatcher->Turn == turn && Dispatcher->Running; ++i)
            QCoreApplication::processEvents();
        // The return to the event loop puts what was drawn on the screen.
        QCoreApplication::processEvents();
        return Dispatcher->Turn != turn || !Dispatcher->Running;
    }

    TLumoApplic App;
    TGameArea* Area = nullptr;
    TDispatcher* Dispatcher = nullptr;
    std::unique_ptr<TNetHost> Host;
};

THostingGame* Game = nullptr;

void BM_ClickToUpdate(benchmark::State& state)
{
    // The same games, click for click, with and without strangers: a move
    // late in a game spreads further than an early one.
    Game->Dispatcher->Random.Seed(1);
    Game->Dispatcher->Running = 0;
    TStrangers strangers(int(state.range(0)), Game->Host->Port());
    // Let them settle in: the host has met, capped and closed the first ones.
    const auto settle = Clock::now() + std::chrono::seconds(state.range(0) ? 2 : 0);
    while (Clock::now() < settle)
        THostingGame::Pump(1);
    std::vector<double> micros;
    for (auto _ : state) {
        state.PauseTiming();
        // Clicks 10 ms apart, so the run spans the strangers' deadlines and
        // the host takes the next ones from the queue while it is timed.
        const auto next = Clock::now() + std::chrono::milliseconds(10);
        while (Clock::now() < next)
            THostingGame::Pump(1);
        TCellPos* pos = Game->Choosable();
        state.ResumeTiming();
        if (!pos) {
            state.SkipWithError("no cell to choose");
            break;
        }
        const auto start = Clock::now();
        if (!Game->Click(pos)) {
            state.SkipWithError("the click was not taken");
            break;
        }
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::sort(micros.begin(), micros.end());
    if (!micros.empty()) {
        state.counters["median_us"] = micros[micros.size() / 2];
        state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    }
    state.counters["strangers_connections"] = double(strangers.Made());
    state.counters["host_refused"] = double(Game->Host->RefusedConnections());
}
BENCHMARK(BM_ClickToUpdate)->Arg(0)->Arg(50)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    THostingGame game;
    Game = &game;
    benchmark::RunSpecifiedBenchmarks();
    Game = nullptr;
    benchmark::Shutdown();
    return 0;
}
