#include "ui/notify_icon.h"

#include "ui/late_calls.h"

namespace {

// A shell that starts after the board normally says so; these tries cover one that does not,
// for the first five minutes.
const UINT kRetryGapMs = 3000;
const int kMostRetries = 100;

}  // namespace

NotifyIcon::NotifyIcon(UINT_PTR retryTimer)
    : m_retryTimer(retryTimer), m_taskbarCreated(::RegisterWindowMessageA("TaskbarCreated"))
{
}

void NotifyIcon::Add(HWND window, UINT id, UINT callbackMessage, HICON icon, const char* tip)
{
    ZeroMemory(&m_data, sizeof m_data);
    // The oldest form of the data, with its 64-byte tip, which every shell takes.
    m_data.cbSize = NOTIFYICONDATAA_V1_SIZE;
    m_data.hWnd = window;
    m_data.uID = id;
    m_data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    m_data.uCallbackMessage = callbackMessage;
    m_data.hIcon = icon;
    lstrcpynA(m_data.szTip, tip, 64);
    m_wanted = true;
    m_retries = 0;
    if (!AddNow()) ScheduleRetry();
}

void NotifyIcon::Readd()
{
    if (!m_wanted) return;
    m_retries = 0;
    if (!AddNow()) ScheduleRetry();
}

// A shell that still holds the icon refuses a second add; a change puts it right then.
bool NotifyIcon::AddNow()
{
    m_added = late::Shell_NotifyIconA(NIM_ADD, &m_data) != FALSE ||
              late::Shell_NotifyIconA(NIM_MODIFY, &m_data) != FALSE;
    if (m_added) ::KillTimer(m_data.hWnd, m_retryTimer);
    return m_added;
}

void NotifyIcon::ScheduleRetry()
{
    if (m_retries >= kMostRetries) {
        ::KillTimer(m_data.hWnd, m_retryTimer);
        return;
    }
    ::SetTimer(m_data.hWnd, m_retryTimer, kRetryGapMs, nullptr);
}

void NotifyIcon::Remove()
{
    if (m_wanted && m_data.hWnd) ::KillTimer(m_data.hWnd, m_retryTimer);
    m_wanted = false;
    if (!m_added) return;
    late::Shell_NotifyIconA(NIM_DELETE, &m_data);
    m_added = false;
}

bool NotifyIcon::OnMessage(UINT message, WPARAM wParam)
{
    if (message == m_taskbarCreated && m_taskbarCreated != 0) {
        Readd();
        return true;
    }
    if (message != WM_TIMER || wParam != m_retryTimer) return false;
    ++m_retries;
    if (m_wanted && !AddNow()) ScheduleRetry();
    if (!m_wanted) ::KillTimer(m_data.hWnd, m_retryTimer);
    return true;
}
