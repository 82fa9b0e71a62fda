#include "core/motto_retry.h"

#include <gtest/gtest.h>

TEST(MottoRetry, GapsGrowFromSecondsToAMinute)
{
    struct Case {
        int failedTries;
        long long failedAt;
        long long next;
    };
    constexpr Case cases[] = {
        {1, 1000, 1002}, {2, 1002, 1005}, {3, 1005, 1010}, {4, 1010, 1018}, {5, 1018, 1030},
        {6, 1030, 1050}, {7, 1050, 1080}, {8, 1080, 1125}, {9, 1125, 1185}, {40, 1500, 1560},
    };
    for (const Case& c : cases) {
        const auto next = NextMottoTry(c.failedTries, 1000, c.failedAt);
        ASSERT_TRUE(next) << c.failedTries;
        EXPECT_EQ(c.next, *next) << c.failedTries;
    }
}

TEST(MottoRetry, ANetworkUpFifteenSecondsAfterStartIsTriedWithinAMinute)
{
    // Each try that finds no network takes a few seconds at most (a refused connection, a
    // failed name lookup); the first try after the network came up must start within a minute.
    for (long long tryTakes : {0, 1, 5}) {
        long long at = 0;
        int failed = 0;
        while (at < 15) {
            at += tryTakes;
            const auto next = NextMottoTry(++failed, 0, at);
            ASSERT_TRUE(next);
            at = *next;
        }
        EXPECT_LE(at, 45) << "a try takes " << tryTakes << " s";
    }
}

TEST(MottoRetry, TriesForTenMinutesThenGivesUp)
{
    EXPECT_TRUE(NextMottoTry(30, 1000, 1000 + kMottoRetrySeconds - 1));
    EXPECT_FALSE(NextMottoTry(30, 1000, 1000 + kMottoRetrySeconds));
    EXPECT_FALSE(NextMottoTry(3, 1000, 1000 + 7200)) << "a clock moved forward";
    EXPECT_GE(kMottoRetrySeconds, 600);
}

TEST(MottoRetry, AClockSetBackDoesNotEndTheTriesEarly)
{
    const auto next = NextMottoTry(2, 1000, 400);
    ASSERT_TRUE(next);
    EXPECT_EQ(403, *next);
}

TEST(MottoRetry, OnlyAMissingNetworkIsTriedAgain)
{
    struct Case {
        unsigned long error;
        bool absent;
    };
    constexpr Case cases[] = {
        {12002, true},  {12007, true}, {12029, true},  {12030, true},
        {12031, true},  {10061, true}, {12006, false},  // an unrecognised scheme
        {12044, false},                                 // a certificate is wanted
        {5, false},                                     // access denied
        {0, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.absent, IsNetworkAbsence(c.error)) << c.error;
}
