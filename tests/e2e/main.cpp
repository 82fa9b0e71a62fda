#include <gtest/gtest.h>

#include "tests/e2e/test_watchdog.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Far above the slowest test (about 30 s, a fetch waiting out its deadline).
    InstallTestWatchdog(TestLimitSeconds(150));
    return RUN_ALL_TESTS();
}
