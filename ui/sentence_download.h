// The download of the daily sentence: the state that the waiting fetch and
// the download thread share, and the thread's own work.
#pragma once
#include <windows.h>
#include <wininet.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

enum class Outcome { Pending, Reply, SystemError, FailedStatus, TooManyRedirects };

// What a download came to; for a reply, the body holds what has arrived.
struct DownloadResult {
    Outcome outcome = Outcome::Pending;
    DWORD error = ERROR_SUCCESS;
    int status = 0;
    std::string body;
};

// Shared by the waiting fetch and the download thread; whoever lets go last frees it.
// Once the fetch has cancelled, the thread's results no longer count and it
// starts nothing new.
class SentenceDownload {
public:
    using Clock = std::chrono::steady_clock;

    // The thread's side.
    bool Adopt(HINTERNET session);  // false, the session closed, when already cancelled
    bool Cancelled();
    void StartReading();
    bool Append(const char* bytes, DWORD size);  // false when cancelled or full
    std::string Body();
    void Settle(Outcome outcome, DWORD error = ERROR_SUCCESS, int status = 0);
    void EndThread();

    // The waiting side.
    void WaitUntilSettledOrDue();
    void Cancel();
    // Until the thread has ended, but not past the fetch's deadline; false when it still runs.
    bool WaitForThreadEnd();
    DownloadResult Result();

private:
    // Taken with the lock held and closed after it is let go: a close may wait
    // on the download thread, which may be waiting for the lock.
    HINTERNET TakeSession();

    std::mutex m_lock;
    std::condition_variable m_changed;
    HINTERNET m_session = nullptr;
    bool m_cancelled = false;
    bool m_threadEnded = false;
    Clock::time_point m_started = Clock::now();
    bool m_reading = false;
    Clock::time_point m_readingSince;
    DownloadResult m_result;
};

// The UTF-8 reply in the ANSI code page, one "\r\n" after every line.
std::string ReplyText(const std::string& body);
