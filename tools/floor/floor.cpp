// The floor of the board's benchmark: the least a Win32 window that repaints
// one 78x34 bitmap (three digit cells) a second can cost. Built twice: alone,
// and linked with the system DLLs the board imports, so the board's figures
// can be set beside both.
#ifdef FLOOR_WITH_BOARD_DLLS
#include <winsock2.h>
#endif
#include <windows.h>
#ifdef FLOOR_WITH_BOARD_DLLS
#include <commdlg.h>
#include <shellapi.h>
#include <vfw.h>
#include <wininet.h>
#endif

namespace {

const int kWidth = 78;
const int kHeight = 34;
HBITMAP g_picture;

#ifdef FLOOR_WITH_BOARD_DLLS
// One function of each DLL, referenced so the linker imports the DLL and the
// loader maps it at start, as it does for the board. Never called.
void* const volatile g_boardDlls[] = {
    reinterpret_cast<void*>(&InternetOpenA),     reinterpret_cast<void*>(&mciSendStringA),
    reinterpret_cast<void*>(&MCIWndCreateA),     reinterpret_cast<void*>(&GetOpenFileNameA),
    reinterpret_cast<void*>(&Shell_NotifyIconA), reinterpret_cast<void*>(&WSAStartup)};
#endif

void Paint(HWND window)
{
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(window, &paint);
    HDC source = ::CreateCompatibleDC(dc);
    HGDIOBJ old = ::SelectObject(source, g_picture);
    ::BitBlt(dc, 0, 0, kWidth, kHeight, source, 0, 0, SRCCOPY);
    ::SelectObject(source, old);
    ::DeleteDC(source);
    ::EndPaint(window, &paint);
}

LRESULT CALLBACK FloorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TIMER:
        ::InvalidateRect(window, nullptr, FALSE);
        return 0;
    case WM_PAINT:
        Paint(window);
        return 0;
    case WM_DESTROY:
        ::PostQuitMessage(0);
        return 0;
    }
    return ::DefWindowProcA(window, message, wParam, lParam);
}

// A picture drawn once, as the board's strip is drawn once at build time.
HBITMAP DrawPicture()
{
    HDC screen = ::GetDC(nullptr);
    HBITMAP picture = ::CreateCompatibleBitmap(screen, kWidth, kHeight);
    HDC dc = ::CreateCompatibleDC(screen);
    HGDIOBJ old = ::SelectObject(dc, picture);
    RECT all = {0, 0, kWidth, kHeight};
    ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    RECT bar = {4, 15, kWidth - 4, 19};
    ::FillRect(dc, &bar, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    ::ReleaseDC(nullptr, screen);
    return picture;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = FloorProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = ::LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));
    windowClass.lpszClassName = "TaviroFloor";
    ::RegisterClassA(&windowClass);
    g_picture = DrawPicture();
    RECT frame = {0, 0, kWidth, kHeight};
    ::AdjustWindowRect(&frame, WS_POPUP, FALSE);
    HWND window = ::CreateWindowA("TaviroFloor", "Floor", WS_POPUP | WS_VISIBLE, 20, 20,
                                  frame.right - frame.left, frame.bottom - frame.top, nullptr,
                                  nullptr, instance, nullptr);
    if (!window) return 1;
    ::SetTimer(window, 1, 1000, nullptr);
    MSG msg;
    while (::GetMessageA(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    ::DeleteObject(g_picture);
    return 0;
}
