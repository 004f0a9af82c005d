#include "platform/resources.h"
#include "platform/sound.h"
#include "platform/sound_device.h"
#include "platform/sound_sink.h"
#include "platform/wave_parser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Bytes = std::vector<std::uint8_t>;
using std::chrono::milliseconds;

// WAVE numbers are stored low byte first whatever the machine, hence the shifts. The vector must
// already reach past at + 1.
void Put16(Bytes& b, std::size_t at, unsigned v)
{
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// Low byte first as well: 22050, which is 0x5622, is stored as 22 56 00 00.
void Put32(Bytes& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// A RIFF WAVE image of ms milliseconds of a soft tone, with an odd-sized
// chunk before the samples as real files have.
Bytes Wave(unsigned ms, unsigned channels = 1, std::uint32_t rate = 22050, unsigned bits = 8)
{
    const unsigned block = channels * bits / 8;
    // The division comes before the multiplication by block, so the data holds whole frames: 200
    // ms of 16-bit stereo at 44100 is 8820 frames, 35280 bytes. The product is 64 bits wide so
    // that a long sound cannot overflow it.
    const std::uint32_t dataSize = static_cast<std::uint32_t>(std::uint64_t{rate} * ms / 1000) * block;
    // RIFF header 12, format chunk 8 + 16, note chunk 8 + 3 and a pad byte, data header 8: the
    // samples start at byte 56.
    Bytes b(12 + 24 + 12 + 8 + dataSize);
    std::memcpy(&b[0], "RIFF", 4);
    Put32(b, 4, static_cast<std::uint32_t>(b.size() - 8));
    std::memcpy(&b[8], "WAVEfmt ", 8);
    Put32(b, 16, 16);
    Put16(b, 20, 1);
    Put16(b, 22, channels);
    Put32(b, 24, rate);
    Put32(b, 28, rate * block);
    Put16(b, 32, block);
    Put16(b, 34, bits);
    std::memcpy(&b[36], "note", 4);
    Put32(b, 40, 3);  // three bytes and a pad byte
    std::memcpy(&b[48], "data", 4);
    Put32(b, 52, dataSize);
    for (std::uint32_t i = 0; i < dataSize; ++i)
        b[56 + i] = static_cast<std::uint8_t>(bits == 8 ? 128 + ((i / 25) % 2 ? 20 : -20) : i * 7);
    return b;
}

// SND_MEMORY says the pointer is the image itself and not a name. No length goes with it, so the
// sizes written in the header are what the call has to go by.
int Play(const Bytes& wave, unsigned flags) { return sndPlaySound(wave.data(), SND_MEMORY | SND_NODEFAULT | flags); }

// The steady clock is not moved by changes of the system time. The cast drops the fraction, so a
// call of 299.9 ms counts as 299 and cannot pass for 300.
template <class F>
milliseconds Timed(F&& call)
{
    auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - start);
}

struct Malformed {
    const char* What;
    std::function<void(Bytes&)> Spoil;
};

// The offsets are those Wave lays out, and the wrong values are wrong against its defaults: block
// align 2 where 8-bit mono needs 1, a byte rate of 11025 where it is 22050. The last case sets the
// RIFF size to 40, so the file ends at byte 48, just where the data chunk begins.
const std::vector<Malformed> MalformedWaves{
    {"not RIFF", [](Bytes& b) { b[3] = 'X'; }},
    {"not WAVE", [](Bytes& b) { std::memcpy(&b[8], "AVI ", 4); }},
    {"RIFF size below the WAVE tag", [](Bytes& b) { Put32(b, 4, 3); }},
    {"no format chunk before the samples", [](Bytes& b) { b[15] = 'x'; }},
    {"format chunk too short", [](Bytes& b) { Put32(b, 16, 14); }},
    {"not PCM", [](Bytes& b) { Put16(b, 20, 2); }},
    {"no channels", [](Bytes& b) { Put16(b, 22, 0); }},
    {"three channels", [](Bytes& b) { Put16(b, 22, 3); }},
    {"rate 0", [](Bytes& b) { Put32(b, 24, 0); }},
    {"byte rate wrong", [](Bytes& b) { Put32(b, 28, 11025); }},
    {"block align wrong", [](Bytes& b) { Put16(b, 32, 2); }},
    {"12-bit samples", [](Bytes& b) { Put16(b, 34, 12); }},
    {"samples beyond the RIFF size", [](Bytes& b) { Put32(b, 52, static_cast<std::uint32_t>(b.size())); }},
    {"no data chunk", [](Bytes& b) { Put32(b, 4, 48 - 8); }},
};

// --- through the recording sink, as every other suite plays sounds ---

class SoundSinkTest : public ::testing::Test {
protected:
    void SetUp() override { InstallRecordingSoundSink(); }
    // Installed again and not removed, so a test that comes later does not reach a real device.
    void TearDown() override { InstallRecordingSoundSink(); }
};

TEST_F(SoundSinkTest, SynchronousSoundHasEndedWhenTheCallReturns)
{
    Bytes wave = Wave(2000);
    // Only the difference counts: the sink's clock moves on by 2000 ms while the call itself takes
    // less than a second.
    std::int64_t before = SoundClockMs();
    milliseconds spent = Timed([&] { EXPECT_EQ(Play(wave, SND_SYNC), 1); });
    EXPECT_GE(SoundClockMs() - before, 2000);
    EXPECT_LT(spent.count(), 1000) << "the sink adds the length instead of waiting";
    EXPECT_FALSE(IsSoundPlaying());
    auto sounds = RecordedSounds();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_TRUE(sounds[0].Played);
    EXPECT_EQ(sounds[0].DurationMs, 2000u);
    // SND_SYNC is 0, so it leaves no trace in the recorded flags.
    EXPECT_EQ(sounds[0].Flags, SND_MEMORY | SND_NODEFAULT);
    EXPECT_EQ(sounds[0].Sound, wave.data());
}

TEST_F(SoundSinkTest, WaitingSinkBlocksASynchronousSoundForItsLength)
{
    SetRecordingSinkWaits(true);
    Bytes wave = Wave(250);
    milliseconds spent = Timed([&] { Play(wave, SND_SYNC); });
    EXPECT_GE(spent.count(), 250);
    EXPECT_FALSE(IsSoundPlaying());
}

TEST_F(SoundSinkTest, AsynchronousSoundPlaysOnAfterTheCallReturns)
{
    Bytes wave = Wave(500);
    std::int64_t before = SoundClockMs();
    EXPECT_EQ(Play(wave, SND_ASYNC), 1);
    EXPECT_LT(SoundClockMs() - before, 100);
    EXPECT_TRUE(IsSoundPlaying());
    // 450 of 500 ms have passed, so the sound is still on; the next 100 take the clock beyond its
    // end.
    AdvanceSoundClock(450);
    EXPECT_TRUE(IsSoundPlaying());
    AdvanceSoundClock(100);
    EXPECT_FALSE(IsSoundPlaying());
}

TEST_F(SoundSinkTest, NoStopSkipsWhileAnotherSoundPlays)
{
    Bytes hover = Wave(400), set = Wave(100);
    Play(hover, SND_ASYNC);
    EXPECT_EQ(Play(set, SND_SYNC | SND_NOSTOP), 0);
    EXPECT_TRUE(IsSoundPlaying()) << "the skipped request leaves the playing sound alone";

    // Takes the clock past the 400 ms of hover, so nothing is playing and the same request is now
    // accepted.
    AdvanceSoundClock(450);
    EXPECT_EQ(Play(set, SND_SYNC | SND_NOSTOP), 1);

    // Without SND_NOSTOP a new sound stops the one playing.
    Play(hover, SND_ASYNC);
    EXPECT_EQ(Play(set, SND_SYNC), 1);
    EXPECT_FALSE(IsSoundPlaying());

    auto sounds = RecordedSounds();
    // Skipped requests are recorded as well: hover, set skipped, set, hover again, and the set
    // that cut it short.
    ASSERT_EQ(sounds.size(), 5u);
    const bool played[] = {true, false, true, true, true};
    for (std::size_t i = 0; i < sounds.size(); ++i)
        EXPECT_EQ(sounds[i].Played, played[i]) << i;
    EXPECT_EQ(sounds[1].Flags, SND_MEMORY | SND_NODEFAULT | SND_NOSTOP);
}

TEST_F(SoundSinkTest, NullSoundStopsThePlayingOne)
{
    Bytes wave = Wave(500);
    Play(wave, SND_ASYNC);
    EXPECT_EQ(sndPlaySound(nullptr, 0), 1);
    EXPECT_FALSE(IsSoundPlaying());
}

TEST_F(SoundSinkTest, RequestsNameTheResourceOrFileTheyCameFrom)
{
    // Any embedded resource can be asked for; one that is no wave is refused.
    TResource text = FindResource("IDTXT_SMALL");
    ASSERT_TRUE(text);
    EXPECT_EQ(sndPlaySound(text.Data, SND_MEMORY | SND_SYNC), 0);

    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("svc_sound_" + std::to_string(::getpid()) + ".wav");
    Bytes wave = Wave(120);
    // The unnamed stream closes at the end of this statement, so the file is complete before it is
    // played.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(wave.data()),
                                                static_cast<std::streamsize>(wave.size()));
    EXPECT_EQ(sndPlaySound(file.c_str(), SND_SYNC), 1);
    // A file shorter than its header says is refused, not read beyond.
    std::filesystem::resize_file(file, wave.size() - 10);
    EXPECT_EQ(sndPlaySound(file.c_str(), SND_SYNC), 0);
    std::filesystem::remove(file);
    EXPECT_EQ(sndPlaySound(file.c_str(), SND_SYNC), 0);
    // A pipe at that name is refused, not waited on.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    // Nothing writes to this pipe, so an ordinary open for reading would block and the test would
    // never end.
    EXPECT_EQ(sndPlaySound(file.c_str(), SND_SYNC), 0);
    std::filesystem::remove(file);

    auto sounds = RecordedSounds();
    ASSERT_EQ(sounds.size(), 5u);
    EXPECT_EQ(sounds[0].Name, "IDTXT_SMALL");
    EXPECT_FALSE(sounds[0].Played);
    EXPECT_EQ(sounds[1].Name, file.string());
    EXPECT_TRUE(sounds[1].Played);
    EXPECT_EQ(sounds[1].DurationMs, 120u);
    EXPECT_FALSE(sounds[2].Played);
    EXPECT_FALSE(sounds[3].Played);
    EXPECT_FALSE(sounds[4].Played);
}

