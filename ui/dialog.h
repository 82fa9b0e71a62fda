// A thin dialog base over Win32: one modal loop of our own (so that
// PreTranslateMessage sees every message, as the settings dialog's colour boxes
// need), a static dialog procedure that binds `this`, and virtual handlers.
#pragma once
#include <windows.h>

#include <string>

class DataExchange;

class DialogBase {
public:
    explicit DialogBase(int templateId);
    virtual ~DialogBase();
    DialogBase(const DialogBase&) = delete;
    DialogBase& operator=(const DialogBase&) = delete;

    // Runs the dialog until EndDialog; the owner is disabled meanwhile. With no
    // owner given, the last active popup of the main window (ui/main_window.h)
    // owns it.
    INT_PTR DoModal(HWND owner = nullptr);
    void EndDialog(INT_PTR result);
    HWND GetSafeHwnd() const { return m_hWnd; }
    HWND GetDlgItem(int id) const { return ::GetDlgItem(m_hWnd, id); }
    std::string GetDlgItemText(int id) const;
    void SetDlgItemText(int id, const std::string& text) const;
    void EnableItem(int id, bool enable) const;

    // Moves values between members and controls; FALSE when a field was refused
    // (its prompt has been shown and it has the focus).
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

protected:
    virtual BOOL OnInitDialog();
    virtual void DoDataExchange(DataExchange&) {}
    virtual BOOL PreTranslateMessage(MSG*) { return FALSE; }
    virtual void OnOK();
    virtual void OnCancel();
    // Command from a control or menu; return true when handled.
    virtual bool OnCommand(int id, int notifyCode, HWND control);
    virtual void OnTimer(UINT_PTR) {}
    virtual bool OnPaint() { return false; }
    // Colour request of a control (type is CTLCOLOR_*); nullptr leaves it to
    // the system. DefaultCtlColor gives the system's brush and colours first.
    virtual HBRUSH OnCtlColor(HDC, HWND, UINT) { return nullptr; }
    HBRUSH DefaultCtlColor(HDC dc, HWND control, UINT type) const
    {
        return reinterpret_cast<HBRUSH>(::DefWindowProcA(m_hWnd, WM_CTLCOLORMSGBOX + type,
                                                         reinterpret_cast<WPARAM>(dc),
                                                         reinterpret_cast<LPARAM>(control)));
    }
    virtual void OnDestroy() {}

    // What a handler made of a message: handled, with the value the dialog procedure gives back
    // for it, or passed on to the dialog manager's own processing (also after acting on it).
    struct MessageResult {
        bool handled;
        INT_PTR value;
    };
    static MessageResult Handled(INT_PTR value = 0) { return {true, value}; }
    static MessageResult PassedOn() { return {false, 0}; }
    // Any other message.
    virtual MessageResult OnMessage(UINT, WPARAM, LPARAM) { return PassedOn(); }

    HWND m_hWnd = nullptr;

private:
    static INT_PTR CALLBACK DialogProc(HWND, UINT, WPARAM, LPARAM);
    MessageResult Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    HWND PickOwner(HWND owner) const;
    void RunModalLoop();

    int m_templateId;
    bool m_endModal = false;
    INT_PTR m_result = IDCANCEL;
};
