/*
 * Answers from the system clock unless a value is held; a held zero counts too.
 */
#include "platform/calendar_time.h"

#include <optional>

namespace {
std::optional<std::time_t> HeldTime;
}

std::time_t CalendarTime()
{
    return HeldTime ? *HeldTime : std::time(nullptr);
}

void HoldCalendarTime(std::time_t seconds)
{
    HeldTime = seconds;
}

void ReleaseCalendarTime()
{
    HeldTime.reset();
}
