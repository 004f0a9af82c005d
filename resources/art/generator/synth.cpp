/*
 * Builds a sound by adding tones, noise bursts and hums into one buffer, each from its own start
 * time. The length is fixed at construction, and whatever falls outside it is dropped. AddEcho and
 * Saturate rework what the buffer holds at that moment, so sounds added later get neither. Finish
 * comes last and scales the sum to the wanted peak, leaving the buffer itself as it was.
 */
#include "resources/art/generator/synth.h"

#include "resources/art/generator/wave_file.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Rate = TWaveFile::SampleRate;
constexpr double TwoPi = 2.0 * std::numbers::pi;

int ToIndex(double seconds) { return static_cast<int>(std::lround(seconds * Rate)); }

// Smooth rise from 0 to 1 over the attack, so no partial starts with a step.
double Attack(double t, double attack)
{
    if (t >= attack)
        return 1.0;
    // An attack of 0 never gets here, as t is not negative, so the division holds. Halfway, u =
    // 0.5 gives 0.25 * 2 = 0.5.
    const double u = t / attack;
    return u * u * (3.0 - 2.0 * u);
}

}  // namespace

// Xorshift never leaves a zero state, which would give a constant instead of noise, so seed 0
// becomes 1.
TSynth::TSynth(double seconds, std::uint32_t seed) : Samples(static_cast<std::size_t>(ToIndex(seconds)), 0.0), State(seed ? seed : 1)
{
}

double TSynth::NextNoise()
{
    // xorshift32: small, fast and the same on every machine.
    State ^= State << 13;
    State ^= State >> 17;
    State ^= State << 5;
    // State is never 0, so the result runs from just above -1 up to 1.
    return static_cast<double>(State) / 4294967295.0 * 2.0 - 1.0;
}

void TSynth::AddTone(double start, double length, double f0, double f1, double amplitude, double attack,
                     std::initializer_list<TPartial> partials)
{
    const int first = ToIndex(start);
    const int count = ToIndex(length);
    for (const TPartial& p : partials) {
        double phase = 0.0;
        for (int i = 0; i < count; ++i) {
            const int at = first + i;
            if (at < 0 || at >= static_cast<int>(Samples.size()))
                continue;
            const double t = i / Rate;
            // Exponential glide: equal musical steps per unit of time.
            const double f = f0 * std::pow(f1 / f0, t / length) * p.Ratio;
            // Summing the phase sample by sample keeps the sine unbroken while f changes.
            phase += TwoPi * f / Rate;
            // At 11025 Hz and above a partial would fold back as a false lower pitch. It is muted
            // while its phase runs on, since a falling glide may bring it back into range.
            if (f >= Rate / 2)
                continue;
            const double envelope = Attack(t, attack) * std::exp(-t / p.Decay);
            Samples[static_cast<std::size_t>(at)] += amplitude * p.Amplitude * envelope * std::sin(phase);
        }
    }
}

void TSynth::AddNoiseBurst(double start, double length, double amplitude, double attack, double decay,
                           double lowCut, double highCut)
{
    const int first = ToIndex(start);
    const int count = ToIndex(length);
    // Filter coefficients from the cut-offs: a lowCut of 0 gives hpAlpha 1, and a highCut near
    // 3509 Hz gives lpAlpha 0.5.
    const double hpAlpha = 1.0 / (1.0 + TwoPi * lowCut / Rate);
    const double lpAlpha = (TwoPi * highCut / Rate) / (1.0 + TwoPi * highCut / Rate);
    double hpIn = 0, hpOut = 0, lp = 0, lp2 = 0;
    for (int i = 0; i < count; ++i) {
        // Drawn even for samples outside the buffer, so a burst uses up the same amount of noise
        // wherever it lies.
        const double n = NextNoise();
        hpOut = hpAlpha * (hpOut + n - hpIn);
        hpIn = n;
        lp += lpAlpha * (hpOut - lp);
        lp2 += lpAlpha * (lp - lp2);
        const int at = first + i;
        if (at < 0 || at >= static_cast<int>(Samples.size()))
            continue;
        const double t = i / Rate;
        const double envelope = Attack(t, attack) * std::exp(-t / decay);
        Samples[static_cast<std::size_t>(at)] += amplitude * envelope * lp2;
    }
}

