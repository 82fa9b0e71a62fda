// The sentence of the day from the daily-sentence service: one GET in the background, so
// that a server that is slow, silent or never stops, or a network that is not there yet,
// cannot keep the board from appearing or ticking.
#pragma once
#include <windows.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>

class SentenceDownload;

struct MottoFetch {
    bool fetched = false;
    std::string body;     // when fetched: the note, "\r\n\t", the content (ANSI code page)
    std::string failure;  // otherwise: what went wrong, in words for the user
    // The try found no network (no connection, no name resolution, a time-out): a later
    // try may succeed. Every other failure is the service's answer.
    bool networkAbsent = false;
};

// One try, on threads of its own, that posts `message` with `tag` as its wParam to `window`
// once it is judged: at most 20 s of reading, at most 30 s in all. Redirects are followed a
// few times; an answer other than 200 or a reply without a sentence is a failure. A fetch
// that gives up, or that its owner lets go of, is cancelled, not left running: its
// connections are closed and it sends no further request.
class SentenceFetch {
public:
    SentenceFetch(const std::string& url, HWND window, UINT message, WPARAM tag);
    // Waits a moment at most for a fetch still running; nothing is posted after this.
    ~SentenceFetch();
    SentenceFetch(const SentenceFetch&) = delete;
    SentenceFetch& operator=(const SentenceFetch&) = delete;

    // The judged try, once its message was posted; `fetched` false with no failure before.
    MottoFetch Result();

private:
    void Run(std::string url, HWND window, UINT message, WPARAM tag);

    std::shared_ptr<SentenceDownload> m_download;
    std::mutex m_lock;
    MottoFetch m_result;
    std::thread m_thread;
};
