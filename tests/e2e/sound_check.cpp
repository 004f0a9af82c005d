// Compares what a sound server played with what the game asked for.
//   e2e_sound_check RECORDING BASE LOG WAVE_DIR
// RECORDING is the server's monitor as raw 16-bit mono at 22050 Hz, BASE the
// time its first sample was heard (e2e_stamped_capture), LOG the game's sound
// log (QUORVANE_SOUND_LOG), WAVE_DIR the generated IDWAV_*.wav files. Checks
// that the waves found in the recording are, in order, exactly the sounds the
// game played, that a synchronous call held the game
// until its sound had ended while an asynchronous one came back before, and
// how long each sound took from the call to its first sample on the server.
// Prints one line per sound and the latency figures; exit status 1 on a fault.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sound.h"
#include "platform/wave_parser.h"
#include "tests/e2e/wave_matcher.h"

namespace {

constexpr double Rate = 22050;

// A wave is found by its head, the first 160 ms (or the whole of a shorter
// one): that is what the player hears first and where the latency is measured.
// The head is looked for in two halves, each on its own: a loaded machine can
// starve the game's stream for a buffer, and the silence the server then
// inserts shifts what follows, so one half may fail where the other holds. A
// wave found by its second half only is placed a half before it (late by the
// gap, if anything). The score of the whole wave is printed beside.
constexpr double HeadSeconds = 0.16;
// Halves of one wave found closer than this are one sound.
constexpr double SameSoundSeconds = 0.1;

// Through our own server and its null sink the samples arrive as the game
// wrote them (8-bit to 16-bit is a shift, no resampling, full volume), so a
// played wave scores 1.000, the first sound after the device opened too (a
// new stream starts with silence, which is what the server shaves). The halves of the heads of
// different waves of ours score at most 0.87 against each other (the owner-set
// bells in the winner's arpeggio; measured at every run and held below 0.9),
// and a sound cut short by the next one falls below. 0.95 lies between.
constexpr double MatchThreshold = 0.95;
constexpr double CrossTalkLimit = 0.9;

// Latency bounds for a machine shared with a parallel build and test run:
// the figure we aim at is under 50 ms, but a loaded machine may hold the
// audio thread or the server for a few hundred. These catch a sound that
// starts a buffer of seconds late or never, not a slow scheduler.
constexpr double MedianLatencyLimitMs = 250;
constexpr double MaxLatencyLimitMs = 1500;

struct TCall {
    long long Called = 0, Returned = 0;  // microseconds
    unsigned Flags = 0;
    int Result = 0;
    std::string Name;
};

struct THeard {
    std::string Name;
    TWaveMatch Match;
};

int Faults = 0;

void Fault(const std::string& what)
{
    std::printf("FAULT: %s\n", what.c_str());
    ++Faults;
}

std::vector<char> ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<double> LoadWave(const std::string& path)
{
    const std::vector<char> bytes = ReadFile(path);
    const auto wave = ParseWave(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    std::vector<double> samples;
    if (!wave || wave->Channels != 1 || wave->Rate != Rate)
        return samples;
    if (wave->Bits == 8) {
        for (std::uint32_t i = 0; i < wave->Bytes; ++i)
            samples.push_back((wave->Samples[i] - 128.0) * 256.0);
    } else {
        for (std::uint32_t i = 0; i + 1 < wave->Bytes; i += 2)
            samples.push_back(static_cast<std::int16_t>(wave->Samples[i] | (wave->Samples[i + 1] << 8)));
    }
    return samples;
}

// The two halves of the wave's head.
std::vector<std::vector<double>> HeadHalves(const std::vector<double>& wave)
{
    const std::size_t n = std::min(wave.size(), static_cast<std::size_t>(HeadSeconds * Rate));
    const auto begin = wave.begin();
    return {{begin, begin + static_cast<std::ptrdiff_t>(n / 2)},
            {begin + static_cast<std::ptrdiff_t>(n / 2), begin + static_cast<std::ptrdiff_t>(n)}};
}

// Where the wave begins in the recording, each time it was played.
std::vector<TWaveMatch> FindWave(const TWaveMatcher& matcher, const std::vector<double>& wave)
{
    const std::vector<std::vector<double>> halves = HeadHalves(wave);
    std::vector<TWaveMatch> starts = matcher.Find(halves[0], MatchThreshold);
    for (TWaveMatch second : matcher.Find(halves[1], MatchThreshold))
        if (second.At >= halves[0].size()) {
            second.At -= halves[0].size();
            starts.push_back(second);
        }
    std::sort(starts.begin(), starts.end(), [](const TWaveMatch& a, const TWaveMatch& b) { return a.At < b.At; });
    std::vector<TWaveMatch> sounds;
    for (const TWaveMatch& start : starts) {
        if (!sounds.empty() && start.At < sounds.back().At + SameSoundSeconds * Rate)
            sounds.back().Score = std::max(sounds.back().Score, start.Score);  // keeps the earlier start
        else
            sounds.push_back(start);
    }
    return sounds;
}

// The cosine between the whole wave and the recording from sample at.
double WholeScore(const std::vector<double>& recording, const std::vector<double>& wave, std::size_t at)
{
    double dot = 0, waveEnergy = 0, energy = 0;
    for (std::size_t j = 0; j < wave.size() && at + j < recording.size(); ++j) {
        dot += wave[j] * recording[at + j];
        waveEnergy += wave[j] * wave[j];
        energy += recording[at + j] * recording[at + j];
    }
    return energy > 0 && waveEnergy > 0 ? dot / std::sqrt(energy * waveEnergy) : 0;
}

std::vector<double> LoadRecording(const std::string& path)
{
    const std::vector<char> bytes = ReadFile(path);
    std::vector<double> samples(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[2 * i]) |
                                               (static_cast<std::uint8_t>(bytes[2 * i + 1]) << 8));
    return samples;
}

// The calls that played a named sound, in order.
std::vector<TCall> PlayedCalls(const std::string& path)
{
    std::vector<TCall> calls;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        std::istringstream fields(line);
        TCall call;
        fields >> call.Called >> call.Returned >> call.Flags >> call.Result >> call.Name;
        if (fields && call.Result && !call.Name.empty())
            calls.push_back(call);
    }
    return calls;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string Sequence(const std::vector<std::string>& names)
{
    std::string all;
    for (const std::string& name : names)
        all += (all.empty() ? "" : " ") + name;
    return all;
}

// Each half of every wave's head must score below the limit against every
// other wave, or the threshold could not tell them apart.
void CheckCrossTalk(const std::map<std::string, std::vector<double>>& waves)
{
    double worst = 0;
    std::string pair;
    for (const auto& [name, wave] : waves) {
        std::vector<double> padded(wave.size() + 2 * 22050, 0.0);
        std::copy(wave.begin(), wave.end(), padded.begin() + 22050);
        TWaveMatcher matcher(padded);
        for (const auto& [other, otherWave] : waves) {
            if (other == name)
                continue;
            for (const std::vector<double>& half : HeadHalves(otherWave))
                for (double score : matcher.Scores(half))
                    if (score > worst) {
                        worst = score;
                        pair = other + " in " + name;
                    }
        }
    }
    std::printf("highest score between different waves: %.3f (%s)\n", worst, pair.c_str());
    if (worst >= CrossTalkLimit)
        Fault("two waves are too alike for the match threshold");
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s RECORDING BASE LOG WAVE_DIR\n", argv[0]);
        return 2;
    }
    const std::vector<double> recording = LoadRecording(argv[1]);
    long long base = 0;
    std::ifstream(argv[2]) >> base;
    const std::vector<TCall> calls = PlayedCalls(argv[3]);
    const std::string waveDir = argv[4];

