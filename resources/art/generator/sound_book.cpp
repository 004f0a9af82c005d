#include "resources/art/generator/sound_book.h"

#include "resources/art/generator/synth.h"

#include <cmath>

namespace {

// One partial of a struck or plucked tone: its frequency ratio, level and decay time.
TSynth::TPartial Bar(double ratio, double amplitude, double decay) { return {ratio, amplitude, decay}; }

}  // namespace

std::vector<TSoundBook::TSound> TSoundBook::All()
{
    return {
        {"IDWAV_LUMOSET", LumoSet()},         {"IDWAV_LUMODEL", LumoDel()},
        {"IDWAV_LUMOOWNERSET", LumoOwnerSet()}, {"IDWAV_STARTMOVE", StartMove()},
        {"IDWAV_STARTUNMOVE", StartUnmove()}, {"IDWAV_STARTPUSH", StartPush()},
        {"IDWAV_STARTUNPUSH", StartUnpush()}, {"IDWAV_WINNER", Winner()},
        {"IDWAV_GIVEUP", GiveUp()},           {"IDWAV_ISEE", ISee()},
        {"IDWAV_APPLAUSE", Applause()},
    };
}

std::vector<float> TSoundBook::LumoSet()
{
    // A light wooden "tock" a fifth above A4: the sound heard most, so it stays short.
    TSynth s(0.14);
    s.AddTone(0.0, 0.14, 660, 660, 1.0, 0.002, {Bar(1, 1.0, 0.035), Bar(4, 0.25, 0.010), Bar(2, 0.2, 0.02)});
    return s.Finish(0.7);
}

std::vector<float> TSoundBook::LumoDel()
{
    // The same bar struck softer and bending down: something taken away.
    TSynth s(0.16);
    s.AddTone(0.0, 0.16, 520, 390, 1.0, 0.003, {Bar(1, 1.0, 0.045), Bar(3, 0.18, 0.012), Bar(2, 0.15, 0.02)});
    s.AddNoiseBurst(0.0, 0.03, 0.12, 0.001, 0.006, 300, 2500);
    return s.Finish(0.6);
}

std::vector<float> TSoundBook::LumoOwnerSet()
{
    // A small bell: a cell fixed for good deserves a ring. Two bells a fifth apart,
    // with the bell's inharmonic partials.
    TSynth s(0.45);
    s.AddTone(0.0, 0.45, 1046.5, 1046.5, 1.0, 0.002,
              {Bar(1, 1.0, 0.16), Bar(2.76, 0.32, 0.06), Bar(5.40, 0.12, 0.03), Bar(0.5, 0.18, 0.12)});
    s.AddTone(0.045, 0.40, 1568.0, 1568.0, 0.6, 0.002, {Bar(1, 1.0, 0.13), Bar(2.76, 0.25, 0.05)});
    return s.Finish(0.7, 0.002, 0.03);
}

std::vector<float> TSoundBook::StartMove()
{
    // Hovering: a tiny, high glassy tick.
    TSynth s(0.05);
    s.AddTone(0.0, 0.05, 1760, 1760, 1.0, 0.002, {Bar(1, 1.0, 0.012), Bar(2, 0.2, 0.006)});
    return s.Finish(0.45);
}

std::vector<float> TSoundBook::StartUnmove()
{
    // Leaving: the same tick a fourth lower.
    TSynth s(0.045);
    s.AddTone(0.0, 0.045, 1318.5, 1318.5, 1.0, 0.002, {Bar(1, 1.0, 0.011), Bar(2, 0.2, 0.005)});
    return s.Finish(0.4);
}

std::vector<float> TSoundBook::StartPush()
{
    // Pressing: a soft low "thock" with a little click of the key going down.
    TSynth s(0.11);
    s.AddTone(0.0, 0.11, 330, 300, 1.0, 0.002, {Bar(1, 1.0, 0.03), Bar(2.0, 0.3, 0.012), Bar(3.0, 0.12, 0.008)});
    s.AddNoiseBurst(0.0, 0.02, 0.25, 0.0005, 0.003, 1500, 6000);
    return s.Finish(0.7);
}

