/*
 * Checks how six stored date and time fields become one target moment, and which target replaces
 * them when they cannot be used. Each test passes its own `now`, so results do not depend on the
 * day of the run. Rows go through TargetMoment and are compared with moments that the fixture
 * builds from plain local fields.
 */
#include "core/target_moment.h"

#include "local_time_fixture.h"

namespace {

class TargetMomentTest : public FixedTimeZoneTest {
protected:
    // A failed conversion marks the test as failed but does not stop it; the caller then gets a
    // default CTime.
    static CTime Local(int year, int month, int day, int hour, int minute, int second)
    {
        CTime t;
        EXPECT_TRUE(CTime::FromLocal(year, month, day, hour, minute, second, &t));
        return t;
    }
};

struct MomentCase {
    int year, month, day, hour, minute, second;  // as stored
    int wantYear, wantMonth, wantDay, wantHour, wantMinute, wantSecond;
};

constexpr MomentCase kStoredMoments[] = {
    {2025, 6, 21, 9, 0, 0, 2025, 6, 21, 9, 0, 0},
    {2025, 6, 20, 24, 0, 0, 2025, 6, 21, 0, 0, 0},  // hour 24 carries into the next day
    {2025, 6, 31, 9, 0, 0, 2025, 7, 1, 9, 0, 0},    // a day past the month's end
    {2025, 2, 29, 0, 0, 0, 2025, 3, 1, 0, 0, 0},
    {2025, 6, 21, 9, 75, 0, 2025, 6, 21, 10, 15, 0},
    {2020, 1, 1, 0, 0, 0, 2020, 1, 1, 0, 0, 0},  // in the past is still a target
    {3000, 12, 31, 0, 0, 0, 3000, 12, 31, 0, 0, 0},
};

TEST_F(TargetMomentTest, BuildsTheStoredMomentWithCarries)
{
    const CTime now = Local(2024, 3, 15, 12, 0, 0);
    for (const MomentCase& c : kStoredMoments) {
        const CTime t = TargetMoment(c.year, c.month, c.day, c.hour, c.minute, c.second, now);
        EXPECT_EQ(t,
                  Local(c.wantYear, c.wantMonth, c.wantDay, c.wantHour, c.wantMinute, c.wantSecond))
            << c.year << "-" << c.month << "-" << c.day << " " << c.hour;
    }
}

struct OutsideCase {
    int year, month, day, hour, minute, second;
};

// The day limit is 31 whatever the month: 31 June carries into July in the table above, while day
// 32 is refused here.
constexpr OutsideCase kOutsideDataModel[] = {
    {0, 0, 0, 0, 0, 0},  // all six keys missing
    {2025, 13, 1, 9, 0, 0},       {2025, 0, 1, 9, 0, 0},
    {2025, 6, 0, 9, 0, 0},        {2025, 6, 32, 9, 0, 0},
    {1899, 6, 21, 9, 0, 0},       {1969, 12, 31, 23, 59, 59},
    {3001, 1, 1, 0, 0, 0},        {3000, 12, 31, 24, 0, 0},  // carries past the last year
    {2147483647, 6, 21, 9, 0, 0}, {-2147483647 - 1, 6, 21, 9, 0, 0},
};

TEST_F(TargetMomentTest, FallsBackToTheDefaultTargetOutsideTheDataModel)
{
    const CTime now = Local(2024, 3, 15, 12, 0, 0);
    const CTime fallback = Local(2025, 6, 21, 9, 0, 0);
    EXPECT_EQ(DefaultTargetMoment(now), fallback);
    for (const OutsideCase& c : kOutsideDataModel) {
        EXPECT_EQ(TargetMoment(c.year, c.month, c.day, c.hour, c.minute, c.second, now), fallback)
            << c.year << "-" << c.month << "-" << c.day << " " << c.hour;
    }
}

// The default is 21 June, 09:00, of the year after `now`, even when this year's June is still
// ahead: March 2024 gives 2025, and the last second of 2030 gives 2031.
TEST_F(TargetMomentTest, DefaultTargetFollowsNowsYear)
{
    EXPECT_EQ(DefaultTargetMoment(Local(2030, 12, 31, 23, 59, 59)), Local(2031, 6, 21, 9, 0, 0));
}

}  // namespace
