/*
 * Runs the credits control: its lines, timer, background bitmap and window messages. While
 * scrolling, each timer tick is turned into pixel steps; the pacer decides at which step the next
 * line is fetched, the canvas moves on by one step, and the result goes to the screen once per
 * tick. While stopped, painting draws the lines from the top and keeps the finished image in the
 * same canvas bitmap, which is why starting and stopping both discard it. Lines must be set before
 * StartScroll, and the control needs its window by then.
 */
#include "credits/CreditScroller.h"

#include <cassert>
#include <vector>

#include "core/display_scale.h"
#include "resource.h"
#include "ui/display_dpi.h"

// Heights and markers share an index per style, while colours sit one higher because slot 0 is the
// background. m_posNext can take end() here because the list is declared, and so built, before it.
CCreditScroller::CCreditScroller()
    : m_crColors{RGB(0, 0, 0), RGB(255, 0, 0), RGB(255, 255, 0), RGB(0, 255, 255),
                 RGB(255, 255, 255)},
      m_nStyleHeights{21, 19, 17, 15},
      m_chMarkers{'\t', '\n', '\r', '^'},
      m_nSpeeds{70, 40, 10},
      m_posNext(m_lstLines.end())
{
}

CCreditScroller::~CCreditScroller() = default;

void CCreditScroller::SetCreditText(const char* text, char separator)
{
    const std::vector<std::string> lines = SplitCreditText(text, separator);
    m_lstLines.assign(lines.begin(), lines.end());
    // assign invalidates the old iterator, so the position must be taken anew.
    m_posNext = m_lstLines.begin();
    m_pacer.Restart();
    m_nEntered = 0;
}

void CCreditScroller::SetCreditText(UINT stringId, char separator)
{
    // LoadStringA cannot tell the length first: grow the buffer until the
    // whole string fits.
    HINSTANCE module = ::GetModuleHandleA(nullptr);
    // Tries 256, 1024, 4096 bytes and so on up to 1 MiB. A result of size - 1 may be a cut string,
    // so only a shorter one is accepted. If none is, the old lines stay.
    for (int size = 256; size <= 1 << 20; size *= 4) {
        std::vector<char> buffer(size, 0);
        const int length = ::LoadStringA(module, stringId, buffer.data(), size);
        if (length <= 0) return;
        if (length < size - 1) {
            SetCreditText(buffer.data(), separator);
            return;
        }
    }
}

BOOL CCreditScroller::StartScroll()
{
    if (m_lstLines.empty()) return FALSE;
    m_bmpCanvas.Reset();  // the first tick builds it again
    m_nDpi = WindowDpi(m_hWnd);
    m_nScrollCarry = 0;
    // The selected delay is read here only; a running timer keeps its interval until the next
    // start.
    m_nTimerId = ::SetTimer(m_hWnd, ID_CREDITS_TIMER, m_nSpeeds[m_nSpeedIndex], nullptr);
    m_posNext = m_lstLines.begin();
    m_pacer.Restart();
    m_nEntered = 0;
    return TRUE;
}

void CCreditScroller::StopScroll()
{
    ::KillTimer(m_hWnd, ID_CREDITS_TIMER);
    m_nTimerId = 0;
    m_bmpCanvas.Reset();  // the next paint draws the lines standing still
}

void CCreditScroller::SelectSpeed(int index, int delayMs)
{
    assert(index >= 0 && index < 3);
    if (delayMs != 0) m_nSpeeds[index] = delayMs;
    m_nSpeedIndex = index;
}

void CCreditScroller::SetColourSlot(int index, COLORREF colour)
{
    assert(index >= 0 && index < 5);
    m_crColors[index] = colour;
}

void CCreditScroller::SetStyleHeight(int index, int height)
{
    assert(index >= 0 && index < 4);
    m_nStyleHeights[index] = height;
}

void CCreditScroller::SetMarker(int index, char marker)
{
    assert(index >= 0 && index < 4);
    m_chMarkers[index] = marker;
}

void CCreditScroller::SetShading(UINT mode) { m_nShading = mode; }

void CCreditScroller::SetSeeThrough(BOOL seeThrough) { m_bSeeThrough = seeThrough; }

BOOL CCreditScroller::LoadBackground(UINT bitmapId)
{
    return LoadBackground(MAKEINTRESOURCEA(bitmapId));
}

