#include "core/schedule.h"

#include <ctime>

#include "core/local_time.h"

namespace {

constexpr int64_t kSecondsPerDay = 86400;

// True when the local date changed between the two moments: the first second of a day is
// 00:00:00, except on the rare day a daylight-saving change skips midnight, when it is the
// first second that exists.
bool NewDayBegun(int64_t previous, int64_t now)
{
    std::tm before{};
    std::tm after{};
    if (CTime(previous).GetLocalTm(&before) == nullptr ||
        CTime(now).GetLocalTm(&after) == nullptr) {
        return false;
    }
    return before.tm_mday != after.tm_mday || before.tm_mon != after.tm_mon ||
           before.tm_year != after.tm_year;
}

bool ClockReads(int64_t moment, int hour, int minute, int second, bool workdaysOnly)
{
    std::tm local{};
    if (CTime(moment).GetLocalTm(&local) == nullptr) return false;
    if (local.tm_hour != hour || local.tm_min != minute || local.tm_sec != second) return false;
    return !workdaysOnly || (local.tm_wday != 0 && local.tm_wday != 6);
}

// The remaining time reads 23:59:59, whatever its day count, when it is positive and one
// second short of a whole number of days.
bool RemainingReadsDayMinusOneSecond(int64_t target, int64_t moment)
{
    const int64_t remaining = target - moment;
    return remaining > 0 && remaining % kSecondsPerDay == kSecondsPerDay - 1;
}

}  // namespace

PlaySchedule ScheduleFromWord(const std::string& word)
{
    for (const ScheduleWord& known : kScheduleWords)
        if (word == known.word) return known.schedule;
    return PlaySchedule::kNever;
}

TickSchedule::TickSchedule(int64_t target, bool playOn, const std::string& scheduleWord, int hour,
                           int minute, int second)
    : target_(target),
      schedule_(playOn ? ScheduleFromWord(scheduleWord) : PlaySchedule::kNever),
      hour_(hour),
      minute_(minute),
      second_(second)
{
}

TickEvents TickSchedule::OnTick(int64_t now)
{
    // The first tick counts as one second after the last, so landing on a moment fires it.
    const int64_t previous = ticked_ ? previous_ : now - 1;
    ticked_ = true;
    previous_ = now;
    TickEvents events;
    const int64_t step = now - previous;
    if (step <= 0 || step > kLateTickSeconds) return events;
    events.restart = NewDayBegun(previous, now);
    for (int64_t moment = previous + 1; moment <= now && !events.play; ++moment)
        events.play = PlaysAt(moment);
    return events;
}

bool TickSchedule::PlaysAt(int64_t moment) const
{
    switch (schedule_) {
    case PlaySchedule::kEveryDay:
    case PlaySchedule::kWorkdays:
        return ClockReads(moment, hour_, minute_, second_, schedule_ == PlaySchedule::kWorkdays);
    case PlaySchedule::kBeforeTarget24Hours:
        return RemainingReadsDayMinusOneSecond(target_, moment);
    case PlaySchedule::kNever:
        break;
    }
    return false;
}
