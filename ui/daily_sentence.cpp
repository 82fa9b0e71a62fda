/*
 * Fetches a sentence in the background and tells a window when the outcome is ready. The
 * constructor starts a thread in Run, which starts a second one for the download, waits until it
 * settles or is due, and stores the judged result under a lock. The window gets `message` with
 * `tag` and can then call Result.
 */
#include "ui/daily_sentence.h"

#include <memory>
#include <thread>

#include "core/motto_reply.h"
#include "core/motto_retry.h"
#include "core/motto_text.h"
#include "ui/sentence_download.h"

namespace {

// The system's description of an internet or system error.
std::string SystemErrorText(DWORD error)
{
    char text[512] = {};
    DWORD length =
        ::FormatMessageA(FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_IGNORE_INSERTS,
                         ::GetModuleHandleA("wininet.dll"), error, 0, text, sizeof text, nullptr);
    // WinINet's own message table is tried first, then the system's, then a fixed text, so the
    // result is not empty.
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
        // A reply that arrives but holds no sentence still counts as a failure.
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
    case Outcome::Pending:
    case Outcome::SystemError:
        fetch.failure = SystemErrorText(result.error);
        fetch.networkAbsent = IsNetworkAbsence(result.error);
        break;
    }
    return fetch;
}

}  // namespace

SentenceFetch::SentenceFetch(const std::string& url, HWND window, UINT message, WPARAM tag)
    : m_download(std::make_shared<SentenceDownload>())
{
    m_thread = std::thread([this, url, window, message, tag] { Run(url, window, message, tag); });
}

SentenceFetch::~SentenceFetch()
{
    // Abandoning comes before the join, so that Run, on seeing it, posts no message.
    m_download->Abandon();
    m_thread.join();
}

MottoFetch SentenceFetch::Result()
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_result;
}

// The download runs on a thread of its own, which a call blocked inside WinINet may keep
// past the deadline; this one keeps the time and judges.
void SentenceFetch::Run(std::string url, HWND window, UINT message, WPARAM tag)
{
    // Both threads share ownership of the download, so a detached worker can go on using it after
    // this object is gone.
    std::shared_ptr<SentenceDownload> download = m_download;
    std::thread worker([download, url] {
        RunDownload(*download, url);
        download->EndThread();
    });
    download->WaitUntilSettledOrDue();
    download->Cancel();
    if (download->WaitForThreadEnd())
        worker.join();
    else
        worker.detach();
    {
        // The result is stored before the message is posted, so the window's handler finds it in
        // place.
        std::lock_guard<std::mutex> hold(m_lock);
        m_result = Judged(download->Result());
    }
    if (!download->Abandoned()) ::PostMessageA(window, message, tag, 0);
}
