#pragma once

#include <ostream>
#include <vector>

// The figures over all games of a run: what was played and how long it took.
class TSelfPlaySummary {
public:
    explicit TSelfPlaySummary(int seats);

    // One finished game: its moves, winners, give-ups, its duration and the
    // durations of its moves, in microseconds.
    void AddGame(int moves, const std::vector<int>& winners, int giveUps, double gameMicros,
                 const std::vector<double>& moveMicros);

    // Everything but the last two lines is the same for the same seed; the
    // timing lines are measured.
    void Write(std::ostream& out) const;

private:
    static double Median(std::vector<double> values);

    int Seats;
    int Games = 0;
    int GiveUps = 0;
    std::vector<double> MovesPerGame;
    std::vector<int> Wins;
    std::vector<double> GameMicros;
    std::vector<double> MoveMicros;
};
