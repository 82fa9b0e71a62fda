/*
 * Checks how a span in seconds is split into days, hours, minutes and seconds, how the shown form
 * stops at zero, and how whole days between two times are counted.
 */
#include "core/remaining_time.h"

#include <gtest/gtest.h>

namespace {

constexpr long long kDay = 86400;
constexpr long long kHour = 3600;
constexpr long long kMinute = 60;

struct SplitCase {
    long long span;
    long long days, hours, minutes, seconds;
};

// The components add up to the span on either side of the target: -86399 gives 0, -23, -59 and
// -59, not -1 day and 1 second.
constexpr SplitCase kSplitCases[] = {
    {1 * kDay + 2 * kHour + 3 * kMinute + 4, 1, 2, 3, 4},
    {0, 0, 0, 0, 0},
    {kDay - 1, 0, 23, 59, 59},
    {1000 * kDay, 1000, 0, 0, 0},
    {1234 * kDay + 5, 1234, 0, 0, 5},
    // After the target every component is 0 or negative.
    {-kHour, 0, -1, 0, 0},
    {-1, 0, 0, 0, -1},
    {-(kDay + kHour + kMinute + 1), -1, -1, -1, -1},
    {-(kDay - 1), 0, -23, -59, -59},
};

TEST(RemainingTime, SplitsWithTruncatingDivision)
{
    for (const SplitCase& c : kSplitCases) {
        const RemainingTime r = SplitRemaining(c.span);
        EXPECT_EQ(r.days, c.days) << c.span;
        EXPECT_EQ(r.hours, c.hours) << c.span;
        EXPECT_EQ(r.minutes, c.minutes) << c.span;
        EXPECT_EQ(r.seconds, c.seconds) << c.span;
    }
}

// After the target the boards show zeros, however long ago it was.
TEST(RemainingTime, ShownTimeStaysAtZeroFromTheTargetOn)
{
    const RemainingTime before = ShownRemaining(kDay + 2 * kHour + 3 * kMinute + 4);
    EXPECT_EQ(before.days, 1);
    EXPECT_EQ(before.hours, 2);
    EXPECT_EQ(before.minutes, 3);
    EXPECT_EQ(before.seconds, 4);
    // SplitRemaining would give -1 day and -2 hours for the third span; the shown form cuts that
    // off at zero.
    for (long long span : {0LL, -1LL, -(kDay + 2 * kHour), -(1000 * kDay + 5)}) {
        const RemainingTime shown = ShownRemaining(span);
        EXPECT_EQ(shown.days, 0) << span;
        EXPECT_EQ(shown.hours, 0) << span;
        EXPECT_EQ(shown.minutes, 0) << span;
        EXPECT_EQ(shown.seconds, 0) << span;
    }
}

struct DaysCase {
    long long target;
    long long now;
    long long days;
};

// One second short of 1000 days counts as 999. Past the target, 86399 seconds are still 0 days and
// 86401 are -1, where rounding down would give -1 and -2.
constexpr DaysCase kDaysCases[] = {
    {1000 * kDay, 0, 1000}, {1000 * kDay - 1, 0, 999}, {0, 0, 0},
    {0, kDay - 1, 0},       {0, kDay + 1, -1},
};

TEST(RemainingTime, WholeDaysTruncateTowardZero)
{
    for (const DaysCase& c : kDaysCases) {
        EXPECT_EQ(WholeDaysUntil(c.target, c.now), c.days) << c.target << " " << c.now;
    }
}

}  // namespace
