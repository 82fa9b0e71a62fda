// The sentence of the day that the board shows as its motto: fetched once per start from the
// daily-sentence service, before the board shows. A failure is told in one message, in the
// system's words where it has them, and the motto reads the fallback text instead.
#pragma once
#include <windows.h>

#include <string>

class DailySentence {
public:
    // Fetches the sentence; a failure's message is owned by `owner` and waits for the teacher.
    void Fetch(HWND owner);
    // The motto body: the note, "\r\n\t", the content; the fallback text after a failure.
    const std::string& Body() const { return m_body; }

private:
    std::string m_body;
};