void TSynth::AddHum(double start, double length, double f0, double f1, double amplitude)
{
    // Resonances of a hummed "m": a strong low one, weaker ones above.
    struct TFormant {
        double Centre, Width, Gain;
    };
    const TFormant formants[] = {{280, 90, 1.0}, {1050, 180, 0.16}, {2300, 260, 0.07}};
    const int first = ToIndex(start);
    const int count = ToIndex(length);
    // One running phase per harmonic, kept between samples so that the moving pitch causes no
    // jumps.
    std::vector<double> phases(40, 0.0);
    for (int i = 0; i < count; ++i) {
        const int at = first + i;
        if (at < 0 || at >= static_cast<int>(Samples.size()))
            continue;
        const double t = i / Rate;
        const double u = t / length;
        // A friendly contour: the glide happens mostly in the first half, with a
        // slight natural wobble.
        const double glide = 0.5 - 0.5 * std::cos(std::numbers::pi * std::min(1.0, u * 1.6));
        // The glide reaches f1 at u = 0.625, where u * 1.6 is 1; the wobble is 0.6 percent, 5.5
        // times a second.
        const double f = (f0 + (f1 - f0) * glide) * (1.0 + 0.006 * std::sin(TwoPi * 5.5 * t));
        // Swell in, hold, die away.
        const double envelope = std::sin(std::numbers::pi * std::min(1.0, u / 0.25) / 2.0) *
                                (u < 0.55 ? 1.0 : std::exp(-(u - 0.55) * 4.5));
        double value = 0.0;
        for (int k = 1; k <= static_cast<int>(phases.size()); ++k) {
            const double fk = f * k;
            if (fk > 4500)
                break;
            phases[static_cast<std::size_t>(k - 1)] += TwoPi * fk / Rate;
            double weight = 0.0;
            for (const TFormant& formant : formants) {
                // One Width away from its Centre a formant gives half its Gain: at 370 Hz the
                // first adds 0.5.
                const double d = (fk - formant.Centre) / formant.Width;
                weight += formant.Gain / (1.0 + d * d);
            }
            value += weight / k * std::sin(phases[static_cast<std::size_t>(k - 1)]);
        }
        Samples[static_cast<std::size_t>(at)] += amplitude * envelope * value;
    }
}

void TSynth::AddEcho(double delay, double gain)
{
    const int shift = ToIndex(delay);
    // Goes from the end backwards, so the earlier sample read is still unchanged and each sound is
    // echoed once. Going forwards would echo the echoes.
    for (std::size_t i = Samples.size(); i-- > static_cast<std::size_t>(shift);)
        Samples[i] += gain * Samples[i - static_cast<std::size_t>(shift)];
}

void TSynth::Saturate(double drive)
{
    double loudest = 0.0;
    for (double s : Samples)
        loudest = std::max(loudest, std::abs(s));
    // Silence has no peak to divide by.
    if (loudest <= 0.0)
        return;
    for (double& s : Samples)
        s = std::tanh(drive * s / loudest);
}

std::vector<float> TSynth::Finish(double peak, double fadeIn, double fadeOut) const
{
    double loudest = 0.0;
    for (double s : Samples)
        loudest = std::max(loudest, std::abs(s));
    const double scale = loudest > 0 ? peak / loudest : 0.0;
    const int n = static_cast<int>(Samples.size());
    // At least one sample each, so the first and last samples come out as 0 even with fades of 0.
    const int in = std::max(1, ToIndex(fadeIn));
    const int out = std::max(1, ToIndex(fadeOut));
    std::vector<float> result(Samples.size());
    for (int i = 0; i < n; ++i) {
        double gain = scale;
        if (i < in)
            gain *= static_cast<double>(i) / in;
        if (n - 1 - i < out)
            gain *= static_cast<double>(n - 1 - i) / out;
        result[static_cast<std::size_t>(i)] = static_cast<float>(Samples[static_cast<std::size_t>(i)] * gain);
    }
    return result;
}
