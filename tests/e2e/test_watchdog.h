// Ends the run when one test outlives its bound, naming that test, so a
// board that hangs (or a wait without a bound) shows as that test's failure
// within seconds of its bound, not as the whole run's time running out.
// Beside it, a heartbeat tells the script outside Wine that Wine itself still
// answers: a heartbeat that stops means Wine (or its emulation) hangs, not a
// board.
#pragma once
#include <gtest/gtest.h>

// The bound in seconds: TAVIRO_E2E_TEST_LIMIT, else `fallbackSeconds`.
int TestLimitSeconds(int fallbackSeconds);

// Adds the watchdog to gtest's listeners; call after InitGoogleTest.
void InstallTestWatchdog(int limitSeconds);

// Starts the heartbeat into the file TAVIRO_E2E_HEARTBEAT names (a Unix
// path), if it names one: a count rewritten every second, each beat after a
// wait that Wine's server ends.
void StartHeartbeat();
