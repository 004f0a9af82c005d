/*
 * Scores a known wave against each start in a recording through the frequency domain. The
 * constructor transforms the recording once; Scores multiplies that stored spectrum by the wave's
 * own, transforms back and normalises by energy, and Find thins the scores to one match per
 * stretch.
 */
#include "tests/e2e/wave_matcher.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <utility>

namespace {

using Complex = std::complex<double>;

// In-place iterative radix-2 FFT; inverse without the 1/n scale.
void Fft(std::vector<Complex>& a, bool inverse)
{
    const std::size_t n = a.size();
    // Puts the samples in bit-reversed order, j counting from the top bit down: for n = 8, i = 1,
    // 2, 3 meets j = 4, 2, 6.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(a[i], a[j]);
    }
    // Merges blocks of doubling length; n must be a power of two, or the last block would run past
    // the end.
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const double angle = 2 * std::numbers::pi / static_cast<double>(len) * (inverse ? 1 : -1);
        const Complex step(std::cos(angle), std::sin(angle));
        for (std::size_t i = 0; i < n; i += len) {
            Complex w(1);
            for (std::size_t k = 0; k < len / 2; ++k) {
                const Complex u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= step;
            }
        }
    }
}

}  // namespace

TWaveMatcher::TWaveMatcher(std::vector<double> recording) : Recording(std::move(recording))
{
    Energy.assign(Recording.size() + 1, 0);
    for (std::size_t i = 0; i < Recording.size(); ++i)
        Energy[i + 1] = Energy[i] + Recording[i] * Recording[i];
    // Room for the longest wave we look for (a few seconds) beyond the end, so
    // the circular correlation never wraps into the lags we read.
    Size = 1;
    while (Size < Recording.size() + 4 * 22050)
        Size <<= 1;
    Spectrum.assign(Size, 0);
    std::copy(Recording.begin(), Recording.end(), Spectrum.begin());
    Fft(Spectrum, false);
}

std::vector<double> TWaveMatcher::Scores(const std::vector<double>& wave) const
{
    const std::size_t m = wave.size();
    // Also keeps the unsigned length of scores below from underflowing.
    if (m == 0 || m > Recording.size() || m > Size - Recording.size())
        return {};
    std::vector<Complex> product(Size, 0);
    std::copy(wave.begin(), wave.end(), product.begin());
    Fft(product, false);
    // The conjugate makes this a correlation, so entry k sums wave[j] * Recording[k + j].
    for (std::size_t i = 0; i < Size; ++i)
        product[i] = Spectrum[i] * std::conj(product[i]);
    Fft(product, true);

    const double waveEnergy = std::inner_product(wave.begin(), wave.end(), wave.begin(), 0.0);
    std::vector<double> scores(Recording.size() - m + 1, 0);
    for (std::size_t k = 0; k < scores.size(); ++k) {
        const double energy = Energy[k + m] - Energy[k];
        // Rounding noise over a tiny energy could pass for a match, so near silence keeps 0.
        // Dividing by Size supplies the scale the inverse transform leaves out.
        if (energy >= waveEnergy / 100 && energy > 0)
            scores[k] = product[k].real() / static_cast<double>(Size) / std::sqrt(energy * waveEnergy);
    }
    return scores;
}

std::vector<TWaveMatch> TWaveMatcher::Find(const std::vector<double>& wave, double threshold) const
{
    const std::vector<double> scores = Scores(wave);
    std::vector<TWaveMatch> found;
    for (std::size_t k = 0; k < scores.size(); ++k) {
        if (scores[k] < threshold)
            continue;
        // One match per stretch: the best lag within a wave's length after the last one.
        if (!found.empty() && k < found.back().At + wave.size()) {
            // Replacing moves the window too: with a 100-sample wave, a match moved from 500 to
            // 540 absorbs lags up to 639. Ties keep the earlier lag.
            if (scores[k] > found.back().Score)
                found.back() = {k, scores[k]};
            continue;
        }
        found.push_back({k, scores[k]});
    }
    return found;
}
