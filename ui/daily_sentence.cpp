#include "ui/daily_sentence.h"

#include <windows.h>
#include <wininet.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/motto_reply.h"
#include "core/motto_text.h"
#include "ui/internet_handle.h"

namespace {

using Clock = std::chrono::steady_clock;

const DWORD kConnectTimeoutMs = 15000;
const DWORD kReceiveTimeoutMs = 15000;
const auto kReadLimit = std::chrono::seconds(20);
const auto kFetchDeadline = std::chrono::seconds(30);
// Closing its handles ends a cancelled download at once; this only bounds the wait for a
// thread that a broken network layer would keep.
const auto kCancelGrace = std::chrono::seconds(5);
// Every start wants today's sentence, never a cached one, and counts the redirects itself.
const DWORD kRequestFlags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE |
                            INTERNET_FLAG_NO_AUTO_REDIRECT;

enum class Outcome { Pending, Reply, SystemError, FailedStatus, TooManyRedirects };

// What the board and the download thread share; whoever lets go last frees it. Once the
// board has cancelled, the thread's results no longer count and it starts nothing new.
class Download {
public:
    // The thread's side.
    bool Adopt(HINTERNET session);  // false, the session closed, when already cancelled
    bool Cancelled();
    void StartReading();
    bool Append(const char* bytes, DWORD size);  // false when cancelled or full
    std::string Body();
    void Settle(Outcome outcome, DWORD error = ERROR_SUCCESS, int status = 0);
    void EndThread();

    // The board's side.
    void WaitUntilSettledOrDue();
    void Cancel();
    bool WaitForThreadEnd(Clock::duration bound);
    MottoFetch Result();

private:
    void CloseSession();  // with the lock held

    std::mutex m_lock;
    std::condition_variable m_changed;
    HINTERNET m_session = nullptr;
    bool m_cancelled = false;
    bool m_threadEnded = false;
    Clock::time_point m_started = Clock::now();
    bool m_reading = false;
    Clock::time_point m_readingSince;
    std::string m_body;
    Outcome m_outcome = Outcome::Pending;
    DWORD m_error = ERROR_SUCCESS;
    int m_status = 0;
};

bool Download::Adopt(HINTERNET session)
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_session = session;
    if (!m_cancelled) return true;
    CloseSession();
    return false;
}

bool Download::Cancelled()
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_cancelled;
}

void Download::StartReading()
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_reading = true;
    m_readingSince = Clock::now();
    m_changed.notify_all();
}

bool Download::Append(const char* bytes, DWORD size)
{
    std::lock_guard<std::mutex> hold(m_lock);
    if (m_cancelled) return false;
    m_body.append(bytes, size);
    if (m_body.size() < kMaxReplyBytes) return true;
    m_body.resize(kMaxReplyBytes);
    return false;
}

std::string Download::Body()
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_body;
}

void Download::Settle(Outcome outcome, DWORD error, int status)
{
    std::lock_guard<std::mutex> hold(m_lock);
    if (m_cancelled || m_outcome != Outcome::Pending) return;
    m_outcome = outcome;
    m_error = error;
    m_status = status;
    m_changed.notify_all();
}

void Download::EndThread()
{
    std::lock_guard<std::mutex> hold(m_lock);
    CloseSession();
    m_threadEnded = true;
    m_changed.notify_all();
}

void Download::CloseSession()
{
    if (m_session) ::InternetCloseHandle(m_session);
    m_session = nullptr;
}

// Until the thread has a result, or the deadline or the read limit has come.
void Download::WaitUntilSettledOrDue()
{
    std::unique_lock<std::mutex> hold(m_lock);
    for (;;) {
        if (m_outcome != Outcome::Pending) return;
        Clock::time_point due = m_started + kFetchDeadline;
        if (m_reading && m_readingSince + kReadLimit < due) due = m_readingSince + kReadLimit;
        const bool wasReading = m_reading;
        const bool changed = m_changed.wait_until(hold, due, [&] {
            return m_outcome != Outcome::Pending || m_reading != wasReading;
        });
        if (!changed) return;
    }
}

// Closing the session ends the calls still waiting on its connections. What has arrived by
// then is the reply; a fetch that got no reply at all has timed out.
void Download::Cancel()
{
    std::lock_guard<std::mutex> hold(m_lock);
    if (m_outcome == Outcome::Pending) {
        m_outcome = m_reading ? Outcome::Reply : Outcome::SystemError;
        m_error = ERROR_INTERNET_TIMEOUT;
    }
    m_cancelled = true;
    CloseSession();
}