TEST_F(SoundSinkTest, InvalidWavesAreRefused)
{
    const char text[] = "hello";
    EXPECT_EQ(sndPlaySound(text, SND_MEMORY | SND_SYNC), 0);
    for (const Malformed& m : MalformedWaves) {
        // A new image for every case, so the flaws do not add up.
        Bytes wave = Wave(100);
        m.Spoil(wave);
        EXPECT_EQ(Play(wave, SND_SYNC), 0) << m.What;
    }
    for (const TSoundRequest& request : RecordedSounds()) {
        EXPECT_FALSE(request.Played);
        EXPECT_EQ(request.DurationMs, 0u);
    }
    EXPECT_FALSE(IsSoundPlaying());
}

TEST_F(SoundSinkTest, OtherPcmFormatsPlayForTheirLength)
{
    struct Format { unsigned Channels; std::uint32_t Rate; unsigned Bits; };
    // The length has to come from frames and rate, not from bytes: 200 ms is 1600 frames at 8000
    // but 8820 at 44100.
    for (Format f : {Format{1, 22050, 8}, {2, 44100, 16}, {1, 8000, 16}, {2, 11025, 8}}) {
        ClearRecordedSounds();
        Bytes wave = Wave(200, f.Channels, f.Rate, f.Bits);
        EXPECT_EQ(Play(wave, SND_SYNC), 1) << f.Rate;
        ASSERT_EQ(RecordedSounds().size(), 1u);
        EXPECT_EQ(RecordedSounds()[0].DurationMs, 200u) << f.Rate;
    }
}

