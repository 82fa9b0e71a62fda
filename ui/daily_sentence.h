// The sentence of the day from the daily-sentence service: one GET on a thread of its own, so
// that a server that is slow, silent or never stops cannot keep the board from appearing.
#pragma once
#include <string>

struct MottoFetch {
    bool fetched = false;
    std::string body;     // when fetched: the note, "\r\n\t", the content (ANSI code page)
    std::string failure;  // otherwise: what went wrong, in words for the user
};

// Waits until the sentence is there or the fetch has failed: at most 20 s of reading, at
// most 30 s in all. Redirects are followed a few times; an answer other than 200 or a reply
// without a sentence is a failure. A fetch that gives up is cancelled, not left running: its
// connections are closed and it sends no further request.
MottoFetch FetchMotto(const std::string& url);