bool Download::WaitForThreadEnd(Clock::duration bound)
{
    std::unique_lock<std::mutex> hold(m_lock);
    return m_changed.wait_for(hold, bound, [this] { return m_threadEnded; });
}

// A server that answers slowly or not at all ends a call at these limits, also where
// closing its handles does not (Wine keeps a blocked receive going until its limit).
void SetTimeouts(HINTERNET handle)
{
    ::InternetSetOptionA(handle, INTERNET_OPTION_CONNECT_TIMEOUT,
                         const_cast<DWORD*>(&kConnectTimeoutMs), sizeof(DWORD));
    ::InternetSetOptionA(handle, INTERNET_OPTION_RECEIVE_TIMEOUT,
                         const_cast<DWORD*>(&kReceiveTimeoutMs), sizeof(DWORD));
    ::InternetSetOptionA(handle, INTERNET_OPTION_SEND_TIMEOUT,
                         const_cast<DWORD*>(&kReceiveTimeoutMs), sizeof(DWORD));
}

std::string ConvertCodePage(const std::string& text, UINT from, UINT to)
{
    const int wideLength = ::MultiByteToWideChar(from, 0, text.c_str(), -1, nullptr, 0);
    if (wideLength <= 0) return std::string();
    std::vector<wchar_t> wide(wideLength + 1, 0);
    ::MultiByteToWideChar(from, 0, text.c_str(), -1, wide.data(), wideLength);
    const int length = ::WideCharToMultiByte(to, 0, wide.data(), -1, nullptr, 0, nullptr, nullptr);
    if (length <= 0) return std::string();
    std::vector<char> converted(length + 1, 0);
    ::WideCharToMultiByte(to, 0, wide.data(), -1, converted.data(), length, nullptr, nullptr);
    return converted.data();
}

// The UTF-8 reply in the ANSI code page, one "\r\n" after every line.
std::string ReplyText(const std::string& body)
{
    std::string text;
    size_t start = 0;
    while (start < body.size()) {
        size_t end = body.find('\n', start);
        if (end == std::string::npos) end = body.size();
        std::string line = body.substr(start, end - start);
        while (!line.empty() && line.back() == '\r') line.pop_back();
        text += ConvertCodePage(line, CP_UTF8, CP_ACP) + "\r\n";
        start = end + 1;
    }
    return text;
}

// The system's description of an internet or system error.
std::string SystemErrorText(DWORD error)
{
    char text[512] = {};
    DWORD length = ::FormatMessageA(FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_IGNORE_INSERTS,
                                    ::GetModuleHandleA("wininet.dll"), error, 0, text,
                                    sizeof text, nullptr);
    if (length == 0)
        length = ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                  nullptr, error, 0, text, sizeof text, nullptr);
    if (length == 0) lstrcpynA(text, "没有可用的错误信息。", sizeof text);
    return text;
}

MottoFetch Download::Result()
{
    std::lock_guard<std::mutex> hold(m_lock);
    MottoFetch fetch;
    switch (m_outcome) {
    case Outcome::Reply: {
        const std::string reply = ReplyText(m_body);
        fetch.fetched = HoldsSentence(reply);
        if (fetch.fetched) fetch.body = ExtractMottoText(reply);
        else fetch.failure = kNoSentenceText;
        break;
    }
    case Outcome::FailedStatus:
        fetch.failure = FailedStatusText(m_status);
        break;
    case Outcome::TooManyRedirects:
        fetch.failure = kTooManyRedirectsText;
        break;
    case Outcome::Pending:
    case Outcome::SystemError:
        fetch.failure = SystemErrorText(m_error);
        break;
    }
    return fetch;
}

// One GET with its own connection, open for reading its answer.
class Request {
public:
    // False, with the reason in GetLastError, when the request could not be sent.
    bool Send(HINTERNET session, const std::string& url);
    HINTERNET Get() const { return m_request.Get(); }
    int Status() const;
    bool RedirectTarget(std::string* url) const;

private:
    InternetHandle m_connection;
    InternetHandle m_request;
};

