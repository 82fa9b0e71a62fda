/*
 * Checks when a TickSchedule reports a playback or a daily restart, by feeding OnTick chosen clock
 * readings and looking at the events that come back. The tables hold plain Clock readings, and At
 * turns them into seconds inside the test bodies, after the fixture has been set up. A schedule
 * remembers its last tick, so a case gets an object of its own and its ticks must run in order. A
 * first tick counts only on the exact second; a later one also counts for a moment it stepped
 * over, if the step is short.
 */
#include "core/schedule.h"

#include <string>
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
    // EXPECT_TRUE, because gtest's ASSERT macros return without a value and so cannot stand in a
    // function that returns int64_t. The day is passed on unreduced: day -400 becomes 14 - 400 =
    // -386 June, and FromLocal has to carry that back to 11 May 2023.
    EXPECT_TRUE(
        CTime::FromLocal(2024, 6, 14 + clock.day, clock.hour, clock.minute, clock.second, &t));
    return t.Seconds();
}

// The words count only when they match whole: the rows with a trailing space or with 工作日 alone
// must not play.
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

// The rows for 24:00:00, 6:60:00 and -1:00:00 tick at the readings those times would carry over
// to, 00:00, 07:00 and 23:00, so a schedule that normalises its play time fails them.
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
        // A new schedule for each row, since an earlier tick would change the answer: with nothing
        // to step from, 06:00:01 misses a bell at 06:00:00.
        TickSchedule schedule(At(kTarget), c.playOn, c.word, c.hour, c.minute, c.second);
        EXPECT_EQ(schedule.OnTick(At(c.tick)).play, c.plays)
            << c.word << " at day " << c.tick.day << " " << c.tick.hour << ":" << c.tick.minute
            << ":" << c.tick.second;
    }
}

struct TicksCase {
    const char* what;
    // Empty in the midnight rows, so that no playback is due and the restarts are seen alone.
    const char* word;
    std::vector<Clock> ticks;
    int plays;
    int restarts;
};

// Playback at 06:00:00 (the 24-hours-before cases count to kTarget, so they play at 09:00:01).
const TicksCase kTicksCases[] = {
    {"on time", kEveryDay, {{0, 5, 59, 59}, {0, 6, 0, 0}, {0, 6, 0, 1}}, 1, 0},
    {"two ticks in one second", kEveryDay, {{0, 5, 59, 59}, {0, 6, 0, 0}, {0, 6, 0, 0}}, 1, 0},
    {"bell second skipped by a late tick",
     kEveryDay,
     {{0, 5, 59, 59}, {0, 6, 0, 1}, {0, 6, 0, 2}},
     1,
     0},
    {"tick ten seconds late", kEveryDay, {{0, 5, 59, 55}, {0, 6, 0, 5}}, 1, 0},
    {"clock set forward eleven seconds", kEveryDay, {{0, 5, 59, 55}, {0, 6, 0, 6}}, 0, 0},
    {"clock set forward 100 s past the bell", kEveryDay, {{0, 5, 59, 30}, {0, 6, 1, 10}}, 0, 0},
    {"clock set back", kEveryDay, {{0, 6, 0, 5}, {0, 5, 0, 0}, {0, 5, 0, 1}}, 0, 0},
    {"clock set back, then ticking up to the bell",
     kEveryDay,
     {{0, 6, 0, 5}, {0, 5, 59, 59}, {0, 6, 0, 0}},
     1,
     0},
    {"asleep two days", kEveryDay, {{0, 5, 0, 0}, {2, 7, 0, 0}}, 0, 0},
    {"asleep two days, waking at the bell",
     kEveryDay,
     {{0, 7, 0, 0}, {2, 6, 0, 0}, {2, 6, 0, 1}},
     0,
     0},
    {"asleep from 23:58 to 07:30 the next day",
     kEveryDay,
     {{0, 23, 58, 0}, {1, 7, 30, 0}, {1, 7, 30, 1}},
     0,
     0},
    {"late tick over Saturday's bell", kWorkdays, {{1, 5, 59, 59}, {1, 6, 0, 2}}, 0, 0},
    {"late tick over Sunday's bell", kWorkdays, {{2, 5, 59, 59}, {2, 6, 0, 2}}, 0, 0},
    {"late tick over Monday's bell", kWorkdays, {{3, 5, 59, 59}, {3, 6, 0, 2}}, 1, 0},
    {"midnight on time", "", {{0, 23, 59, 59}, {1, 0, 0, 0}, {1, 0, 0, 1}}, 0, 1},
    {"midnight twice in one second", "", {{0, 23, 59, 59}, {1, 0, 0, 0}, {1, 0, 0, 0}}, 0, 1},
    {"midnight skipped by two seconds", "", {{0, 23, 59, 59}, {1, 0, 0, 2}, {1, 0, 0, 3}}, 0, 1},
    {"first tick at midnight", "", {{1, 0, 0, 0}}, 0, 1},
    {"first tick after midnight", "", {{1, 0, 0, 1}}, 0, 0},
    {"clock set forward over midnight", "", {{0, 23, 59, 0}, {1, 0, 1, 0}}, 0, 0},
    {"clock set back over midnight", "", {{1, 0, 0, 5}, {0, 23, 59, 0}, {0, 23, 59, 1}}, 0, 0},
    {"day before, second skipped", kBeforeTarget, {{6, 9, 0, 0}, {6, 9, 0, 2}}, 1, 0},
    {"day before, doubled", kBeforeTarget, {{6, 9, 0, 1}, {6, 9, 0, 1}, {6, 9, 0, 2}}, 1, 0},
    {"day before, clock set forward 100 s", kBeforeTarget, {{6, 8, 59, 50}, {6, 9, 1, 30}}, 0, 0},
    {"asleep until after the target", kBeforeTarget, {{5, 10, 0, 0}, {8, 10, 0, 0}}, 0, 0},
};

