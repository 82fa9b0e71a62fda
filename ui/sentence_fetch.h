// The sentence of the day from the daily-sentence service: one GET, waited for, within bounds
// of its own, so that a server that is slow, silent or never stops cannot keep the board from
// appearing.
#pragma once

#include <string>

struct MottoFetch {
    bool fetched = false;
    std::string body;     // when fetched: the note, "\r\n\t", the content (ANSI code page)
    std::string failure;  // otherwise: what went wrong, in words for the user
};

// Fetches `url` and judges the answer, within the bounds of core/fetch_bounds.h. An answer
// other than 200, or a reply without a sentence, is a failure. The download runs on a thread
// of its own, which a call blocked inside the internet layer may keep past the deadline: a
// fetch that gives up closes its connections, sends no further request, and does not wait
// for it.
MottoFetch GetUrlText(const std::string& url);
