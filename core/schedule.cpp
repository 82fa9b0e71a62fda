#include "core/schedule.h"

#include <algorithm>

#include <ctime>

#include "core/local_time.h"

namespace {

constexpr int64_t kSecondsPerDay = 86400;
// Any eight consecutive days hold the clock time on at least one workday, even when a
// daylight-saving change swallows it on one of them.
constexpr int kDaysToLookBack = 8;

bool IsClockTime(int hour, int minute, int second)
{
    return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

// The latest moment at or before now at which the local clock reads hour:minute:second (on
// a workday when asked). False when there is none in the days looked at.
bool LatestClockMoment(int64_t now, int hour, int minute, int second, bool workdaysOnly,
                       int64_t* moment)
{
    std::tm today{};
    if (CTime(now).GetLocalTm(&today) == nullptr) return false;
    for (int back = 0; back < kDaysToLookBack; ++back) {
        CTime candidate;
        if (!CTime::FromLocal(today.tm_year + 1900, today.tm_mon + 1, today.tm_mday - back, hour,
                              minute, second, &candidate) ||
            candidate.Seconds() > now) {
            continue;
        }
        std::tm read{};
        if (candidate.GetLocalTm(&read) == nullptr) continue;
        // A time skipped by a daylight-saving change comes back shifted: that day never reads it.
        if (read.tm_hour != hour || read.tm_min != minute || read.tm_sec != second) continue;
        if (workdaysOnly && (read.tm_wday == 0 || read.tm_wday == 6)) continue;
        *moment = candidate.Seconds();
        return true;
    }
    return false;
}

// True when the local date has changed: the first second of a day, 00:00:00 except on the
// rare day a daylight-saving change skips midnight, when it is the first hour that exists.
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

bool ClockTimePassed(int64_t previous, int64_t now, int hour, int minute, int second,
                     bool workdaysOnly)
{
    int64_t moment = 0;
    return LatestClockMoment(now, hour, minute, second, workdaysOnly, &moment) && moment > previous;
}

// The remaining time reads 23:59:59 (any day count) when target - t is positive and one
// second short of a whole number of days. Returns the latest such t at or before now.
int64_t LatestDayMinusOneSecond(int64_t target, int64_t now)
{
    const int64_t remaining = target - now;
    const int64_t lastSecondOfDay = kSecondsPerDay - 1;
    int64_t wholeDays = 0;
    if (remaining > lastSecondOfDay) {
        wholeDays = (remaining - lastSecondOfDay + kSecondsPerDay - 1) / kSecondsPerDay;
    }
    return target - lastSecondOfDay - wholeDays * kSecondsPerDay;
}

}  // namespace

PlaySchedule ScheduleFromWord(const std::string& word)
{
    if (word == "每天") return PlaySchedule::kEveryDay;
    if (word == "工作日[周一至周五]") return PlaySchedule::kWorkdays;
    if (word == "终点前24小时") return PlaySchedule::kBeforeTarget24Hours;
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
    if (now <= previous) return events;
    events.restart = NewDayBegun(previous, now);
    // A bell rings only near its time: a busy PC that delays a tick still
    // rings it, a PC that slept through it does not ring hours late.
    events.play = PlayDue(std::max(previous, now - kLatestBellSeconds), now);
    return events;
}

bool TickSchedule::PlayDue(int64_t previous, int64_t now) const
{
    switch (schedule_) {
    case PlaySchedule::kEveryDay:
    case PlaySchedule::kWorkdays:
        return IsClockTime(hour_, minute_, second_) &&
               ClockTimePassed(previous, now, hour_, minute_, second_,
                               schedule_ == PlaySchedule::kWorkdays);
    case PlaySchedule::kBeforeTarget24Hours:
        return LatestDayMinusOneSecond(target_, now) > previous;
    case PlaySchedule::kNever:
        break;
    }
    return false;
}