bool Request::Send(HINTERNET session, const std::string& url)
{
    char host[INTERNET_MAX_HOST_NAME_LENGTH] = {};
    char path[INTERNET_MAX_URL_LENGTH] = {};
    char query[INTERNET_MAX_URL_LENGTH] = {};
    URL_COMPONENTSA parts{};
    parts.dwStructSize = sizeof parts;
    parts.lpszHostName = host;
    parts.dwHostNameLength = sizeof host;
    parts.lpszUrlPath = path;
    parts.dwUrlPathLength = sizeof path;
    parts.lpszExtraInfo = query;
    parts.dwExtraInfoLength = sizeof query;
    if (!::InternetCrackUrlA(url.c_str(), 0, 0, &parts)) return false;
    const bool secure = parts.nScheme == INTERNET_SCHEME_HTTPS;
    if (!secure && parts.nScheme != INTERNET_SCHEME_HTTP) {
        ::SetLastError(ERROR_INTERNET_UNRECOGNIZED_SCHEME);
        return false;
    }
    m_connection.Reset(::InternetConnectA(session, host, parts.nPort, nullptr, nullptr,
                                          INTERNET_SERVICE_HTTP, 0, 1));
    if (!m_connection.Get()) return false;
    const std::string target = std::string(*path ? path : "/") + query;
    m_request.Reset(::HttpOpenRequestA(m_connection.Get(), "GET", target.c_str(), nullptr,
                                       nullptr, nullptr,
                                       kRequestFlags | (secure ? INTERNET_FLAG_SECURE : 0), 1));
    if (!m_request.Get()) return false;
    SetTimeouts(m_request.Get());
    return ::HttpSendRequestA(m_request.Get(), nullptr, 0, nullptr, 0) != FALSE;
}

int Request::Status() const
{
    DWORD status = 0;
    DWORD size = sizeof status;
    if (!::HttpQueryInfoA(m_request.Get(), HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER,
                          &status, &size, nullptr))
        return 0;
    return static_cast<int>(status);
}

// Where a redirect sends the request, as a whole URL.
bool Request::RedirectTarget(std::string* url) const
{
    char location[INTERNET_MAX_URL_LENGTH] = {};
    DWORD size = sizeof location;
    if (!::HttpQueryInfoA(m_request.Get(), HTTP_QUERY_LOCATION, location, &size, nullptr))
        return false;
    char combined[INTERNET_MAX_URL_LENGTH] = {};
    DWORD length = sizeof combined;
    if (!::InternetCombineUrlA(url->c_str(), location, combined, &length, 0)) return false;
    *url = combined;
    return true;
}

// Reads what arrives, asking only for what is there so that a trickling server cannot hold
// a read open until a whole chunk is full. It stops at the end of the reply, at the size
// limit, or as soon as the sentence has arrived even if the server keeps the connection open.
void ReadBody(Download& download, HINTERNET file)
{
    download.StartReading();
    char chunk[4096];
    for (;;) {
        DWORD available = 0;
        DWORD read = 0;
        if (!::InternetQueryDataAvailable(file, &available, 0, 0) ||
            (available > 0 &&
             !::InternetReadFile(file, chunk, available < sizeof chunk ? available : sizeof chunk,
                                 &read))) {
            // A reply cut off after something arrived is judged by what arrived.
            if (download.Body().empty()) return download.Settle(Outcome::SystemError, ::GetLastError());
            break;
        }
        if (read == 0 || !download.Append(chunk, read)) break;
        if (SentenceArrived(ReplyText(download.Body()))) break;
    }
    download.Settle(Outcome::Reply);
}

void Fetch(Download& download, std::string url)
{
    HINTERNET session =
        ::InternetOpenA("Taviro", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
    if (!session) return download.Settle(Outcome::SystemError, ::GetLastError());
    if (!download.Adopt(session)) return;
    SetTimeouts(session);
    for (int redirects = 0; !download.Cancelled(); ++redirects) {
        Request request;
        if (!request.Send(session, url))
            return download.Settle(Outcome::SystemError, ::GetLastError());
        const int status = request.Status();
        switch (StepForStatus(status, redirects)) {
        case ReplyStep::ReadBody:
            return ReadBody(download, request.Get());
        case ReplyStep::FollowRedirect:
            if (!request.RedirectTarget(&url))
                return download.Settle(Outcome::FailedStatus, ERROR_SUCCESS, status);
            break;
        case ReplyStep::TooManyRedirects:
            return download.Settle(Outcome::TooManyRedirects);
        case ReplyStep::FailedStatus:
            return download.Settle(Outcome::FailedStatus, ERROR_SUCCESS, status);
        }
    }
}

}  // namespace

MottoFetch FetchMotto(const std::string& url)
{
    auto download = std::make_shared<Download>();
    std::thread worker([download, url] {
        Fetch(*download, url);
        download->EndThread();
    });
    download->WaitUntilSettledOrDue();
    download->Cancel();
    if (download->WaitForThreadEnd(kCancelGrace))
        worker.join();
    else
        worker.detach();
    return download->Result();
}