TEST_F(SoundSinkTest, CallHookHearsEachCallWithItsTimes)
{
    std::vector<TSoundCall> calls;
    SetSoundCallHook([&](const TSoundCall& call) { calls.push_back(call); });
    SetRecordingSinkWaits(true);
    TResource text = FindResource("IDTXT_SMALL");
    Bytes wave = Wave(200);
    Play(wave, SND_SYNC);
    Play(wave, SND_ASYNC);
    sndPlaySound(text.Data, SND_MEMORY | SND_ASYNC);
    // The hook refers to the local calls, so it is taken out before that goes out of scope; the
    // play after it must not be counted.
    SetSoundCallHook({});
    Play(wave, SND_ASYNC);

    ASSERT_EQ(calls.size(), 3u) << "an empty hook hears nothing";
    EXPECT_EQ(calls[0].Flags, SND_MEMORY | SND_NODEFAULT);
    EXPECT_EQ(calls[0].Result, 1);
    EXPECT_GE(calls[0].Returned - calls[0].Called, milliseconds(200)) << "the synchronous call spans its sound";
    EXPECT_LT(calls[1].Returned - calls[1].Called, milliseconds(200));
    EXPECT_EQ(calls[1].Flags, SND_MEMORY | SND_NODEFAULT | SND_ASYNC);
    EXPECT_GE(calls[1].Called, calls[0].Returned);
    EXPECT_EQ(calls[2].Name, "IDTXT_SMALL");
    EXPECT_EQ(calls[2].Result, 0);
}

