// The floor of the board's benchmark: the least a Win32 window that repaints
// one bitmap of three digit cells a second can cost. Built three ways:
// alone; linked with the system DLLs the board uses; and see-through, as the
// board is: a colour-keyed layered window of the board's size with a white,
// so see-through, title like the board's default, whose shape Wine works out
// again at every repaint.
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

#include "core/digit_cells.h"

namespace {

const int kWidth = 3 * kDigitCellWidth;
const int kHeight = kDigitCellHeight;
HBITMAP g_picture;

#ifdef FLOOR_SEE_THROUGH
// The board's size, chalkboard colour, default title and places at 96 dpi.
const int kWindowWidth = 624;
const int kWindowHeight = 412;
const COLORREF kKey = RGB(255, 255, 255);
const COLORREF kChalkboard = RGB(36, 66, 66);
const char kTitle[] = "中考Taviro";
const RECT kTitleRect = {10, 29, 610, 99};
const POINT kPictureAt = {115, 113};
HFONT g_titleFont;
#else
const int kWindowWidth = kWidth;
const int kWindowHeight = kHeight;
const POINT kPictureAt = {0, 0};
#endif

#ifdef FLOOR_WITH_BOARD_DLLS
// One function of each DLL, referenced so the linker imports the DLL and the
// loader maps it at start, as it does for the board. Never called.
void* const volatile g_boardDlls[] = {
    reinterpret_cast<void*>(&InternetOpenA),     reinterpret_cast<void*>(&mciSendStringA),
    reinterpret_cast<void*>(&MCIWndCreateA),     reinterpret_cast<void*>(&GetOpenFileNameA),
    reinterpret_cast<void*>(&Shell_NotifyIconA), reinterpret_cast<void*>(&WSAStartup)};
#endif

#ifdef FLOOR_SEE_THROUGH
void PaintBackground(HDC dc)
{
    RECT all = {0, 0, kWindowWidth, kWindowHeight};
    HBRUSH chalkboard = ::CreateSolidBrush(kChalkboard);
    ::FillRect(dc, &all, chalkboard);
    ::DeleteObject(chalkboard);
    HGDIOBJ oldFont = ::SelectObject(dc, g_titleFont);
    ::SetTextColor(dc, kKey);
    ::SetBkMode(dc, TRANSPARENT);
    RECT title = kTitleRect;
    ::DrawTextA(dc, kTitle, -1, &title, DT_CENTER | DT_SINGLELINE);
    ::SelectObject(dc, oldFont);
}
#endif

void Paint(HWND window)
{
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(window, &paint);
    HDC source = ::CreateCompatibleDC(dc);
    HGDIOBJ old = ::SelectObject(source, g_picture);
    ::BitBlt(dc, kPictureAt.x, kPictureAt.y, kWidth, kHeight, source, 0, 0, SRCCOPY);
    ::SelectObject(source, old);
    ::DeleteDC(source);
    ::EndPaint(window, &paint);
}

LRESULT CALLBACK FloorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TIMER: {
        // Only the picture, as the board repaints only its seconds board.
        RECT picture = {kPictureAt.x, kPictureAt.y, kPictureAt.x + kWidth, kPictureAt.y + kHeight};
        ::InvalidateRect(window, &picture, FALSE);
        return 0;
    }
#ifdef FLOOR_SEE_THROUGH
    case WM_ERASEBKGND:
        // Asked for when the window shows, not on a tick.
        PaintBackground(reinterpret_cast<HDC>(wParam));
        return 1;
#endif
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
    // A yellow segment, not white: in the see-through floor white would be a hole.
    RECT bar = {4, 15, kWidth - 4, 19};
    HBRUSH segment = ::CreateSolidBrush(RGB(255, 255, 0));
    ::FillRect(dc, &bar, segment);
    ::DeleteObject(segment);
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
    DWORD exStyle = 0;
#ifdef FLOOR_SEE_THROUGH
    exStyle = WS_EX_LAYERED | WS_EX_TOOLWINDOW;
    LOGFONTA font{};
    font.lfCharSet = DEFAULT_CHARSET;
    HDC screen = ::GetDC(nullptr);
    font.lfHeight = -::MulDiv(::GetDeviceCaps(screen, LOGPIXELSY), 400, 720);
    ::ReleaseDC(nullptr, screen);
    lstrcpynA(font.lfFaceName, "黑体", LF_FACESIZE);
    g_titleFont = ::CreateFontIndirectA(&font);
#endif
    HWND window = ::CreateWindowExA(exStyle, "TaviroFloor", "Floor", WS_POPUP, 20, 20, kWindowWidth,
                                    kWindowHeight, nullptr, nullptr, instance, nullptr);
    if (!window) return 1;
#ifdef FLOOR_SEE_THROUGH
    ::SetLayeredWindowAttributes(window, kKey, 255, LWA_COLORKEY);
#endif
    ::ShowWindow(window, SW_SHOW);
    ::SetTimer(window, 1, 1000, nullptr);
    MSG msg;
    while (::GetMessageA(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    ::DeleteObject(g_picture);
#ifdef FLOOR_SEE_THROUGH
    ::DeleteObject(g_titleFont);
#endif
    return 0;
}