    // Every wave of the game is looked for, so a sound heard that the game did
    // not play is found as surely as one played and not heard.
    std::map<std::string, std::vector<double>> waves;
    for (const auto& entry : std::filesystem::directory_iterator(waveDir)) {
        const std::string file = entry.path().filename().string();
        if (file.starts_with("IDWAV_") && file.ends_with(".wav"))
            waves[file.substr(0, file.size() - 4)] = LoadWave(entry.path().string());
    }
    for (const TCall& call : calls)
        if (waves[call.Name].empty()) {
            std::printf("FAULT: no wave %s/%s.wav\n", waveDir.c_str(), call.Name.c_str());
            return 1;
        }
    std::printf("recording: %.1f s, %zu sounds played by the game\n", recording.size() / Rate, calls.size());
    if (recording.empty() || base == 0) {
        std::printf("FAULT: no recording\n");
        return 1;
    }
    CheckCrossTalk(waves);

    const TWaveMatcher matcher(recording);
    std::vector<THeard> heard;
    for (const auto& [name, wave] : waves)
        for (const TWaveMatch& match : FindWave(matcher, wave))
            heard.push_back({name, match});
    std::sort(heard.begin(), heard.end(), [](const THeard& a, const THeard& b) { return a.Match.At < b.Match.At; });

