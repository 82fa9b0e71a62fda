// Ends the run when one test outlives its bound, naming that test, so a
// board that hangs (or a wait without a bound) shows as that test's failure
// within seconds of its bound, not as the whole run's time running out.
#pragma once
#include <gtest/gtest.h>

// The bound in seconds: TAVIRO_E2E_TEST_LIMIT, else `fallbackSeconds`.
int TestLimitSeconds(int fallbackSeconds);

// Adds the watchdog to gtest's listeners; call after InitGoogleTest.
void InstallTestWatchdog(int limitSeconds);
