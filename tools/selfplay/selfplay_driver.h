#pragma once

#include <chrono>
#include <ostream>
#include <vector>

#include "platform/window.h"
#include "rules/game_observer.h"
#include "tools/selfplay/move_log.h"
#include "tools/selfplay/selfplay_options.h"
#include "tools/selfplay/selfplay_summary.h"

class TWorkZone;

// Plays the games of a run one after the other through the real turn controller
// and computer players. It watches each game for the log and the timings, and
// starts the next one by a posted message once everything of the last one has
// been handled; after the last game it writes the summary and closes the main
// window, which ends the run.
class TSelfPlayDriver : public TWindow, public TGameObserver {
public:
    static constexpr UINT UM_NEXTGAME = 2101;
    static const TResponseTable<TSelfPlayDriver> Responses;

    TSelfPlayDriver(TWorkZone* workZone, const TSelfPlayOptions& options, unsigned seed, std::ostream& log);

    void SetupWindow() override;
    void EvNextGame();

    void GameStarted(const TSeatPlan& plan) override;
    void MoveApplied(const TSeatChoice& choice, int effect) override;
    void SeatBlocked(int seat) override;
    void SeatGaveUp(int seat) override;
    void GameFinished(const TGameResult& result) override;

    // False when a game ran away (more moves than any real game makes).
    bool Succeeded() const { return !RanAway; }

private:
    using TClock = std::chrono::steady_clock;

    TWorkZone* WorkZone;
    TSelfPlayOptions Options;
    unsigned FirstSeed;
    std::ostream& Log;
    TMoveLog MoveLog;
    TSelfPlaySummary Summary;
    int Game = 0;
    bool RanAway = false;
    TClock::time_point GameStart;
    TClock::time_point LastMove;
    std::vector<double> MoveMicros;
};
