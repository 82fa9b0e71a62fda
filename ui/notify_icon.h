// An icon in the notification area, removed when this goes if nobody removed
// it before.
#pragma once
#include <windows.h>
#include <shellapi.h>

class NotifyIcon {
public:
    NotifyIcon() = default;
    ~NotifyIcon() { Remove(); }
    NotifyIcon(const NotifyIcon&) = delete;
    NotifyIcon& operator=(const NotifyIcon&) = delete;

    // The shell's answer is not examined: a board without its icon still runs.
    void Add(HWND window, UINT id, UINT callbackMessage, HICON icon, const char* tip);
    void Remove();

private:
    NOTIFYICONDATAA m_data{};
    bool m_added = false;
};
