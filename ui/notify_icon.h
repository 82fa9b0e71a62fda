// An icon in the notification area, on a hidden window of its own that takes the shell's
// callbacks and passes each click on as it comes. The icon stays there: it is added
// again when the shell restarts (the shell then broadcasts "TaskbarCreated", which reaches
// top-level windows only, hidden ones included), and an add the shell refused (a board started
// at logon before the notification area exists) is tried again on a timer. Removed when this
// goes if nobody removed it before.
#pragma once
#include <windows.h>
#include <shellapi.h>

#include <functional>
#include <utility>

// The class of the icon's window, by which a test finds it.
inline constexpr const char kNotifyIconWindowClass[] = "Taviro.NotifyIcon";

// Told what the teacher did on the icon, click by click: the icon's id as the shell gives it
// and the mouse message (WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, ...). What it returns is the
// callback's result.
using IconClickHandler = std::function<LRESULT(WPARAM id, LPARAM mouseMessage)>;

class NotifyIcon {
public:
    explicit NotifyIcon(IconClickHandler onClick) : m_onClick(std::move(onClick)) {}
    ~NotifyIcon();
    NotifyIcon(const NotifyIcon&) = delete;
    NotifyIcon& operator=(const NotifyIcon&) = delete;

    // Shows the icon, its callbacks coming as `callbackMessage`. A board without its icon still
    // runs: an add the shell refuses is only tried again.
    void Add(UINT id, UINT callbackMessage, HICON icon, const char* tip);
    void Remove();

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // True when the message was the icon's; `*result` is then its result.
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    bool CreateOwnWindow();
    bool AddNow();
    void RetryLater();

    IconClickHandler m_onClick;
    HWND m_window = nullptr;
    UINT m_taskbarCreated = 0;
    NOTIFYICONDATAA m_data{};
    bool m_wanted = false;
    bool m_added = false;
    int m_retries = 0;
};