    std::vector<std::string> asked, found;
    for (const TCall& call : calls)
        asked.push_back(call.Name);
    for (const THeard& h : heard)
        found.push_back(h.Name);
    if (asked != found) {
        Fault("the recording does not hold the sounds the game played");
        std::printf("  played: %s\n  heard:  %s\n", Sequence(asked).c_str(), Sequence(found).c_str());
        // What each played sound's head scored at best in the second and a half after its call.
        for (const TCall& call : calls) {
            const std::vector<double> scores = matcher.Scores(HeadHalves(waves[call.Name])[0]);
            const double from = std::max(0.0, (call.Called - base) * Rate / 1e6);
            double best = 0, at = 0;
            for (std::size_t k = static_cast<std::size_t>(from); k < scores.size() && k < from + 1.5 * Rate; ++k)
                if (scores[k] > best) {
                    best = scores[k];
                    at = k / Rate;
                }
            std::printf("  %-20s best %.3f at %.3f s\n", call.Name.c_str(), best, at);
        }
        return 1;
    }

    std::vector<double> latencies;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const TCall& call = calls[i];
        const std::vector<double>& wave = waves[call.Name];
        const double lengthMs = wave.size() * 1000 / Rate;
        const double heardUs = base + heard[i].Match.At * 1e6 / Rate;
        const double latencyMs = (heardUs - call.Called) / 1000;
        const double heldMs = (call.Returned - call.Called) / 1000.0;
        const bool sync = !(call.Flags & SND_ASYNC);
        latencies.push_back(latencyMs);
        std::printf("%-20s %s at %7.3f s  score %.3f (whole %.3f)  latency %6.1f ms  call %6.1f ms for a %4.0f ms wave\n",
                    call.Name.c_str(), sync ? "sync " : "async", heard[i].Match.At / Rate, heard[i].Match.Score,
                    WholeScore(recording, wave, heard[i].Match.At), latencyMs, heldMs, lengthMs);
        // A sound cannot be heard before it was asked for: a guard on the time
        // base, less the null sink's 10 ms latency, which it renders ahead.
        if (latencyMs < -20)
            Fault(call.Name + " heard before it was asked for");
        if (latencyMs > MaxLatencyLimitMs)
            Fault(call.Name + " started too late");
        if (sync && heldMs < lengthMs - 1)
            Fault(call.Name + " is synchronous but the call returned before its sound had ended");
        // An asynchronous call is back before its sound could have ended. The
        // first call of a run also opens the device and connects to the
        // server; it is held to being back within the first half of its sound.
        const bool held = i == 0 ? call.Returned >= heardUs + lengthMs * 500 : heldMs >= lengthMs;
        if (!sync && held)
            Fault(call.Name + " is asynchronous but the call held the game for its sound");
        // What the game did after a synchronous sound, the next sound included,
        // comes after that sound: on the server the next one starts once it is over.
        if (sync && i + 1 < calls.size() && heard[i + 1].Match.At + 2 * Rate / 1000 < heard[i].Match.At + wave.size())
            Fault(calls[i + 1].Name + " started while the synchronous " + call.Name + " still played");
    }
    if (!latencies.empty()) {
        const double median = Median(latencies);
        const double max = *std::max_element(latencies.begin(), latencies.end());
        std::printf("latency from the call to the first sample on the server: median %.1f ms, max %.1f ms over %zu sounds\n",
                    median, max, latencies.size());
        if (median > MedianLatencyLimitMs)
            Fault("the median latency is too high");
    }
    return Faults ? 1 : 0;
}
