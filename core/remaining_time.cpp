/*
 * Breaks a span of seconds into days, hours, minutes and seconds, taking each smaller unit from a
 * running total less what the larger units cover.
 */
#include "core/remaining_time.h"

namespace {

constexpr long long kSecondsPerDay = 86400;

}  // namespace

RemainingTime SplitRemaining(long long spanSeconds)
{
    // Both totals span the whole time: 90061 gives 25 hours and 1501 minutes, so 1 day, 1:01:01.
    const long long totalHours = spanSeconds / 3600;
    const long long totalMinutes = spanSeconds / 60;
    RemainingTime remaining;
    remaining.days = spanSeconds / kSecondsPerDay;
    remaining.hours = totalHours - 24 * remaining.days;
    remaining.minutes = totalMinutes - 60 * totalHours;
    remaining.seconds = spanSeconds - 60 * totalMinutes;
    return remaining;
}

RemainingTime ShownRemaining(long long spanSeconds)
{
    return SplitRemaining(spanSeconds > 0 ? spanSeconds : 0);
}

long long WholeDaysUntil(int64_t target, int64_t now) { return (target - now) / kSecondsPerDay; }