// --- on SDL's dummy audio device, which consumes samples in real time ---

class SoundDeviceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* old = std::getenv("SDL_AUDIODRIVER");
        HadDriver = old != nullptr;
        // Copied at once, because setenv may invalidate the pointer getenv returned. HadDriver
        // tells a variable that was empty from one that was not set.
        OldDriver = old ? old : "";
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);  // never the real speakers
        RemoveRecordingSoundSink();
        // SDL reads the driver's name when audio starts, so a device left open would keep the
        // former one.
        CloseSoundDevice();
    }

    void TearDown() override
    {
        // Closed while the dummy driver is still named; the variable goes back next, and the
        // recording sink last.
        CloseSoundDevice();
        if (HadDriver)
            ::setenv("SDL_AUDIODRIVER", OldDriver.c_str(), 1);
        else
            ::unsetenv("SDL_AUDIODRIVER");
        InstallRecordingSoundSink();
    }

    bool HadDriver = false;
    std::string OldDriver;
};

TEST_F(SoundDeviceTest, SynchronousPlayReturnsWhenTheSoundHasEnded)
{
    Bytes wave = Wave(300);
    milliseconds spent = Timed([&] { EXPECT_EQ(Play(wave, SND_SYNC), 1); });
    EXPECT_GE(spent.count(), 300);
    EXPECT_LT(spent.count(), 300 + 2000);
    EXPECT_FALSE(IsSoundPlaying());

    // A wave of another format is converted and lasts as long.
    Bytes stereo = Wave(200, 2, 44100, 16);
    spent = Timed([&] { EXPECT_EQ(Play(stereo, SND_SYNC), 1); });
    EXPECT_GE(spent.count(), 200);
    EXPECT_LT(spent.count(), 200 + 2000);
}

TEST_F(SoundDeviceTest, AsynchronousPlayReturnsAtOnceAndPlaysToItsEnd)
{
    Bytes wave = Wave(1000);
    milliseconds spent = Timed([&] { EXPECT_EQ(Play(wave, SND_ASYNC), 1); });
    EXPECT_LT(spent.count(), 500);
    EXPECT_TRUE(IsSoundPlaying());
    // The sound lasts 1000 ms; the rest allows for opening the device and for its buffers.
    std::this_thread::sleep_for(milliseconds(1800));
    EXPECT_FALSE(IsSoundPlaying());
}

TEST_F(SoundDeviceTest, NoStopSkipsWhileAnotherPlaysAndNullStops)
{
    // set lasts a second, so a return within 500 ms shows that it was skipped and not played.
    Bytes hover = Wave(2000), set = Wave(1000);
    Play(hover, SND_ASYNC);
    milliseconds spent = Timed([&] { EXPECT_EQ(Play(set, SND_SYNC | SND_NOSTOP), 0); });
    EXPECT_LT(spent.count(), 500);
    EXPECT_TRUE(IsSoundPlaying());
    EXPECT_EQ(sndPlaySound(nullptr, 0), 1);
    EXPECT_FALSE(IsSoundPlaying());
    Bytes shortSet = Wave(100);
    EXPECT_EQ(Play(shortSet, SND_SYNC | SND_NOSTOP), 1);
}

TEST_F(SoundDeviceTest, NewSoundStopsThePlayingOne)
{
    // hover is longer than the 2000 ms limit below, so waiting it out would be noticed.
    Bytes hover = Wave(3000), set = Wave(200);
    Play(hover, SND_ASYNC);
    milliseconds spent = Timed([&] { EXPECT_EQ(Play(set, SND_SYNC), 1); });
    EXPECT_GE(spent.count(), 200);
    EXPECT_LT(spent.count(), 2000) << "the call waited for its own sound, not the one it replaced";
    EXPECT_FALSE(IsSoundPlaying());
}

