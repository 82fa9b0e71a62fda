/*
 * Puts an object in front of an existing control's window procedure. SubclassDlgItem binds the
 * object to the window and swaps the procedure; Procedure then looks the object up for each
 * message and calls WindowProc, which by default passes it on to the control. Detach undoes both
 * steps.
 */
#include "ui/subclassed_window.h"

#include "ui/window_object.h"

SubclassedWindow::~SubclassedWindow() { Detach(); }

BOOL SubclassedWindow::SubclassDlgItem(int id, HWND parent)
{
    HWND control = ::GetDlgItem(parent, id);
    if (!control || m_hWnd) return FALSE;
    m_hWnd = control;
    BindWindowObject(control, this);
    m_original = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Procedure)));
    return TRUE;
}

void SubclassedWindow::Detach()
{
    if (!m_hWnd) return;
    if (::IsWindow(m_hWnd)) {
        ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_original));
        UnbindWindowObject(m_hWnd);
    }
    m_hWnd = nullptr;
    m_original = nullptr;
}

LRESULT SubclassedWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return Default(message, wParam, lParam);
}

LRESULT SubclassedWindow::Default(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::CallWindowProcA(m_original, m_hWnd, message, wParam, lParam);
}

LRESULT CALLBACK SubclassedWindow::Procedure(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = WindowObject<SubclassedWindow>(hWnd);
    if (!self) return ::DefWindowProcA(hWnd, message, wParam, lParam);
    // A window's last message: the original procedure is copied first because Detach clears it,
    // and self is not touched after OnWindowGone, so an override may delete the object there.
    if (message == WM_NCDESTROY) {
        WNDPROC original = self->m_original;
        self->Detach();
        self->OnWindowGone();
        return ::CallWindowProcA(original, hWnd, message, wParam, lParam);
    }
    return self->WindowProc(message, wParam, lParam);
}
