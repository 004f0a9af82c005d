/*
 * Stands in for the audio device by keeping a list of requests and one end time on a simulated
 * clock. That clock is the real one plus Offset, which grows by the length of each synchronous
 * sound unless Waits is set. All state sits in one TSink behind its mutex, since sounds and
 * queries may come from different threads.
 */
#include "platform/sound_sink.h"

#include <chrono>
#include <mutex>
#include <thread>

#include "platform/sound.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

struct TSink {
    std::mutex Lock;
    bool Installed = false;
    bool Waits = false;
    std::vector<TSoundRequest> Requests;
    Clock::duration Offset{};          // simulated time added to the real clock
    Clock::time_point PlayingUntil{};  // end of the simulated sound

    // Reads Offset, so the caller must hold Lock.
    Clock::time_point Now() const { return Clock::now() + Offset; }
};

TSink& Sink()
{
    static TSink sink;
    return sink;
}

}  // namespace

int PlayOnRecordingSink(const void* sound, unsigned flags, const std::string& name, const std::optional<TWave>& wave)
{
    TSink& sink = Sink();
    std::unique_lock lock(sink.Lock);
    TSoundRequest request{sound, name, flags, false, wave ? wave->DurationMs() : 0};
    if (!sound) {
        sink.PlayingUntil = {};
        // An invalid wave, or one skipped by SND_NOSTOP, falls through both branches and is still
        // recorded, with Played false.
        request.Played = true;
    } else if (wave && !((flags & SND_NOSTOP) && sink.Now() < sink.PlayingUntil)) {
        request.Played = true;
        milliseconds length(request.DurationMs);
        sink.PlayingUntil = sink.Now() + length;
        if (!(flags & SND_ASYNC)) {
            if (sink.Waits) {
                // PlayingUntil is already set, so other threads can take the lock and see the
                // sound playing; the request joins the list only after the wait.
                lock.unlock();
                std::this_thread::sleep_for(length);
                lock.lock();
            } else {
                // A 500 ms sound started at 1000 sets PlayingUntil to 1500 and moves the clock to
                // at least 1500, so it has ended on return.
                sink.Offset += length;
            }
        }
    }
    sink.Requests.push_back(request);
    return request.Played;
}

bool IsRecordingSinkPlaying()
{
    TSink& sink = Sink();
    std::lock_guard guard(sink.Lock);
    return sink.Now() < sink.PlayingUntil;
}

// Offset is kept, so the simulated clock does not jump back between tests.
void InstallRecordingSoundSink()
{
    TSink& sink = Sink();
    std::lock_guard guard(sink.Lock);
    sink.Installed = true;
    sink.Waits = false;
    sink.Requests.clear();
    sink.PlayingUntil = {};
}

// Clears only the flag: recorded requests stay readable until they are cleared or the sink is
// installed again.
void RemoveRecordingSoundSink()
{
    TSink& sink = Sink();
    std::lock_guard guard(sink.Lock);
    sink.Installed = false;
}

bool IsRecordingSoundSinkInstalled()
{
    TSink& sink = Sink();
    std::lock_guard guard(sink.Lock);
    return sink.Installed;
}

std::vector<TSoundRequest> RecordedSounds()
{
    TSink& sink = Sink();
    std::lock_guard guard(sink.Lock);
    return sink.Requests;
}

void ClearRecordedSounds()
{
    TSink& sink = Sink();
    std::lock_guard guard(sink.Lock);
    sink.Requests.clear();
    sink.PlayingUntil = {};
}

std::int64_t SoundClockMs()
{
    TSink& sink = Sink();
    std::lock_guard guard(sink.Lock);
    return std::chrono::duration_cast<milliseconds>(sink.Now().time_since_epoch()).count();
}

void AdvanceSoundClock(unsigned ms)
{
    TSink& sink = Sink();
    std::lock_guard guard(sink.Lock);
    sink.Offset += milliseconds(ms);
}

void SetRecordingSinkWaits(bool wait)
{
    TSink& sink = Sink();
    std::lock_guard guard(sink.Lock);
    sink.Waits = wait;
}