TEST_F(SoundDeviceTest, InvalidWaveIsRefusedWithoutPlaying)
{
    for (const Malformed& m : MalformedWaves) {
        Bytes wave = Wave(1000);
        m.Spoil(wave);
        milliseconds spent = Timed([&] { EXPECT_EQ(Play(wave, SND_SYNC), 0) << m.What; });
        EXPECT_LT(spent.count(), 500) << m.What;
    }
    EXPECT_FALSE(IsSoundPlaying());
}

TEST_F(SoundDeviceTest, WithoutAnAudioDeviceNothingPlaysAndTheCallReturnsAtOnce)
{
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // Closes what the dummy driver may have opened, so the next play starts audio again and meets
    // the unknown driver.
    CloseSoundDevice();
    Bytes wave = Wave(2000);
    milliseconds spent = Timed([&] { EXPECT_EQ(Play(wave, SND_SYNC), 0); });
    EXPECT_LT(spent.count(), 1000);
    EXPECT_EQ(Play(wave, SND_ASYNC), 0);
    EXPECT_FALSE(IsSoundPlaying());
}

// --- the device between sounds: released after a silence, opened again at the next ---

// Whether SDL's audio thread (named "SDLAudioP<n>" for playback) runs in this
// process: it wakes every buffer for as long as the stream is open.
bool AudioThreadRuns()
{
    // Linux lists a process's threads here, with the name in comm. A thread may end between the
    // listing and the read; getline then fails and it is passed over. The rfind from position 0
    // matches the start of the name only.
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        if (std::getline(comm, name) && name.rfind("SDLAudio", 0) == 0)
            return true;
    }
    return false;
}

// Whether condition comes true within limit, looked at every 10 ms.
template <class F>
bool Within(milliseconds limit, F&& condition)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(milliseconds(10));
    // Asked once more after the loop, so a condition that comes true during the last sleep still
    // counts, and one that has come true must stay true.
    return condition();
}

TEST_F(SoundDeviceTest, AfterASilenceTheStreamIsReleasedAndTheNextSoundOpensItAgain)
{
    // A device of its own, apart from the one behind sndPlaySound, which SetUp has closed, so that
    // one's audio thread cannot confuse the checks.
    TSoundDevice device;
    device.Prepare();  // the library only: nothing runs until a sound
    std::this_thread::sleep_for(milliseconds(100));
    EXPECT_FALSE(device.IsOpen());
    EXPECT_FALSE(AudioThreadRuns());

    device.SetIdleRelease(milliseconds(300));
    Bytes bytes = Wave(100);
    const TWave wave = *ParseWave(bytes.data(), bytes.size());
    // The second round is the one that finds the stream released and must open it again.
    for (int round = 0; round < 2; ++round) {
        milliseconds spent = Timed([&] { EXPECT_EQ(device.Play(wave, SND_SYNC), 1) << round; });
        EXPECT_GE(spent.count(), 100) << round;
        EXPECT_LT(spent.count(), 100 + 1000) << round;
        EXPECT_TRUE(device.IsOpen()) << round;
        // A busy machine may hold the opening past the sound's bound: the
        // thread then comes a little after the call.
        EXPECT_TRUE(Within(milliseconds(2000), AudioThreadRuns)) << round;
        ASSERT_TRUE(Within(milliseconds(3000), [&] { return !device.IsOpen(); })) << round;
        // Once IsOpen says no, the thread must already have ended, hence no waiting here.
        EXPECT_FALSE(AudioThreadRuns()) << round;
    }
}

TEST_F(SoundDeviceTest, SoundsAskedForWhileTheStreamIsBeingReleasedPlayWhole)
{
    // Released the moment each sound ends, so every next sound meets a stream
    // that is closing (SDL plays out two buffers first) or closed.
    TSoundDevice device;
    device.SetIdleRelease(milliseconds(0));
    Bytes bytes = Wave(120);
    const TWave wave = *ParseWave(bytes.data(), bytes.size());
    for (int i = 0; i < 4; ++i) {
        milliseconds spent = Timed([&] { EXPECT_EQ(device.Play(wave, SND_SYNC), 1) << i; });
        EXPECT_GE(spent.count(), 120) << i;
        EXPECT_LT(spent.count(), 120 + 1000) << i;
    }
    EXPECT_EQ(device.Play(wave, SND_ASYNC), 1);
    EXPECT_TRUE(device.IsPlaying());
    EXPECT_TRUE(Within(milliseconds(3000), [&] { return !device.IsOpen(); }));
    // The stream goes only after the sound, so by now it has ended.
    EXPECT_FALSE(device.IsPlaying());
}