std::vector<float> TSoundBook::StartUnpush()
{
    // Releasing: a rising pluck that says "here we go".
    TSynth s(0.15);
    s.AddTone(0.0, 0.06, 494, 494, 0.8, 0.002, {Bar(1, 1.0, 0.025), Bar(2, 0.2, 0.01)});
    s.AddTone(0.05, 0.10, 740, 740, 1.0, 0.002, {Bar(1, 1.0, 0.035), Bar(2, 0.25, 0.012), Bar(3, 0.08, 0.008)});
    return s.Finish(0.7);
}

std::vector<float> TSoundBook::Winner()
{
    // C major arpeggio up to the octave, the last note left ringing with the chord.
    TSynth s(1.1);
    const double notes[] = {523.25, 659.25, 783.99, 1046.5};
    for (int i = 0; i < 4; ++i) {
        const double start = 0.11 * i;
        const double decay = i == 3 ? 0.32 : 0.18;
        s.AddTone(start, 1.1 - start, notes[i], notes[i], i == 3 ? 1.0 : 0.8, 0.003,
                  {Bar(1, 1.0, decay), Bar(2, 0.3, decay * 0.4), Bar(3, 0.12, decay * 0.25), Bar(4, 0.05, decay * 0.15)});
    }
    s.AddTone(0.33, 0.77, 1318.5, 1318.5, 0.25, 0.01, {Bar(1, 1.0, 0.25)});
    return s.Finish(0.75, 0.002, 0.05);
}

std::vector<float> TSoundBook::GiveUp()
{
    // A soft tone sinking a fifth, fading as it goes: no drama, just a bow.
    TSynth s(0.6);
    s.AddTone(0.0, 0.6, 587.3, 392.0, 1.0, 0.03, {Bar(1, 1.0, 0.22), Bar(2, 0.22, 0.12), Bar(3, 0.06, 0.08)});
    return s.Finish(0.6, 0.002, 0.06);
}

std::vector<float> TSoundBook::ISee()
{
    // "Mm-hm": two hummed syllables, the second higher, as someone nodding along.
    TSynth s(0.62);
    s.AddNoiseBurst(0.0, 0.06, 0.05, 0.01, 0.02, 500, 3000);
    s.AddHum(0.01, 0.24, 196, 185, 1.0);
    s.AddNoiseBurst(0.27, 0.05, 0.06, 0.008, 0.015, 600, 3500);
    s.AddHum(0.29, 0.32, 208, 262, 1.0);
    return s.Finish(0.7, 0.003, 0.03);
}

std::vector<float> TSoundBook::Applause()
{
    // A small crowd: each pair of hands claps at its own pace and timbre; the crowd
    // swells in, claps on and thins out at the end.
    const double length = 2.4;
    TSynth s(length, 20260501u);
    std::uint32_t seed = 12345u;
    auto random = [&seed]() {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<double>(seed >> 8) / 16777216.0;
    };
    const int clappers = 16;
    for (int c = 0; c < clappers; ++c) {
        const double rate = 3.6 + 2.2 * random();             // claps per second
        const double low = 500 + 900 * random();              // hand size: where the clap's band sits
        const double high = low * (2.2 + 1.5 * random());
        const double loudness = 0.5 + 0.5 * random();
        const double stop = length - 0.5 - 0.6 * random();    // not everyone stops at once
        double t = 0.02 + 0.35 * random();
        while (t < stop) {
            const double swell = std::min(1.0, t / 0.35);
            const double fade = t > stop - 0.4 ? std::max(0.0, (stop - t) / 0.4) : 1.0;
            s.AddNoiseBurst(t, 0.06, loudness * swell * (0.3 + 0.7 * fade), 0.0008, 0.011 + 0.006 * random(), low,
                            high);
            t += (1.0 + 0.18 * (random() - 0.5)) / rate;
        }
    }
    s.AddEcho(0.037, 0.25);
    s.AddEcho(0.071, 0.15);
    s.Saturate(2.2);
    return s.Finish(0.8, 0.004, 0.12);
}
