// The sentence of the day from the daily-sentence service.
#include <windows.h>
#include <wininet.h>

#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "app/TaviroDlg.h"
#include "core/motto_text.h"

namespace {

const char kMottoUrl[] = "http://open.iciba.com/dsapi/";
// A slow or endless reply must not keep the board from appearing for long.
const DWORD kConnectTimeoutMs = 15000;
const DWORD kReceiveTimeoutMs = 15000;
const DWORD kWholeReplyMs = 20000;
const DWORD kFetchDeadlineMs = 30000;

// Schools behind a mirror, and the tests, name another address.
std::string MottoUrl()
{
    const char* url = std::getenv("TAVIRO_MOTTO_URL");
    return url && *url ? url : kMottoUrl;
}

class InternetHandle {
public:
    explicit InternetHandle(HINTERNET handle) : m_handle(handle) {}
    ~InternetHandle()
    {
        if (m_handle) ::InternetCloseHandle(m_handle);
    }
    InternetHandle(const InternetHandle&) = delete;
    InternetHandle& operator=(const InternetHandle&) = delete;
    HINTERNET Get() const { return m_handle; }

private:
    HINTERNET m_handle;
};

// The system's description of an internet or system error, shown the way the
// board has always reported a failed fetch.
void ReportError(HWND owner, DWORD error)
{
    char text[512] = {};
    DWORD length = ::FormatMessageA(FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_IGNORE_INSERTS,
                                    ::GetModuleHandleA("wininet.dll"), error, 0, text,
                                    sizeof text, nullptr);
    if (length == 0)
        length = ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                  nullptr, error, 0, text, sizeof text, nullptr);
    if (length == 0) lstrcpynA(text, "没有可用的错误信息。", sizeof text);
    ::MessageBoxA(owner, text, "Taviro", MB_OK | MB_ICONEXCLAMATION);
}

void SetTimeouts(HINTERNET session)
{
    ::InternetSetOptionA(session, INTERNET_OPTION_CONNECT_TIMEOUT,
                         const_cast<DWORD*>(&kConnectTimeoutMs), sizeof(DWORD));
    ::InternetSetOptionA(session, INTERNET_OPTION_RECEIVE_TIMEOUT,
                         const_cast<DWORD*>(&kReceiveTimeoutMs), sizeof(DWORD));
    ::InternetSetOptionA(session, INTERNET_OPTION_SEND_TIMEOUT,
                         const_cast<DWORD*>(&kReceiveTimeoutMs), sizeof(DWORD));
}

// Reads at most kMaxReplyBytes, for at most kWholeReplyMs. False on a read
// error before anything arrived.
bool ReadReply(HINTERNET file, std::string* body)
{
    const DWORD started = ::GetTickCount();
    char chunk[4096];
    while (body->size() < kMaxReplyBytes && ::GetTickCount() - started < kWholeReplyMs) {
        // Ask only for what has arrived, so a trickling server cannot hold a
        // read open until a whole chunk is full.
        DWORD available = 0;
        if (!::InternetQueryDataAvailable(file, &available, 0, 0)) return !body->empty();
        if (available == 0) break;
        DWORD read = 0;
        const DWORD wanted = available < sizeof chunk ? available : sizeof chunk;
        if (!::InternetReadFile(file, chunk, wanted, &read)) return !body->empty();
        if (read == 0) break;
        body->append(chunk, read);
    }
    if (body->size() > kMaxReplyBytes) body->resize(kMaxReplyBytes);
    return true;
}

// One GET of the reply body; the error code of what failed, or ERROR_SUCCESS.
DWORD Download(const std::string& url, std::string* body)
{
    InternetHandle session(::InternetOpenA("Taviro", INTERNET_OPEN_TYPE_PRECONFIG, nullptr,
                                           nullptr, 0));
    if (!session.Get()) return ::GetLastError();
    SetTimeouts(session.Get());
    // Every start wants today's sentence, never a cached one.
    const DWORD flags = INTERNET_FLAG_TRANSFER_ASCII | INTERNET_FLAG_RELOAD |
                        INTERNET_FLAG_NO_CACHE_WRITE;
    InternetHandle file(::InternetOpenUrlA(session.Get(), url.c_str(), nullptr, 0, flags, 1));
    if (!file.Get()) return ::GetLastError();
    if (!ReadReply(file.Get(), body)) return ::GetLastError();
    return ERROR_SUCCESS;
}

// What the download thread and the board share; whoever lets go last frees it.
struct DownloadJob {
    std::string url;
    std::string body;
    DWORD error = ERROR_INTERNET_TIMEOUT;
    HANDLE done = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    ~DownloadJob() { ::CloseHandle(done); }
};

// The download runs on a thread of its own so that a server that never
// answers cannot keep the board from appearing: after the deadline the board
// goes on with the fallback and the thread is left to end with the process.
DWORD DownloadWithDeadline(const std::string& url, std::string* body)
{
    auto job = std::make_shared<DownloadJob>();
    job->url = url;
    std::thread([job] {
        std::string reply;
        const DWORD error = Download(job->url, &reply);
        job->body = std::move(reply);
        job->error = error;
        ::SetEvent(job->done);
    }).detach();
    if (::WaitForSingleObject(job->done, kFetchDeadlineMs) != WAIT_OBJECT_0)
        return ERROR_INTERNET_TIMEOUT;
    *body = job->body;
    return job->error;
}

}  // namespace

std::string CTaviroDlg::ConvertCodePage(const std::string& text, UINT from, UINT to)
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

bool CTaviroDlg::GetUrlText(const std::string& url, std::string* text)
{
    *text = kMottoFallback;
    std::string body;
    const DWORD error = DownloadWithDeadline(url, &body);
    if (error != ERROR_SUCCESS) {
        ReportError(m_hWnd, error);
        return false;
    }
    text->clear();
    size_t start = 0;
    while (start < body.size()) {
        size_t end = body.find('\n', start);
        if (end == std::string::npos) end = body.size();
        std::string line = body.substr(start, end - start);
        while (!line.empty() && line.back() == '\r') line.pop_back();
        *text += ConvertCodePage(line, CP_UTF8, CP_ACP) + "\r\n";
        start = end + 1;
    }
    return true;
}

std::string CTaviroDlg::ExtractMottoText(const std::string& reply)
{
    return ::ExtractMottoText(reply);
}

std::string CTaviroDlg::FetchMottoBody()
{
    std::string reply;
    if (!GetUrlText(MottoUrl(), &reply)) return reply;
    return ExtractMottoText(reply);
}
