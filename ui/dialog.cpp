/*
 * Runs a modal dialog on a modeless window with a message loop of its own. DoModal creates the
 * window with `this` as the creation parameter; DialogProc ties the two together at WM_INITDIALOG
 * and from then on sends each message through Dispatch to the virtual handlers. EndDialog only
 * stores the result and sets a flag; the loop sees it and ends, and DoModal then enables the owner
 * and destroys the window. m_hWnd is set from WM_INITDIALOG to WM_NCDESTROY, so handlers can use
 * it in that span.
 */
#include "ui/dialog.h"

#include "ui/control_text.h"
#include "ui/data_exchange.h"
#include "ui/display_dpi.h"
#include "ui/main_window.h"
#include "ui/window_object.h"

namespace {

// A dialog procedure returns these results itself (a brush, an icon); every other result
// goes through DWLP_MSGRESULT.
bool ReturnsResultDirectly(UINT message)
{
    // WM_CTLCOLORMSGBOX to WM_CTLCOLORSTATIC are seven consecutive numbers, 0x0132 to 0x0138.
    return (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) ||
           message == WM_QUERYDRAGICON || message == WM_COMPAREITEM || message == WM_VKEYTOITEM ||
           message == WM_CHARTOITEM;
}

}  // namespace

DialogBase::DialogBase(int templateId) : m_templateId(templateId) {}

DialogBase::~DialogBase()
{
    // Derived parts are gone by now, so the messages of this destruction reach the base handlers
    // only.
    if (m_hWnd) ::DestroyWindow(m_hWnd);
}

HWND DialogBase::PickOwner(HWND owner) const
{
    if (owner) return owner;
    HWND main = MainWindow();
    if (main && ::IsWindow(main)) return ::GetLastActivePopup(main);
    return ::GetActiveWindow();
}

INT_PTR DialogBase::DoModal(HWND owner)
{
    owner = PickOwner(owner);
    // An owner that was already disabled, say by an outer dialog, is not enabled on the way out.
    const bool ownerWasEnabled = owner && ::IsWindowEnabled(owner);
    if (ownerWasEnabled) ::EnableWindow(owner, FALSE);

    // Reset before creation, for OnInitDialog may already call EndDialog. The -1 stays when no
    // window can be made.
    m_endModal = false;
    m_result = -1;
    HWND created = ::CreateDialogParamA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(m_templateId),
                                        owner, DialogProc, reinterpret_cast<LPARAM>(this));
    if (created) {
        if (!m_endModal && !::IsWindowVisible(created)) ::ShowWindow(created, SW_SHOWNORMAL);
        RunModalLoop();
    }
    // The owner must be enabled while the dialog still exists: a disabled window cannot be
    // activated, so destroying first could bring some other window to the front.
    if (ownerWasEnabled) ::EnableWindow(owner, TRUE);
    if (owner && m_hWnd && ::GetActiveWindow() == m_hWnd) ::SetActiveWindow(owner);
    if (m_hWnd) ::DestroyWindow(m_hWnd);
    m_hWnd = nullptr;
    return m_result;
}

void DialogBase::RunModalLoop()
{
    MSG msg;
    while (!m_endModal) {
        const BOOL got = ::GetMessageA(&msg, nullptr, 0, 0);
        if (got == 0) {
            // Let every enclosing loop see the quit as well.
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            m_result = -1;
            return;
        }
        if (got == -1) return;
        // PreTranslateMessage comes first because IsDialogMessageA would swallow keys such as Tab,
        // Enter and Esc.
        if (PreTranslateMessage(&msg)) continue;
        if (m_hWnd && ::IsDialogMessageA(m_hWnd, &msg)) continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

void DialogBase::EndDialog(INT_PTR result)
{
    m_result = result;
    m_endModal = true;
    ::PostMessageA(m_hWnd, WM_NULL, 0, 0);  // wake the loop
}

std::string DialogBase::GetDlgItemText(int id) const { return ItemText(m_hWnd, id); }

void DialogBase::SetDlgItemText(int id, const std::string& text) const
{
    ::SetDlgItemTextA(m_hWnd, id, text.c_str());
}

void DialogBase::EnableItem(int id, bool enable) const
{
    ::EnableWindow(GetDlgItem(id), enable ? TRUE : FALSE);
}

BOOL DialogBase::UpdateData(BOOL saveAndValidate)
{
    DataExchange exchange(m_hWnd, saveAndValidate != FALSE);
    DoDataExchange(exchange);
    return exchange.Failed() ? FALSE : TRUE;
}

BOOL DialogBase::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void DialogBase::OnOK()
{
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void DialogBase::OnCancel() { EndDialog(IDCANCEL); }

bool DialogBase::OnCommand(int id, int, HWND)
{
    if (id == IDOK) {
        OnOK();
        return true;
    }
    if (id == IDCANCEL) {
        OnCancel();
        return true;
    }
    return false;
}

DialogBase::MessageResult DialogBase::Dispatch(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        return OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam))
                   ? Handled()
                   : PassedOn();
    case WM_TIMER:
        OnTimer(wParam);
        return Handled();
    case WM_PAINT:
        return OnPaint() ? Handled() : PassedOn();
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSCROLLBAR: {
        // The subtraction gives the CTLCOLOR_ type: WM_CTLCOLORSTATIC is 0x0138, less 0x0132 makes
        // 6, CTLCOLOR_STATIC.
        HBRUSH brush = OnCtlColor(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam),
                                  message - WM_CTLCOLORMSGBOX);
        return brush ? Handled(reinterpret_cast<INT_PTR>(brush)) : PassedOn();
    }
    // The dialog manager still has its own clearing up to do.
    case WM_DESTROY:
        OnDestroy();
        return PassedOn();
    default:
        return OnMessage(message, wParam, lParam);
    }
}

INT_PTR CALLBACK DialogBase::DialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        auto* self = reinterpret_cast<DialogBase*>(lParam);
        BindWindowObject(hWnd, self);
        self->m_hWnd = hWnd;
        FitSystemFontDialogToItsFont(hWnd);
        return self->OnInitDialog();
    }
    auto* self = WindowObject<DialogBase>(hWnd);
    // Messages sent before WM_INITDIALOG, such as WM_SETFONT, find no object yet and get the
    // default treatment.
    if (!self) return FALSE;
    const MessageResult result = self->Dispatch(message, wParam, lParam);
    // The last message a window gets. With m_hWnd cleared, neither DoModal nor the destructor
    // destroys the window a second time.
    if (message == WM_NCDESTROY) {
        UnbindWindowObject(hWnd);
        self->m_hWnd = nullptr;
    }
    if (!result.handled) return FALSE;
    if (ReturnsResultDirectly(message)) return result.value;
    ::SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, result.value);
    return TRUE;
}
