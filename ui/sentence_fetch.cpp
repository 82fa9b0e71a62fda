/*
 * Runs the download on a worker thread, waits for it within time bounds, then turns the shared
 * result into a sentence or a failure text. The order matters: wait, cancel, wait for the thread's
 * end, then read the result, which the cancel has frozen.
 */
#include "ui/sentence_fetch.h"

#include <windows.h>

#include <memory>
#include <thread>

#include "core/motto_reply.h"
#include "core/motto_text.h"
#include "ui/sentence_download.h"
#include "ui/sentence_request.h"

namespace {

// The system's description of an internet or system error.
std::string SystemErrorText(DWORD error)
{
    char text[512] = {};
    // Internet errors have their texts in wininet.dll; the system's table is asked only when that
    // gives none.
    DWORD length =
        ::FormatMessageA(FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_IGNORE_INSERTS,
                         ::GetModuleHandleA("wininet.dll"), error, 0, text, sizeof text, nullptr);
    if (length == 0)
        length = ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                  nullptr, error, 0, text, sizeof text, nullptr);
    if (length == 0) lstrcpynA(text, "没有可用的错误信息。", sizeof text);
    return text;
}

MottoFetch Judged(const DownloadResult& result)
{
    MottoFetch fetch;
    switch (result.outcome) {
    case Outcome::Reply: {
        const std::string reply = ReplyText(result.body);
        fetch.fetched = HoldsSentence(reply);
        if (fetch.fetched)
            fetch.body = ExtractMottoText(reply);
        else
            fetch.failure = kNoSentenceText;
        break;
    }
    case Outcome::FailedStatus:
        fetch.failure = FailedStatusText(result.status);
        break;
    case Outcome::TooManyRedirects:
        fetch.failure = kTooManyRedirectsText;
        break;
    // Cancel replaces Pending before the result is read; a fetch that ran out of time before
    // reading began comes here with ERROR_INTERNET_TIMEOUT.
    case Outcome::Pending:
    case Outcome::SystemError:
        fetch.failure = SystemErrorText(result.error);
        break;
    }
    return fetch;
}

}  // namespace

MottoFetch GetUrlText(const std::string& url)
{
    // Shared with the download thread, which may outlive this call.
    auto download = std::make_shared<SentenceDownload>();
    // Captured by copy, so that both outlast this call if the thread is detached.
    std::thread worker([download, url] {
        RunDownload(*download, url);
        download->EndThread();
    });
    download->WaitUntilSettledOrDue();
    download->Cancel();
    // One of the two must happen: destroying a joinable std::thread terminates the process.
    if (download->WaitForThreadEnd())
        worker.join();
    else
        worker.detach();
    return Judged(download->Result());
}
