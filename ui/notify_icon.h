// An icon in the notification area that stays there: added again when the shell restarts
// (it then broadcasts "TaskbarCreated"), and tried again for a while when the shell is not
// ready to take it (a board started at logon before the notification area exists). Removed
// when this goes if nobody removed it before.
#pragma once
#include <windows.h>
#include <shellapi.h>

class NotifyIcon {
public:
    // `retryTimer` is a timer id of the window that this icon may use.
    explicit NotifyIcon(UINT_PTR retryTimer);
    ~NotifyIcon() { Remove(); }
    NotifyIcon(const NotifyIcon&) = delete;
    NotifyIcon& operator=(const NotifyIcon&) = delete;

    // A board without its icon still runs: a failed add is only tried again.
    void Add(HWND window, UINT id, UINT callbackMessage, HICON icon, const char* tip);
    // Adds the icon again unless it was removed: the shell may have lost it.
    void Readd();
    void Remove();
    // The window's messages that are this icon's: the shell's restart and the retry timer.
    // True when it handled the message.
    bool OnMessage(UINT message, WPARAM wParam);

private:
    bool AddNow();
    void ScheduleRetry();

    UINT_PTR m_retryTimer;
    UINT m_taskbarCreated;
    NOTIFYICONDATAA m_data{};
    bool m_wanted = false;
    bool m_added = false;
    int m_retries = 0;
};
