#include <gtest/gtest.h>

#include "tests/e2e/test_watchdog.h"

// The display-change test runs part of itself inside a virtual desktop of its own.
int RunInsideDisplayChange(int argc, char** argv);

int main(int argc, char** argv)
{
    const int inside = RunInsideDisplayChange(argc, argv);
    if (inside >= 0) return inside;
    ::testing::InitGoogleTest(&argc, argv);
    // Far above the slowest test (about 30 s, a fetch waiting out its deadline).
    InstallTestWatchdog(TestLimitSeconds(150));
    return RUN_ALL_TESTS();
}
