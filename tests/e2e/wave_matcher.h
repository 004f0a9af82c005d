#pragma once

// Finds where a known wave was played in a recording: normalised cross-
// correlation (the cosine between the wave and each stretch of the recording
// as long as it), computed through the FFT so that a minute of recording is
// searched for a two-second wave in a fraction of a second.

#include <complex>
#include <cstddef>
#include <vector>

struct TWaveMatch {
    std::size_t At = 0;  // the recording's sample where the wave begins
    double Score = 0;    // 1 for a perfect copy at any volume, near 0 for unrelated sound
};

class TWaveMatcher {
public:
    explicit TWaveMatcher(std::vector<double> recording);

    // The score of the wave at every start in the recording (where it fits whole).
    std::vector<double> Scores(const std::vector<double>& wave) const;

    // Every place where the wave scores at least threshold, best first within
    // one wave's length, in the order of the recording. Stretches with less
    // than a hundredth of the wave's energy (near silence) never match.
    std::vector<TWaveMatch> Find(const std::vector<double>& wave, double threshold) const;

private:
    std::vector<double> Recording;
    std::vector<double> Energy;  // prefix sums of the squared samples
    std::size_t Size = 0;        // the FFT's length, a power of two
    std::vector<std::complex<double>> Spectrum;
};
