#include "ui/sentence_download.h"

#include <utility>

#include "core/fetch_bounds.h"
#include "ui/code_page.h"
#include "ui/late_calls.h"

namespace {

using fetch_bounds::kClosing;
using fetch_bounds::kReading;
using fetch_bounds::kWholeFetch;

void CloseHandleOf(HINTERNET session)
{
    if (session) late::InternetCloseHandle(session);
}

}  // namespace

bool SentenceDownload::Adopt(HINTERNET session)
{
    {
        std::lock_guard<std::mutex> hold(m_lock);
        if (!m_cancelled) {
            m_session = session;
            return true;
        }
    }
    late::InternetCloseHandle(session);
    return false;
}

bool SentenceDownload::Cancelled()
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_cancelled;
}

void SentenceDownload::StartReading()
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_reading = true;
    m_readingSince = Clock::now();
    m_changed.notify_all();
}

bool SentenceDownload::Append(const char* bytes, DWORD size)
{
    std::lock_guard<std::mutex> hold(m_lock);
    if (m_cancelled) return false;
    m_result.body.append(bytes, size);
    if (m_result.body.size() < fetch_bounds::kReplyBytes) return true;
    m_result.body.resize(fetch_bounds::kReplyBytes);
    return false;
}

std::string SentenceDownload::Body()
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_result.body;
}

void SentenceDownload::Settle(Outcome outcome, DWORD error, int status)
{
    std::lock_guard<std::mutex> hold(m_lock);
    if (m_cancelled || m_result.outcome != Outcome::Pending) return;
    m_result.outcome = outcome;
    m_result.error = error;
    m_result.status = status;
    m_changed.notify_all();
}

void SentenceDownload::EndThread()
{
    CloseHandleOf(TakeSession());
    std::lock_guard<std::mutex> hold(m_lock);
    m_threadEnded = true;
    m_changed.notify_all();
}

HINTERNET SentenceDownload::TakeSession()
{
    std::lock_guard<std::mutex> hold(m_lock);
    return std::exchange(m_session, nullptr);
}

// Until the thread has a result, or the deadline or the read limit has come. Closing its handles
// ends a cancelled download at once on Windows; the fetch gives up kClosing before the
// deadline, so that the wait for the thread fits in it too. Wine's TLS handshake ends neither
// at its time-outs nor at the close: such a thread is left to end on its own once the board
// has gone on.
void SentenceDownload::WaitUntilSettledOrDue()
{
    std::unique_lock<std::mutex> hold(m_lock);
    while (m_result.outcome == Outcome::Pending) {
        Clock::time_point due = m_started + kWholeFetch - kClosing;
        if (m_reading && m_readingSince + kReading < due) due = m_readingSince + kReading;
        const bool wasReading = m_reading;
        const bool changed = m_changed.wait_until(hold, due, [&] {
            return m_result.outcome != Outcome::Pending || m_reading != wasReading;
        });
        if (!changed) return;
    }
}

// Closing the session ends the calls still waiting on its connections. What
// has arrived by then is the reply; a fetch that got no reply has timed out.
void SentenceDownload::Cancel()
{
    {
        std::lock_guard<std::mutex> hold(m_lock);
        if (m_result.outcome == Outcome::Pending) {
            m_result.outcome = m_reading ? Outcome::Reply : Outcome::SystemError;
            m_result.error = ERROR_INTERNET_TIMEOUT;
        }
        m_cancelled = true;
    }
    CloseHandleOf(TakeSession());
}

bool SentenceDownload::WaitForThreadEnd()
{
    std::unique_lock<std::mutex> hold(m_lock);
    return m_changed.wait_until(hold, m_started + kWholeFetch, [&] { return m_threadEnded; });
}

DownloadResult SentenceDownload::Result()
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_result;
}

std::string ReplyText(const std::string& body)
{
    std::string text;
    size_t start = 0;
    while (start < body.size()) {
        size_t end = body.find('\n', start);
        if (end == std::string::npos) end = body.size();
        std::string line = body.substr(start, end - start);
        while (!line.empty() && line.back() == '\r') line.pop_back();
        // A line has always ended at a NUL byte.
        text += ConvertCodePage(line.substr(0, line.find('\0')), CP_UTF8, CP_ACP) + "\r\n";
        start = end + 1;
    }
    return text;
}
