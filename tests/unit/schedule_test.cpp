#include "core/schedule.h"

#include <vector>

#include "core/local_time.h"
#include "local_time_fixture.h"

namespace {

// A local clock reading; the day counts from Friday 14 June 2024.
struct Clock {
    int day, hour, minute, second;
};

int64_t At(const Clock& clock)
{
    CTime t;
    EXPECT_TRUE(
        CTime::FromLocal(2024, 6, 14 + clock.day, clock.hour, clock.minute, clock.second, &t));
    return t.Seconds();
}

constexpr const char* kEveryDay = "每天";
constexpr const char* kWorkdays = "工作日[周一至周五]";
constexpr const char* kBeforeTarget = "终点前24小时";
// The target of the 24-hours-before cases: Friday 21 June 2024, 09:00:00.
constexpr Clock kTarget = {7, 9, 0, 0};

class Schedule : public FixedTimeZoneTest {};

struct WordCase {
    const char* word;
    bool playOn;
    int hour, minute, second;  // play time
    Clock tick;                // a first tick landing on that clock reading
    bool plays;
};

const WordCase kWordCases[] = {
    {kEveryDay, true, 6, 0, 0, {0, 6, 0, 0}, true},
    {kEveryDay, true, 6, 0, 0, {1, 6, 0, 0}, true},   // Saturday
    {kEveryDay, true, 6, 0, 0, {0, 6, 0, 1}, false},  // a second late
    {kEveryDay, true, 6, 0, 0, {0, 5, 59, 59}, false},
    {kEveryDay, true, 0, 0, 0, {0, 0, 0, 0}, true},
    {kEveryDay, true, 23, 59, 59, {0, 23, 59, 59}, true},
    {kEveryDay, true, 24, 0, 0, {1, 0, 0, 0}, false},  // no clock reads 24:00:00
    {kEveryDay, true, 6, 60, 0, {0, 7, 0, 0}, false},
    {kEveryDay, true, -1, 0, 0, {0, 23, 0, 0}, false},
    {kEveryDay, false, 6, 0, 0, {0, 6, 0, 0}, false},   // playback switched off
    {kWorkdays, true, 6, 30, 0, {0, 6, 30, 0}, true},   // Friday
    {kWorkdays, true, 6, 30, 0, {1, 6, 30, 0}, false},  // Saturday
    {kWorkdays, true, 6, 30, 0, {2, 6, 30, 0}, false},  // Sunday
    {kWorkdays, true, 6, 30, 0, {3, 6, 30, 0}, true},   // Monday
    {kWorkdays, false, 6, 30, 0, {0, 6, 30, 0}, false},
    // The clock time settings do not matter: 09:00:01 on every day before the target.
    {kBeforeTarget, true, 6, 0, 0, {6, 9, 0, 1}, true},
    {kBeforeTarget, true, 6, 0, 0, {0, 9, 0, 1}, true},
    {kBeforeTarget, true, 9, 0, 1, {-400, 9, 0, 1}, true},
    {kBeforeTarget, true, 6, 0, 0, {6, 9, 0, 0}, false},
    {kBeforeTarget, true, 6, 0, 0, {6, 9, 0, 2}, false},
    {kBeforeTarget, true, 6, 0, 0, {7, 9, 0, 1}, false},  // after the target
    {kBeforeTarget, true, 6, 0, 0, {8, 9, 0, 1}, false},
    {kBeforeTarget, false, 6, 0, 0, {6, 9, 0, 1}, false},
    {"", true, 6, 0, 0, {0, 6, 0, 0}, false},
    {"每天 ", true, 6, 0, 0, {0, 6, 0, 0}, false},
    {"每日", true, 6, 0, 0, {0, 6, 0, 0}, false},
    {"工作日", true, 6, 0, 0, {0, 6, 0, 0}, false},
};

TEST_F(Schedule, PlaysOnlyForTheThreeWordsAtTheirMoments)
{
    for (const WordCase& c : kWordCases) {
        TickSchedule schedule(At(kTarget), c.playOn, c.word, c.hour, c.minute, c.second);
        EXPECT_EQ(schedule.OnTick(At(c.tick)).play, c.plays)
            << c.word << " at day " << c.tick.day << " " << c.tick.hour << ":" << c.tick.minute
            << ":" << c.tick.second;
    }
}

struct TicksCase {
    const char* what;
    const char* word;
    std::vector<Clock> ticks;
    int plays;
    int restarts;
};

// Playback at 06:00:00 (the 24-hours-before cases count to kTarget).
const TicksCase kTicksCases[] = {
    {"on time", kEveryDay, {{0, 5, 59, 59}, {0, 6, 0, 0}, {0, 6, 0, 1}}, 1, 0},
    {"two ticks in one second", kEveryDay, {{0, 5, 59, 59}, {0, 6, 0, 0}, {0, 6, 0, 0}}, 1, 0},
    {"second skipped", kEveryDay, {{0, 5, 59, 59}, {0, 6, 0, 1}, {0, 6, 0, 2}}, 1, 0},
    {"clock set back", kEveryDay, {{0, 6, 0, 5}, {0, 5, 0, 0}, {0, 5, 0, 1}}, 0, 0},
    {"clock set back over it", kEveryDay, {{0, 6, 0, 5}, {0, 5, 59, 59}, {0, 6, 0, 0}}, 1, 0},
    {"tick four minutes late", kEveryDay, {{0, 5, 59, 0}, {0, 6, 4, 0}}, 1, 0},
    {"tick over five minutes late", kEveryDay, {{0, 5, 59, 0}, {0, 6, 5, 1}}, 0, 0},
    {"two days asleep", kEveryDay, {{0, 5, 0, 0}, {2, 7, 0, 0}}, 0, 1},
    {"two days asleep, waking at the bell", kEveryDay, {{0, 7, 0, 0}, {2, 6, 0, 0}}, 1, 1},
    {"asleep until Sunday's bell time", kWorkdays, {{0, 7, 0, 0}, {2, 6, 0, 0}}, 0, 1},
    {"asleep from Friday to Tuesday", kWorkdays, {{0, 7, 0, 0}, {4, 6, 0, 0}}, 1, 1},
    {"midnight on time", "", {{0, 23, 59, 59}, {1, 0, 0, 0}, {1, 0, 0, 1}}, 0, 1},
    {"midnight twice in one second", "", {{0, 23, 59, 59}, {1, 0, 0, 0}, {1, 0, 0, 0}}, 0, 1},
    {"midnight skipped", "", {{0, 23, 59, 59}, {1, 0, 0, 1}}, 0, 1},
    {"first tick at midnight", "", {{1, 0, 0, 0}}, 0, 1},
    {"first tick after midnight", "", {{1, 0, 0, 1}}, 0, 0},
    {"clock set back over midnight", "", {{1, 0, 0, 5}, {0, 23, 59, 0}, {0, 23, 59, 1}}, 0, 0},
    {"day before, second skipped", kBeforeTarget, {{6, 9, 0, 0}, {6, 9, 0, 2}}, 1, 0},
    {"day before, doubled", kBeforeTarget, {{6, 9, 0, 1}, {6, 9, 0, 1}, {6, 9, 0, 2}}, 1, 0},
    {"asleep until after the target", kBeforeTarget, {{5, 10, 0, 0}, {8, 10, 0, 0}}, 0, 1},
    {"each day before the target",
     kBeforeTarget,
     {{3, 9, 0, 1}, {4, 9, 0, 1}, {5, 9, 0, 1}, {6, 9, 0, 1}, {7, 9, 0, 1}, {8, 9, 0, 1}},
     4,
     5},
};

TEST_F(Schedule, EachMomentFiresOnceWhenTheClockPassesIt)
{
    for (const TicksCase& c : kTicksCases) {
        TickSchedule schedule(At(kTarget), true, c.word, 6, 0, 0);
        int plays = 0;
        int restarts = 0;
        for (const Clock& tick : c.ticks) {
            const TickEvents events = schedule.OnTick(At(tick));
            plays += events.play;
            restarts += events.restart;
        }
        EXPECT_EQ(plays, c.plays) << c.what;
        EXPECT_EQ(restarts, c.restarts) << c.what;
    }
}

struct WeekCase {
    const char* word;
    int hour;  // one tick a day at hour:02, two minutes after the bell
    int plays;
};

// One tick a day from Friday to the next Friday (the target's day).
const WeekCase kWeekCases[] = {
    {kEveryDay, 6, 7}, {kWorkdays, 6, 5}, {kBeforeTarget, 9, 6}, {"", 6, 0}};

TEST_F(Schedule, DailyTicksForAWeekPlayOnTheScheduledDays)
{
    for (const WeekCase& c : kWeekCases) {
        TickSchedule schedule(At(kTarget), true, c.word, 6, 0, 0);
        int plays = 0;
        int restarts = 0;
        for (int day = 0; day <= 7; ++day) {
            const TickEvents events = schedule.OnTick(At({day, c.hour, 2, 0}));
            plays += events.play;
            restarts += events.restart;
        }
        EXPECT_EQ(plays, c.plays) << c.word;
        EXPECT_EQ(restarts, 7) << c.word;
    }
}

TEST_F(Schedule, EveryTickOfADayPlaysAndRestartsExactlyOnce)
{
    TickSchedule schedule(At(kTarget), true, kEveryDay, 6, 0, 0);
    const int64_t start = At({0, 0, 0, 1});
    int plays = 0;
    int restarts = 0;
    for (int64_t now = start; now < start + 86400; ++now) {
        const TickEvents events = schedule.OnTick(now);
        plays += events.play;
        restarts += events.restart;
    }
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(restarts, 1);
}

// A zone whose daylight saving starts at midnight, as Brazil's once did: on Sunday
// 3 November 2024 the clock jumps from 23:59:59 to 01:00:00.
class ScheduleWithoutMidnight : public ::testing::Test {
private:
    ZoneScope zone_{"XST3XDT,M11.1.0/0,M2.3.0/0"};
};

TEST_F(ScheduleWithoutMidnight, DayStillRestartsOnceButMidnightNeverPlays)
{
    CTime skipped;
    ASSERT_TRUE(CTime::FromLocal(2024, 11, 3, 0, 0, 0, &skipped));
    ASSERT_EQ(skipped.GetHour(), 1) << "the zone rule did not apply";

    CTime start;
    ASSERT_TRUE(CTime::FromLocal(2024, 11, 2, 12, 0, 0, &start));
    TickSchedule schedule(start.Seconds() + 30 * 86400, true, kEveryDay, 0, 0, 0);
    int plays = 0;
    int restarts = 0;
    for (int64_t now = start.Seconds(); now < start.Seconds() + 86400; ++now) {
        const TickEvents events = schedule.OnTick(now);
        plays += events.play;
        restarts += events.restart;
    }
    EXPECT_EQ(plays, 0);
    EXPECT_EQ(restarts, 1);
}

}  // namespace
