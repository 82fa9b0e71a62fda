// Owns a WinINet handle. Closing a session also ends the calls still running on its
// connections, which is how a fetch that outlives its deadline is stopped.
#pragma once
#include <windows.h>
#include <wininet.h>

#include "ui/late_calls.h"

class InternetHandle {
public:
    explicit InternetHandle(HINTERNET handle = nullptr) : m_handle(handle) {}
    ~InternetHandle() { Reset(); }
    InternetHandle(const InternetHandle&) = delete;
    InternetHandle& operator=(const InternetHandle&) = delete;

    HINTERNET Get() const { return m_handle; }
    void Reset(HINTERNET handle = nullptr)
    {
        if (m_handle) late::InternetCloseHandle(m_handle);
        m_handle = handle;
    }

private:
    HINTERNET m_handle;
};
