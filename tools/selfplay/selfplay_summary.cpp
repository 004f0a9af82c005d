/*
 * Collects the figures of finished games and prints them as medians, a maximum and totals. AddGame
 * is called once a game and keeps every value, since a median can't be worked out from running
 * sums; Write only reads them.
 */
#include "tools/selfplay/selfplay_summary.h"

#include <algorithm>
#include <iomanip>

TSelfPlaySummary::TSelfPlaySummary(int seats) : Seats(seats), Wins(seats, 0) {}

void TSelfPlaySummary::AddGame(int moves, const std::vector<int>& winners, int giveUps, double gameMicros,
                               const std::vector<double>& moveMicros)
{
    ++Games;
    GiveUps += giveUps;
    MovesPerGame.push_back(moves);
    // A tie credits each winner, so the wins can add up to more than the games.
    for (int seat : winners)
        if (seat >= 1 && seat <= Seats)
            ++Wins[seat - 1];
    GameMicros.push_back(gameMicros);
    MoveMicros.insert(MoveMicros.end(), moveMicros.begin(), moveMicros.end());
}

// Takes a copy because nth_element reorders it. No values give 0.
double TSelfPlaySummary::Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    auto middle = values.begin() + values.size() / 2;
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2)
        return *middle;
    double upper = *middle;
    // Nothing before middle is larger than it, so the largest there is the lower neighbour:
    // 4,1,3,2 gives 3 and 2, hence 2.5.
    double lower = *std::max_element(values.begin(), middle);
    return (lower + upper) / 2;
}

void TSelfPlaySummary::Write(std::ostream& out) const
{
    double maxMoves = MovesPerGame.empty() ? 0 : *std::max_element(MovesPerGame.begin(), MovesPerGame.end());
    out << "summary games=" << Games << '\n';
    out << "moves per game: median=" << Median(MovesPerGame) << " max=" << maxMoves << '\n';
    out << "wins per seat:";
    for (int s = 0; s < Seats; ++s)
        out << ' ' << s + 1 << '=' << Wins[s];
    out << '\n';
    out << "giveups: " << GiveUps << '\n';
    auto precision = out.precision();
    out << std::fixed << std::setprecision(1);
    out << "time per move: median=" << Median(MoveMicros) << " us\n";
    out << "time per game: median=" << Median(GameMicros) / 1000.0 << " ms\n";
    // The stream is the caller's, so fixed notation and the one-digit precision must not stay on
    // it.
    out.unsetf(std::ios::floatfield);
    out.precision(precision);
}
