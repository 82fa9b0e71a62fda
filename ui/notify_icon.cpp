#include "ui/notify_icon.h"

#include "ui/late_calls.h"
#include "ui/window_object.h"

namespace {

// A shell that starts after the board normally says so; these tries cover one that does not,
// for the first five minutes.
const UINT_PTR kRetryTimer = 1;
const UINT kRetryGapMs = 3000;
const int kMostRetries = 100;

}  // namespace

NotifyIcon::~NotifyIcon()
{
    Remove();
    if (m_window) ::DestroyWindow(m_window);
}

void NotifyIcon::Add(UINT id, UINT callbackMessage, HICON icon, const char* tip)
{
    if (!m_window && !CreateOwnWindow()) return;
    ZeroMemory(&m_data, sizeof m_data);
    // The oldest form of the data, with its 64-byte tip, which every shell takes.
    m_data.cbSize = NOTIFYICONDATAA_V1_SIZE;
    m_data.hWnd = m_window;
    m_data.uID = id;
    m_data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    m_data.uCallbackMessage = callbackMessage;
    m_data.hIcon = icon;
    lstrcpynA(m_data.szTip, tip, sizeof m_data.szTip);
    m_wanted = true;
    m_retries = 0;
    if (!AddNow()) RetryLater();
}

void NotifyIcon::Remove()
{
    if (m_window) ::KillTimer(m_window, kRetryTimer);
    m_wanted = false;
    if (!m_added) return;
    late::Shell_NotifyIconA(NIM_DELETE, &m_data);
    m_added = false;
}

// Hidden, and never shown: a top-level window, since a message-only one hears no broadcast.
bool NotifyIcon::CreateOwnWindow()
{
    const HINSTANCE instance = ::GetModuleHandleA(nullptr);
    WNDCLASSA windowClass{};
    if (!::GetClassInfoA(instance, kNotifyIconWindowClass, &windowClass)) {
        windowClass.lpfnWndProc = WindowProc;
        windowClass.hInstance = instance;
        windowClass.lpszClassName = kNotifyIconWindowClass;
        if (!::RegisterClassA(&windowClass)) return false;
    }
    m_taskbarCreated = ::RegisterWindowMessageA("TaskbarCreated");
    m_window = ::CreateWindowExA(WS_EX_TOOLWINDOW, kNotifyIconWindowClass, "", WS_POPUP, 0, 0, 0, 0,
                                 nullptr, nullptr, instance, this);
    return m_window != nullptr;
}

LRESULT CALLBACK NotifyIcon::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
        BindWindowObject(window, reinterpret_cast<const CREATESTRUCTA*>(lParam)->lpCreateParams);
    auto* self = WindowObject<NotifyIcon>(window);
    if (message == WM_NCDESTROY) UnbindWindowObject(window);
    LRESULT result = 0;
    if (self && self->m_window == window && self->OnMessage(message, wParam, lParam, &result))
        return result;
    return ::DefWindowProcA(window, message, wParam, lParam);
}

bool NotifyIcon::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (m_wanted && message == m_data.uCallbackMessage) {
        *result = m_onClick ? m_onClick(wParam, lParam) : 0;
        return true;
    }
    if (message == m_taskbarCreated && m_taskbarCreated != 0) {
        // The new shell has no icon of ours; the tries start over.
        if (m_wanted) {
            m_retries = 0;
            if (!AddNow()) RetryLater();
        }
        return true;
    }
    if (message == WM_TIMER && wParam == kRetryTimer) {
        ++m_retries;
        if (!m_wanted || AddNow())
            ::KillTimer(m_window, kRetryTimer);
        else
            RetryLater();
        return true;
    }
    return false;
}

// A shell that still holds the icon refuses a second add; a change puts it right then.
bool NotifyIcon::AddNow()
{
    m_added = late::Shell_NotifyIconA(NIM_ADD, &m_data) != FALSE ||
              late::Shell_NotifyIconA(NIM_MODIFY, &m_data) != FALSE;
    if (m_added) ::KillTimer(m_window, kRetryTimer);
    return m_added;
}

void NotifyIcon::RetryLater()
{
    if (m_retries >= kMostRetries) {
        ::KillTimer(m_window, kRetryTimer);
        return;
    }
    ::SetTimer(m_window, kRetryTimer, kRetryGapMs, nullptr);
}
