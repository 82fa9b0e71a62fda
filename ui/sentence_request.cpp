#include "ui/sentence_request.h"

#include "core/fetch_bounds.h"
#include "core/motto_reply.h"
#include "core/motto_text.h"
#include "core/program_name.h"
#include "ui/internet_handle.h"
#include "ui/late_calls.h"

namespace {

const DWORD kCallLimitMs =
    std::chrono::duration_cast<std::chrono::milliseconds>(fetch_bounds::kEachCall).count();
// Every start wants today's sentence, never a cached one, and counts the redirects itself.
const DWORD kRequestFlags =
    INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_NO_AUTO_REDIRECT;

// A server that answers slowly or not at all ends a call at these limits, also where
// closing its handles does not (Wine keeps a blocked receive going until its limit).
void SetTimeouts(HINTERNET handle)
{
    for (DWORD option : {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT,
                         INTERNET_OPTION_SEND_TIMEOUT})
        late::InternetSetOptionA(handle, option, const_cast<DWORD*>(&kCallLimitMs), sizeof(DWORD));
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
    if (!late::InternetCrackUrlA(url.c_str(), 0, 0, &parts)) return false;
    const bool secure = parts.nScheme == INTERNET_SCHEME_HTTPS;
    if (!secure && parts.nScheme != INTERNET_SCHEME_HTTP) {
        ::SetLastError(ERROR_INTERNET_UNRECOGNIZED_SCHEME);
        return false;
    }
    m_connection.Reset(late::InternetConnectA(session, host, parts.nPort, nullptr, nullptr,
                                              INTERNET_SERVICE_HTTP, 0, 1));
    if (!m_connection.Get()) return false;
    const std::string target = std::string(*path ? path : "/") + query;
    m_request.Reset(late::HttpOpenRequestA(m_connection.Get(), "GET", target.c_str(), nullptr,
                                           nullptr, nullptr,
                                           kRequestFlags | (secure ? INTERNET_FLAG_SECURE : 0), 1));
    if (!m_request.Get()) return false;
    SetTimeouts(m_request.Get());
    return late::HttpSendRequestA(m_request.Get(), nullptr, 0, nullptr, 0) != FALSE;
}

int Request::Status() const
{
    DWORD status = 0;
    DWORD size = sizeof status;
    if (!late::HttpQueryInfoA(m_request.Get(), HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER,
                              &status, &size, nullptr))
        return 0;
    return static_cast<int>(status);
}

// Where a redirect sends the request, as a whole URL.
bool Request::RedirectTarget(std::string* url) const
{
    char location[INTERNET_MAX_URL_LENGTH] = {};
    DWORD size = sizeof location;
    if (!late::HttpQueryInfoA(m_request.Get(), HTTP_QUERY_LOCATION, location, &size, nullptr))
        return false;
    char combined[INTERNET_MAX_URL_LENGTH] = {};
    DWORD length = sizeof combined;
    if (!late::InternetCombineUrlA(url->c_str(), location, combined, &length, 0)) return false;
    *url = combined;
    return true;
}

// Reads what has arrived, asking only for that much so that a trickling server cannot hold
// a read open until a whole chunk is full. False when the read failed; `*read` is 0 at the
// end of the reply.
bool ReadArrived(HINTERNET file, char* chunk, DWORD size, DWORD* read)
{
    *read = 0;
    DWORD available = 0;
    if (!late::InternetQueryDataAvailable(file, &available, 0, 0)) return false;
    if (available == 0) return true;
    return late::InternetReadFile(file, chunk, available < size ? available : size, read) != FALSE;
}

// Stops at the end of the reply, at the size limit, or as soon as the sentence has arrived,
// even while the server keeps the connection open.
void ReadBody(SentenceDownload& download, HINTERNET file)
{
    download.StartReading();
    char chunk[4096];
    for (;;) {
        DWORD read = 0;
        if (!ReadArrived(file, chunk, sizeof chunk, &read)) {
            const DWORD error = ::GetLastError();
            // A reply cut off after something arrived is judged by what arrived.
            if (download.Body().empty()) return download.Settle(Outcome::SystemError, error);
            break;
        }
        if (read == 0 || !download.Append(chunk, read)) break;
        if (SentenceArrived(ReplyText(download.Body()))) break;
    }
    download.Settle(Outcome::Reply);
}

}  // namespace

void RunDownload(SentenceDownload& download, std::string url)
{
    HINTERNET session =
        late::InternetOpenA(kProgramName, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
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