TEST_F(SoundDeviceTest, WithoutTheSoundLibraryTheGameIsSilentAndNothingWaits)
{
    TSoundDevice device("libquorvane-no-such-sound-library.so.0");
    device.Prepare();
    Bytes bytes = Wave(2000);
    const TWave wave = *ParseWave(bytes.data(), bytes.size());
    milliseconds spent = Timed([&] { EXPECT_EQ(device.Play(wave, SND_SYNC), 0); });
    EXPECT_LT(spent.count(), 1000);
    EXPECT_EQ(device.Play(wave, SND_ASYNC), 0);
    Bytes stereo = Wave(200, 2, 44100, 16);  // would need the library to convert
    EXPECT_EQ(device.Play(*ParseWave(stereo.data(), stereo.size()), SND_SYNC), 0);
    EXPECT_FALSE(device.IsPlaying());
    EXPECT_FALSE(device.IsOpen());
}

// --- a device that is slow to open again (a stand-in for the library) ---

TEST(SlowSoundDeviceTest, ASoundWaitsForAReopeningDeviceNoLongerThanTheBoundAndIsStillPlayedWhole)
{
    // The device opens the same path below; the loader keeps one copy of a library, so these
    // controls act on the very counters the device's calls change.
    void* slow = dlopen(SLOW_SDL_AUDIO, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(slow, nullptr) << dlerror();
    auto setOpenDelay = reinterpret_cast<void (*)(int)>(dlsym(slow, "SlowSdlSetOpenDelay"));
    auto soundBytes = reinterpret_cast<unsigned long (*)()>(dlsym(slow, "SlowSdlSoundBytes"));
    auto opens = reinterpret_cast<int (*)()>(dlsym(slow, "SlowSdlOpens"));
    auto silenceBeforeSound = reinterpret_cast<long (*)()>(dlsym(slow, "SlowSdlSilenceBeforeSound"));
    ASSERT_TRUE(setOpenDelay && soundBytes && opens && silenceBeforeSound);

    TSoundDevice device(SLOW_SDL_AUDIO);
    device.SetIdleRelease(milliseconds(0));
    Bytes bytes = Wave(100);
    const TWave wave = *ParseWave(bytes.data(), bytes.size());
    // A first sound on a quick device loads the library; the stream goes
    // again when it has played.
    setOpenDelay(0);
    EXPECT_EQ(device.Play(wave, SND_SYNC), 1);
    // Until the stream has gone, the next play would find it open and never meet the slow opening.
    ASSERT_TRUE(Within(milliseconds(3000), [&] { return !device.IsOpen(); }));

    // The server now takes a second to answer each opening.
    setOpenDelay(1000);
    for (unsigned flags : {SND_SYNC, SND_ASYNC}) {
        // The counters run on from the first sound, so each round compares against its own start.
        const unsigned long before = soundBytes();
        const int opened = opens();
        milliseconds spent = Timed([&] { EXPECT_EQ(device.Play(wave, flags), 1) << flags; });
        // The bound, then the sound's own length when it is synchronous;
        // never the second the device takes.
        const long expected = TSoundDevice::OpenBound.count() + (flags == SND_SYNC ? 100 : 0);
        EXPECT_GE(spent.count(), flags == SND_SYNC ? 100 : 0) << flags;
        EXPECT_LT(spent.count(), expected + 400) << flags;
        // The device came late, and the sound reached it whole.
        EXPECT_TRUE(Within(milliseconds(4000), [&] { return soundBytes() - before == wave.Bytes; }))
            << flags << ": " << soundBytes() - before << " of " << wave.Bytes << " bytes";
        // One opening for each sound: the wait that ran out must not have led to a second.
        EXPECT_EQ(opens(), opened + 1) << flags;
        // What the server drops of a stream's start is silence, not the sound's head.
        EXPECT_GE(silenceBeforeSound(), static_cast<long>(TSoundDevice::StartSilence)) << flags;
        // The next round needs a closed stream again.
        ASSERT_TRUE(Within(milliseconds(3000), [&] { return !device.IsOpen(); })) << flags;
    }
    dlclose(slow);
}

}  // namespace
