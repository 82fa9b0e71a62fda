#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>

#include "tests/e2e/test_watchdog.h"

// The display-change test runs part of itself inside a virtual desktop of its own.
int RunInsideDisplayChange(int argc, char** argv);

// The driver measures windows and pixels on the screen as they are: aware of
// each display's DPI, it sees no rectangle or capture scaled for it by the
// system (Windows 10 1703 and later; elsewhere the older call).
void SeeThePhysicalScreen()
{
    using SetContext = BOOL(WINAPI*)(HANDLE);
    const auto setContext = reinterpret_cast<SetContext>(reinterpret_cast<void*>(
        ::GetProcAddress(::GetModuleHandleA("user32.dll"), "SetProcessDpiAwarenessContext")));
    if (!setContext || !setContext(reinterpret_cast<HANDLE>(-4)))  // per-monitor v2
        ::SetProcessDPIAware();
}

int main(int argc, char** argv)
{
    const int inside = RunInsideDisplayChange(argc, argv);
    if (inside >= 0) return inside;
    SeeThePhysicalScreen();
    // Each line reaches the log as it is written: a hang shows where it hung.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    ::testing::InitGoogleTest(&argc, argv);
    // Far above the slowest test (about 30 s, a fetch waiting out its deadline).
    InstallTestWatchdog(TestLimitSeconds(150));
    StartHeartbeat();
    return RUN_ALL_TESTS();
}
