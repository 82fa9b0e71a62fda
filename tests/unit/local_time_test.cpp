/*
 * Checks the conversion between local calendar fields and seconds since 1970, differences between
 * moments, and the current time. The tests run on a fixture that fixes the zone at UTC+8 without
 * daylight saving, so the expected fields and seconds do not depend on the machine.
 */
#include "core/local_time.h"

#include <climits>

#include "local_time_fixture.h"

namespace {

// The zone is set when the fixture is built, before a test's body runs, and put back when it is
// destroyed.
class LocalTime : public FixedTimeZoneTest {};

struct FieldsCase {
    int year, month, day, hour, minute, second;  // as given
    int wantYear, wantMonth, wantDay, wantHour, wantMinute, wantSecond, wantWeekday;
};

// Fields out of range carry over into the next larger one: second 60 on 31 December rolls through
// to 1 January 2025, and second -1 on 1 March steps back to 29 February. Weekdays count from
// Sunday as 0.
constexpr FieldsCase kFieldsCases[] = {
    {2024, 6, 14, 9, 0, 0, 2024, 6, 14, 9, 0, 0, 5},        // a Friday
    {2024, 6, 16, 23, 59, 59, 2024, 6, 16, 23, 59, 59, 0},  // a Sunday
    {2024, 6, 20, 24, 0, 0, 2024, 6, 21, 0, 0, 0, 5},       // hour 24 is the next day
    {2024, 6, 31, 9, 0, 0, 2024, 7, 1, 9, 0, 0, 1},         // 31 June is 1 July
    {2024, 12, 31, 23, 59, 60, 2025, 1, 1, 0, 0, 0, 3},
    {2024, 3, 1, 0, 0, -1, 2024, 2, 29, 23, 59, 59, 4},  // leap day
};

TEST_F(LocalTime, BuildsAndReadsLocalFieldsWithNormalisation)
{
    for (const FieldsCase& c : kFieldsCases) {
        CTime t;
        ASSERT_TRUE(CTime::FromLocal(c.year, c.month, c.day, c.hour, c.minute, c.second, &t));
        EXPECT_EQ(t.GetYear(), c.wantYear);
        EXPECT_EQ(t.GetMonth(), c.wantMonth);
        EXPECT_EQ(t.GetDay(), c.wantDay);
        EXPECT_EQ(t.GetHour(), c.wantHour);
        EXPECT_EQ(t.GetMinute(), c.wantMinute);
        EXPECT_EQ(t.GetSecond(), c.wantSecond);
        EXPECT_EQ(t.GetDayOfWeek(), c.wantWeekday);
    }
}

TEST_F(LocalTime, UsesTheLocalZone)
{
    CTime epochLocal;
    // Eight in the morning at UTC+8 is midnight UTC, the zero of the count.
    ASSERT_TRUE(CTime::FromLocal(1970, 1, 1, 8, 0, 0, &epochLocal));
    EXPECT_EQ(epochLocal.Seconds(), 0);
}

TEST_F(LocalTime, DifferenceIsSignedSeconds)
{
    CTime a;
    CTime b;
    ASSERT_TRUE(CTime::FromLocal(2024, 6, 21, 9, 0, 0, &a));
    ASSERT_TRUE(CTime::FromLocal(2024, 6, 20, 7, 58, 56, &b));
    // One day from 07:58:56 to the same time on the 21st, then 1:01:04 more until 09:00:00.
    EXPECT_EQ(a - b, 86400 + 3600 + 60 + 4);
    EXPECT_EQ(b - a, -(86400 + 3600 + 60 + 4));
}

TEST_F(LocalTime, RefusesFieldsBeyondTheCalendar)
{
    // A recognisable start value, to show that a refused conversion leaves the target as it was.
    CTime t(123);
    EXPECT_FALSE(CTime::FromLocal(INT_MIN, 1, 1, 0, 0, 0, &t));
    EXPECT_FALSE(CTime::FromLocal(INT_MAX, INT_MAX, 1, 0, 0, 0, &t));
    EXPECT_EQ(t.Seconds(), 123);
}

TEST_F(LocalTime, CurrentTimeFollowsTheSystemClock)
{
    // Reading the clock on both sides lets the test pass when a second ticks over in between.
    const int64_t before = static_cast<int64_t>(std::time(nullptr));
    const int64_t now = CTime::GetCurrentTime().Seconds();
    const int64_t after = static_cast<int64_t>(std::time(nullptr));
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
}

}  // namespace
