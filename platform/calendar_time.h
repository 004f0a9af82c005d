#pragma once

#include <ctime>

// The calendar time in seconds, as std::time gives it. The game reads the time
// through here (game durations, seeding the pseudo-random generator) so that
// the self-play tool can hold the clock at a value of its own and a seeded run
// sees the same clock every time.
std::time_t CalendarTime();

// From now on CalendarTime answers seconds, until ReleaseCalendarTime.
void HoldCalendarTime(std::time_t seconds);
void ReleaseCalendarTime();
