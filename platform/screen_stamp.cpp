#include "platform/screen_stamp.h"

#include <QGuiApplication>

#include <algorithm>
#include <deque>
#include <limits>
#include <optional>

#include "platform/screen_flush.h"

namespace {

constexpr long long Never = std::numeric_limits<long long>::min() / 2;

struct TShown {
    long long At;
    std::uint32_t Stamp;
};

// The stamps flushes put on screen, oldest first; one record per change.
// A minute of turns at one a frame fits many times over.
std::deque<TShown>& Shown()
{
    static std::deque<TShown> shown{{Never, 0}};
    return shown;
}
constexpr std::size_t KeptShown = 8192;

std::uint32_t Drawn = 0;

// When the input being handled was made; Never outside toolkit input.
long long MadeAt = Never;

// How far back a toolkit timestamp may lie and still be read as a moment of
// our clock, and how far ahead (the server's clock ticks on its own).
constexpr long long OldestInput = 60000;
constexpr long long ClockSlack = 50;

std::optional<bool> Trusted;

bool TimestampsTrusted()
{
    if (!Trusted)
        Trusted = QGuiApplication::platformName() == QLatin1String("xcb");
    return *Trusted;
}

}  // namespace

void StampDrawing(std::uint32_t stamp)
{
    Drawn = stamp;
}

void NoteStampShown(long long now)
{
    std::deque<TShown>& shown = Shown();
    // A clock set back (a test's) would leave records in the future.
    while (shown.size() > 1 && shown.back().At > now)
        shown.pop_back();
    if (shown.back().Stamp == Drawn)
        return;
    shown.push_back(TShown{now, Drawn});
    if (shown.size() > KeptShown)
        shown.pop_front();
}

std::uint32_t StampSeenAtInput()
{
    if (MadeAt == Never)
        return Drawn;
    const std::deque<TShown>& shown = Shown();
    // The last record at or before the moment; input older than every record
    // kept gets the oldest, which is long gone by then.
    auto after = std::upper_bound(shown.begin(), shown.end(), MadeAt,
                                  [](long long at, const TShown& record) { return at < record.At; });
    if (after == shown.begin())
        return shown.front().Stamp;
    return std::prev(after)->Stamp;
}

TInputMoment::TInputMoment(unsigned long long timestamp) : Outer(MadeAt)
{
    const long long now = FrameClockNow();
    MadeAt = now;
    if (!TimestampsTrusted())
        return;
    // Both clocks in 32-bit milliseconds, as the server sends them.
    const auto age = static_cast<std::int32_t>(static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(timestamp));
    if (age >= -ClockSlack && age <= OldestInput)
        MadeAt = now - std::max<long long>(age, 0);
}

TInputMoment::TInputMoment() : Outer(MadeAt)
{
    MadeAt = Never;
}

TInputMoment::~TInputMoment()
{
    MadeAt = Outer;
}

bool TrustInputTimestamps(bool trust)
{
    const bool was = TimestampsTrusted();
    Trusted = trust;
    return was;
}
