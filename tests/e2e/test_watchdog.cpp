/*
 * Bounds each gtest test with a watcher thread and, separately, runs a thread that keeps writing a
 * rising count to a file. OnTestStart records the test's name and starts Watch; OnTestEnd signals
 * the event and joins the thread, so one watcher at a time uses the shared name and event. If the
 * limit passes first, Watch prints the failure line and ends the whole process with code 3.
 */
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

    // The reset clears a signal left behind when the previous test had no watcher to consume it;
    // otherwise the new watcher would return at once.
    void OnTestStart(const ::testing::TestInfo& test) override
    {
        m_name = std::string(test.test_suite_name()) + "." + test.name();
        ::ResetEvent(m_testEnded);
        m_thread = ::CreateThread(nullptr, 0, &TestWatchdog::Watch, this, 0, nullptr);
    }

    void OnTestEnd(const ::testing::TestInfo&) override
    {
        ::SetEvent(m_testEnded);
        // There is no thread if CreateThread failed. Otherwise the join below keeps the next start
        // from rewriting m_name while Watch may still read it.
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
        // TerminateProcess does not flush stdio buffers, so the line above could be lost without
        // this.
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
    // Unset, non-numeric, zero and negative values all end at the fallback; "90s" gives 90.
    const int seconds = text ? std::atoi(text) : 0;
    return seconds > 0 ? seconds : fallbackSeconds;
}

void InstallTestWatchdog(int limitSeconds)
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new TestWatchdog(limitSeconds));
}

namespace {

DWORD WINAPI Beat(void* file)
{
    const HANDLE never = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    for (unsigned long count = 1;; ++count) {
        // A timed wait is a round trip through Wine's server: when the server
        // stops answering, the beats stop too.
        ::WaitForSingleObject(never, 1000);
        char text[32];
        const int length = std::snprintf(text, sizeof text, "%lu\n", count);
        DWORD written = 0;
        ::SetFilePointer(file, 0, nullptr, FILE_BEGIN);
        ::WriteFile(file, text, static_cast<DWORD>(length), &written, nullptr);
    }
}

}  // namespace

void StartHeartbeat()
{
    const char* unixPath = std::getenv("TAVIRO_E2E_HEARTBEAT");
    if (!unixPath || !*unixPath) return;
    // Wine normally maps Z: to the Unix root, so /tmp/beat becomes Z:\tmp\beat.
    std::string path = std::string("Z:") + unixPath;
    for (char& c : path)
        if (c == '/') c = '\\';
    const HANDLE file =
        ::CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                      CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    const HANDLE thread = ::CreateThread(nullptr, 0, &Beat, file, 0, nullptr);
    // Closing the handle does not stop the thread, which goes on writing through the open file.
    if (thread) ::CloseHandle(thread);
}
