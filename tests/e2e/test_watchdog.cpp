#include "tests/e2e/test_watchdog.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

class TestWatchdog : public ::testing::EmptyTestEventListener {
public:
    explicit TestWatchdog(int limitSeconds) : m_limitMs(static_cast<DWORD>(limitSeconds) * 1000)
    {
        m_testEnded = ::CreateEventA(nullptr, FALSE, FALSE, nullptr);
    }

    void OnTestStart(const ::testing::TestInfo& test) override
    {
        m_name = std::string(test.test_suite_name()) + "." + test.name();
        ::ResetEvent(m_testEnded);
        m_thread = ::CreateThread(nullptr, 0, &TestWatchdog::Watch, this, 0, nullptr);
    }

    void OnTestEnd(const ::testing::TestInfo&) override
    {
        ::SetEvent(m_testEnded);
        if (!m_thread) return;
        ::WaitForSingleObject(m_thread, INFINITE);
        ::CloseHandle(m_thread);
        m_thread = nullptr;
    }

private:
    static DWORD WINAPI Watch(void* self)
    {
        auto* watchdog = static_cast<TestWatchdog*>(self);
        if (::WaitForSingleObject(watchdog->m_testEnded, watchdog->m_limitMs) == WAIT_OBJECT_0)
            return 0;
        // The test's own thread is stuck; gtest cannot fail it from here, so
        // the line is written in gtest's form for whoever counts the results.
        std::printf("[  FAILED  ] %s (still running after %lu s; the run ends here)\n",
                    watchdog->m_name.c_str(), watchdog->m_limitMs / 1000);
        std::fflush(stdout);
        std::fflush(stderr);
        ::TerminateProcess(::GetCurrentProcess(), 3);
        return 0;
    }

    DWORD m_limitMs;
    HANDLE m_testEnded = nullptr;
    HANDLE m_thread = nullptr;
    std::string m_name;
};

}  // namespace

int TestLimitSeconds(int fallbackSeconds)
{
    const char* text = std::getenv("TAVIRO_E2E_TEST_LIMIT");
    const int seconds = text ? std::atoi(text) : 0;
    return seconds > 0 ? seconds : fallbackSeconds;
}

void InstallTestWatchdog(int limitSeconds)
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new TestWatchdog(limitSeconds));
}
