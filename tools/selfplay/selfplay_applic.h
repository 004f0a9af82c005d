#pragma once

#include <ostream>

#include "app/lumo_applic.h"
#include "tools/selfplay/selfplay_options.h"

class TSelfPlayDriver;
class TNetSelfPlay;

// The application object of a self-play run: the game's own main window, work
// zone, board and turn controller, but none of the start-up that a player
// needs (no language file, settings, splash or high-score file), sounds and
// "Show cells" off, and a driver that plays the games.
class TSelfPlayApplic : public TLumoApplic {
public:
    TSelfPlayApplic(const TSelfPlayOptions& options, unsigned seed, std::ostream& log);
    ~TSelfPlayApplic() override;

    bool Succeeded() const;
    // The exit status of a network run (TNetSelfPlay::TOutcome), 0 for a local one that succeeded.
    int ExitCode() const;

protected:
    void InitMainWindow() override;

private:
    TSelfPlayOptions Options;
    unsigned Seed;
    std::ostream& Log;
    TSelfPlayDriver* Driver = nullptr;
    TNetSelfPlay* NetDriver = nullptr;
};
