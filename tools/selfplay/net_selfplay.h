#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <ostream>

#include "platform/window.h"
#include "rules/game_observer.h"
#include "tools/selfplay/move_log.h"
#include "tools/selfplay/selfplay_options.h"

class TWorkZone;
class TNetHost;
class TNetGuest;

// One network game without a window: hosts it (computer players for the
// seats of this machine, guests for the remote ones) or joins one and plays
// the seats it is given as a computer player. Either way it writes the same
// move log as a local run, from its own turn controller, so the logs of the
// host and of every guest can be compared line by line. The run ends when the
// game has ended (or, for a guest, when it can no longer take part).
class TNetSelfPlay : public TWindow, public TGameObserver {
public:
    static constexpr UINT UM_QUIT = 2102;
    static const TResponseTable<TNetSelfPlay> Responses;

    // Exit codes of a run that did not end with the game's end.
    enum TOutcome {
        Played = 0, Failed = 1, HostGone = 3, Mismatch = 4, WrongSecret = 5, Unreachable = 6, Refused = 7,
        OtherVersion = 8,
    };

    TNetSelfPlay(TWorkZone* workZone, const TSelfPlayOptions& options, unsigned seed, std::ostream& log);
    ~TNetSelfPlay() override;

    void SetupWindow() override;
    void EvNetEvent(WPARAM event, LPARAM detail);
    void EvTimer(WPARAM id);
    void EvQuit();

    void GameStarted(const TSeatPlan& plan) override;
    void MoveApplied(const TSeatChoice& choice, int effect) override;
    void SeatBlocked(int seat) override;
    void SeatGaveUp(int seat) override;
    void GameFinished(const TGameResult& result) override;

    int Outcome() const { return Result; }

private:
    void Host();
    void Join();
    void Finish(TOutcome outcome);

    TWorkZone* WorkZone;
    TSelfPlayOptions Options;
    unsigned Seed;
    std::ostream& Log;
    TMoveLog MoveLog;
    std::unique_ptr<TNetHost> Hosting;
    std::unique_ptr<TNetGuest> Guest;
    int Result = Failed;
    bool Ending = false;
    int Waited = 0;   // ticks since the end, while guests still hold their connections
    std::ofstream Times;
    uint32_t Moves = 0;
};