// Loads the bitmap, then builds a palette for displays that need one: from the bitmap's own colour
// table up to 256 colours, otherwise the system's halftone palette.
BOOL CCreditScroller::LoadBackground(const char* bitmapName)
{
    m_bmpBackground.Reset();
    m_palBackground.Reset();
    // It must be a DIB section: GetObject fills the DIBSECTION and GetDIBColorTable finds a colour
    // table only for one.
    m_bmpBackground.Reset(static_cast<HBITMAP>(::LoadImageA(
        ::GetModuleHandleA(nullptr), bitmapName, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    if (!m_bmpBackground) return FALSE;

    DIBSECTION dib{};
    ::GetObjectA(m_bmpBackground.Get(), sizeof dib, &dib);
    m_nBackWidth = dib.dsBm.bmWidth;
    m_nBackHeight = dib.dsBm.bmHeight;

    const unsigned bits = dib.dsBmih.biBitCount;
    // biClrUsed 0 means a full table, 16 entries at 4 bits. Deeper bitmaps have none, and 257 just
    // sends them to the halftone branch.
    const unsigned long colours =
        dib.dsBmih.biClrUsed != 0 ? dib.dsBmih.biClrUsed : (bits <= 8 ? 1UL << bits : 257UL);
    WindowDC screen(nullptr);
    if (colours > 256) {
        m_palBackground.Reset(::CreateHalftonePalette(screen.Get()));
        return TRUE;
    }
    RGBQUAD table[256]{};
    CMemDC memory(screen.Get());
    // GetDIBColorTable reads the table of the bitmap selected into the context. It is deselected
    // afterwards, since a bitmap can be in only one context at a time.
    memory.Select(m_bmpBackground.Get());
    const UINT read = ::GetDIBColorTable(memory.Get(), 0, colours, table);
    memory.RestoreSelections();

    // LOGPALETTE already contains one entry, so this is room for one more than needed.
    std::vector<BYTE> storage(sizeof(LOGPALETTE) + colours * sizeof(PALETTEENTRY), 0);
    auto* palette = reinterpret_cast<LOGPALETTE*>(storage.data());
    palette->palVersion = 0x300;
    palette->palNumEntries = static_cast<WORD>(colours);
    for (UINT index = 0; index < colours; ++index) {
        // Entries the table did not supply become black.
        const RGBQUAD entry = index < read ? table[index] : RGBQUAD{};
        palette->palPalEntry[index] = {entry.rgbRed, entry.rgbGreen, entry.rgbBlue, 0};
    }
    m_palBackground.Reset(::CreatePalette(palette));
    return TRUE;
}

LRESULT CCreditScroller::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        // Not passed to Default, so the static control never paints its own content over the
        // credits.
        OnPaint();
        return 0;
    case WM_ERASEBKGND:
        return OnEraseBkgnd();
    case WM_TIMER:
        return OnTimer(wParam, lParam);
    case WM_DESTROY:
        return OnDestroy(wParam, lParam);
    default:
        return Default(message, wParam, lParam);
    }
}

LRESULT CCreditScroller::OnDestroy(WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = Default(WM_DESTROY, wParam, lParam);
    m_lstLines.clear();
    // clear() invalidates the iterator; at end(), FetchNextLine does nothing.
    m_posNext = m_lstLines.end();
    if (m_nTimerId != 0) {
        ::KillTimer(m_hWnd, ID_CREDITS_TIMER);
        m_nTimerId = 0;
    }
    return result;
}

LRESULT CCreditScroller::OnTimer(WPARAM timerId, LPARAM lParam)
{
    if (timerId == ID_CREDITS_TIMER) {
        // Whole pixels due at the display scale: 1 a tick at 100 %, 1 and 2
        // by turns at 150 %, 2 at 200 %; each pixel is one step of the pace.
        m_nScrollCarry += m_nDpi;
        // At 144 DPI the first tick yields 1 pixel and carries 48; the next has 192, yields 2 and
        // carries 0.
        const int pixels = m_nScrollCarry / kBaseDpi;
        m_nScrollCarry %= kBaseDpi;
        const RECT client = ClientRect();
        // AdvanceCanvas may widen the strip by reference, so later steps and the final composition
        // use the new width.
        RECT strip = StripOf(client);
        WindowDC dc(m_hWnd);
        for (int pixel = 0; pixel < pixels; ++pixel) {
            BOOL measure = FALSE;
            if (m_pacer.Tick(m_bPictureLine != FALSE)) FetchNextLine(measure);
            AdvanceCanvas(dc.Get(), client, strip, measure);
        }
        ComposeToScreen(dc.Get(), client, strip);
    }
    return Default(WM_TIMER, timerId, lParam);
}

void CCreditScroller::FetchNextLine(BOOL& measure)
{
    if (m_posNext == m_lstLines.end()) return;
    m_strLine = *m_posNext++;
    // Taken before the flag is cleared below, so the last line of the first pass is measured too.
    measure = m_bFirstPass;
    if (m_posNext == m_lstLines.end()) {
        m_bFirstPass = FALSE;
        m_posNext = m_lstLines.begin();
    }
    // Counts the new line's visible rows from zero; AdvanceCanvas adds each step.
    m_nEntered = 0;
}

void CCreditScroller::OnPaint()
{
    // Opened before the early return because a WM_PAINT has to validate the update region even
    // when the timer does the drawing.
    PaintDC paint(m_hWnd);
    if (m_nTimerId != 0) return;  // scrolling: the timer draws
    const RECT client = ClientRect();
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    if (!m_bmpCanvas) {
        CMemDC scratch(paint.Get(), width, height);
        DrawAllLines(scratch.Get());
        // The whole client area serves as the strip, because standing lines are centred over its
        // full width, measured or not.
        ComposeToScreen(scratch.Get(), client, client);
        // DrawAllLines left bare lines in the canvas bitmap. The composed image, background
        // included, replaces them, so later paints are a single copy.
        CMemDC canvas(paint.Get());
        canvas.Select(m_bmpCanvas.Get());
        ::BitBlt(canvas.Get(), 0, 0, width, height, scratch.Get(), 0, 0, SRCCOPY);
    }
    CMemDC canvas(paint.Get());
    canvas.Select(m_bmpCanvas.Get());
    ::BitBlt(paint.Get(), 0, 0, width, height, canvas.Get(), 0, 0, SRCCOPY);
}
