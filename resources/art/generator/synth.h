#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

// A small additive synthesiser for the game's short sounds: plucked and struck
// tones made of a few decaying partials, shaped noise bursts, and a hummed voice.
// Times are in seconds, frequencies in hertz. Noise comes from a seeded
// generator of its own, so every run gives the same samples.
class TSynth {
public:
    struct TPartial {
        double Ratio;      // frequency as a multiple of the tone's frequency
        double Amplitude;  // relative to the tone's amplitude
        double Decay;      // time constant of the exponential decay
    };

    explicit TSynth(double seconds, std::uint32_t seed = 1);

    // A tone whose frequency glides from f0 to f1 over its length; each partial
    // starts after a short attack and dies away with its own decay.
    void AddTone(double start, double length, double f0, double f1, double amplitude, double attack,
                 std::initializer_list<TPartial> partials);

    // A burst of noise through a band (one-pole high-pass then low-pass), with a
    // fast attack and an exponential decay: one hand clap, a breath.
    void AddNoiseBurst(double start, double length, double amplitude, double attack, double decay,
                       double lowCut, double highCut);

    // A hummed, closed-mouth voice: a harmonic-rich pitch whose harmonics are
    // weighted by resonances of a nasal tract, with a gentle swell.
    void AddHum(double start, double length, double f0, double f1, double amplitude);

    // A short echo, for the room around a crowd.
    void AddEcho(double delay, double gain);

    // Gentle saturation (tanh of the sound scaled to full scale times drive): the
    // few loudest peaks are rounded off, so that the rest can be heard.
    void Saturate(double drive);

    // Scales the sound to the given peak, fades its very start and end so that it
    // neither starts nor stops with a click, and returns the samples.
    std::vector<float> Finish(double peak, double fadeIn = 0.002, double fadeOut = 0.008) const;

private:
    double NextNoise();

    std::vector<double> Samples;
    std::uint32_t State;
};
