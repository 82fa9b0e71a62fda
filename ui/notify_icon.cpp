#include "ui/notify_icon.h"

#include "ui/late_calls.h"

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
    late::Shell_NotifyIconA(NIM_ADD, &m_data);
    m_added = true;
}

void NotifyIcon::Remove()
{
    if (!m_added) return;
    late::Shell_NotifyIconA(NIM_DELETE, &m_data);
    m_added = false;
}
