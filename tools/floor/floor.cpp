// The floor of the board's benchmark: the least a Win32 dialog with a
// one-second timer costs, to set the board's figures beside.
#include <windows.h>

static INT_PTR CALLBACK FloorProc(HWND window, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        ::SetTimer(window, 1, 1000, nullptr);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDCANCEL || LOWORD(wParam) == IDOK) ::EndDialog(window, 0);
        return TRUE;
    }
    return FALSE;
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    // A template in memory: a visible popup with one static control.
    struct {
        DLGTEMPLATE dialog;
        WORD menu, windowClass, title;
        DLGITEMTEMPLATE item;
        WORD itemClass[2];
        WCHAR itemText[8];
        WORD creationData;
    } memoryTemplate = {};
    memoryTemplate.dialog.style = WS_POPUP | WS_VISIBLE | WS_CAPTION;
    memoryTemplate.dialog.cdit = 1;
    memoryTemplate.dialog.cx = 200;
    memoryTemplate.dialog.cy = 100;
    memoryTemplate.item.style = WS_CHILD | WS_VISIBLE;
    memoryTemplate.item.x = 10;
    memoryTemplate.item.y = 10;
    memoryTemplate.item.cx = 100;
    memoryTemplate.item.cy = 20;
    memoryTemplate.item.id = 1000;
    memoryTemplate.itemClass[0] = 0xFFFF;
    memoryTemplate.itemClass[1] = 0x0082;  // static
    lstrcpyW(memoryTemplate.itemText, L"Floor");
    return static_cast<int>(::DialogBoxIndirectParamW(instance, &memoryTemplate.dialog, nullptr,
                                                      FloorProc, 0));
}