// The limit lies between two rows: 05:59:55 to 06:00:05 is ten seconds and plays, 05:59:55 to
// 06:00:06 is eleven and does not. A step back fires nothing, but the reading it lands on is the
// new starting point: after 06:00:05 and then 05:59:59, the tick at 06:00:00 plays.
TEST_F(Schedule, EachMomentFiresOnceWhenALateTickPassesItAndNeverAfterALongerStep)
{
    for (const TicksCase& c : kTicksCases) {
        TickSchedule schedule(At(kTarget), true, c.word, 6, 0, 0);
        int plays = 0;
        int restarts = 0;
        for (const Clock& tick : c.ticks) {
            const TickEvents events = schedule.OnTick(At(tick));
            // Summed rather than kept as a flag, so that a moment firing twice, as on a repeated
            // 06:00:00, shows as 2.
            plays += events.play;
            restarts += events.restart;
        }
        EXPECT_EQ(plays, c.plays) << c.what;
        EXPECT_EQ(restarts, c.restarts) << c.what;
    }
}

// Days 0 to 7 hold eight bells. Workdays lose Saturday and Sunday, which leaves 6; the
// 24-hours-before schedule loses day 7, where 09:00:02 is already past the target, which leaves 7.
struct WeekCase {
    const char* word;
    int plays;
};

// From Friday to the next Friday (the target's day), each day a late tick over the bell and
// one over midnight, with the PC asleep in between.
const WeekCase kWeekCases[] = {{kEveryDay, 8}, {kWorkdays, 6}, {kBeforeTarget, 7}, {"", 0}};

TEST_F(Schedule, LateTicksForAWeekPlayOnTheScheduledDaysAndRestartEachDay)
{
    for (const WeekCase& c : kWeekCases) {
        // One schedule runs through the whole week, so whatever it remembers of one day's playback
        // must not hold back the next day's.
        TickSchedule schedule(At(kTarget), true, c.word, 6, 0, 0);
        // The 24-hours-before schedule plays at 09:00:01.
        const int hour = c.word == std::string(kBeforeTarget) ? 9 : 6;
        int plays = 0;
        int restarts = 0;
        for (int day = 0; day <= 7; ++day) {
            // Each pair steps three seconds over its moment. The steps between the pairs last
            // hours and must fire nothing, such as 06:00:02 to 23:59:58.
            for (const Clock& tick : {Clock{day, hour - 1, 59, 59}, Clock{day, hour, 0, 2},
                                      Clock{day, 23, 59, 58}, Clock{day + 1, 0, 0, 1}}) {
                const TickEvents events = schedule.OnTick(At(tick));
                plays += events.play;
                restarts += events.restart;
            }
        }
        EXPECT_EQ(plays, c.plays) << c.word;
        EXPECT_EQ(restarts, 8) << c.word;
    }
}

TEST_F(Schedule, EveryTickOfADayPlaysAndRestartsExactlyOnce)
{
    TickSchedule schedule(At(kTarget), true, kEveryDay, 6, 0, 0);
    // Starts one second after midnight because a first tick on 00:00:00 restarts by itself, which
    // would make two. The last of the 86400 ticks is the next midnight, and that gives the one
    // restart.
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
    // M11.1.0/0 is the first Sunday of November at 00:00, when XDT begins one hour ahead of XST.
    ZoneScope zone_{"XST3XDT,M11.1.0/0,M2.3.0/0"};
};

// The play time is 00:00:00, a reading this Sunday lacks. The tick after 23:59:59 reads 01:00:00,
// so the restart has to follow from the new date and not from a clock at zero.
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
    // From noon, 86400 seconds cross the jump once and end at 12:59:59 the next day, so just one
    // change of date is met.
    for (int64_t now = start.Seconds(); now < start.Seconds() + 86400; ++now) {
        const TickEvents events = schedule.OnTick(now);
        plays += events.play;
        restarts += events.restart;
    }
    EXPECT_EQ(plays, 0);
    EXPECT_EQ(restarts, 1);
}

}  // namespace
