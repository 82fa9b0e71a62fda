// The drawing of the credits control: the client area and the scrolling strip
// it draws into, one scroll step of the canvas, its composition over the tiled
// background, pictures, fills and the lines standing still.
#include <algorithm>
#include <cstdlib>

#include "core/display_scale.h"
#include "core/shading.h"
#include "credits/CreditScroller.h"

namespace {

const COLORREF kSeeThroughKey = RGB(192, 192, 192);
const int kBodyStyle = 3;
const int kHeadingWeight = 700;
const int kBodyWeight = 100;
const BYTE kPitchAndFamily = 6;
const UINT kTextFormat = DT_CENTER | DT_SINGLELINE | DT_NOPREFIX;

int WidthOf(const RECT& rect) { return rect.right - rect.left; }
int HeightOf(const RECT& rect) { return rect.bottom - rect.top; }

// A name, or "#" and the decimal id: the resource functions take both.
HBITMAP LoadPicture(const std::string& name)
{
    return ::LoadBitmapA(::GetModuleHandleA(nullptr), name.c_str());
}

SIZE BitmapSize(HBITMAP bitmap)
{
    BITMAP header{};
    ::GetObjectA(bitmap, sizeof header, &header);
    return {header.bmWidth, header.bmHeight};
}

void FillSolid(HDC dc, const RECT& area, COLORREF colour)
{
    const COLORREF previous = ::SetBkColor(dc, colour);
    ::ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &area, nullptr, 0, nullptr);
    ::SetBkColor(dc, previous);
}

// Lays `source` over `base` at (x, y): where the source has the key colour
// the base stays, everywhere else the source replaces it. The source's key
// pixels are turned black on the way.
void OverlayKeyed(HDC base, int x, int y, HDC source, int width, int height, COLORREF key)
{
    Bitmap mask(::CreateBitmap(width, height, 1, 1, nullptr));
    CMemDC maskDC(source);
    maskDC.Select(mask.Get());
    // Colour to monochrome: pixels of the background colour become 1.
    const COLORREF sourceBack = ::SetBkColor(source, key);
    ::BitBlt(maskDC.Get(), 0, 0, width, height, source, 0, 0, SRCCOPY);

    // Monochrome to colour: 1 becomes the background colour, 0 the text colour.
    ::SetBkColor(source, RGB(0, 0, 0));
    const COLORREF sourceText = ::SetTextColor(source, RGB(255, 255, 255));
    ::BitBlt(source, 0, 0, width, height, maskDC.Get(), 0, 0, SRCAND);
    ::SetBkColor(source, sourceBack);
    ::SetTextColor(source, sourceText);

    const COLORREF baseBack = ::SetBkColor(base, RGB(255, 255, 255));
    const COLORREF baseText = ::SetTextColor(base, RGB(0, 0, 0));
    ::BitBlt(base, x, y, width, height, maskDC.Get(), 0, 0, SRCAND);
    ::SetBkColor(base, baseBack);
    ::SetTextColor(base, baseText);
    ::BitBlt(base, x, y, width, height, source, 0, 0, SRCPAINT);
}

}  // namespace

RECT CCreditScroller::ClientRect() const
{
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    return client;
}

// The centred band as wide as the widest line measured so far: only it
// scrolls and only it is laid over the background.
RECT CCreditScroller::StripOf(const RECT& client) const
{
    RECT strip = client;
    strip.left = (client.right - client.left - m_nMaxWidth) / 2;
    strip.right = strip.left + m_nMaxWidth;
    return strip;
}

void CCreditScroller::AdvanceCanvas(HDC dc, const RECT& client, RECT& strip, BOOL measure)
{
    Font font;  // outlives its selection below
    CMemDC canvas(dc);
    CMemDC picture(dc);
    const bool fresh = !m_bmpCanvas;
    if (fresh) m_bmpCanvas.Reset(::CreateCompatibleBitmap(dc, WidthOf(client), HeightOf(client)));
    canvas.Select(m_bmpCanvas.Get());
    if (fresh) FillCanvas(canvas.Get(), client, client);

    const RECT uncovered = ScrollCanvas(canvas.Get(), client, strip);
    m_nEntered += std::abs(m_nStep);
    std::string shown;
    if (!m_strLine.empty()) shown = StyleEnteringLine(canvas, picture, strip, font);
    FillCanvas(canvas.Get(), client, uncovered);
    ::SetBkMode(canvas.Get(), TRANSPARENT);
    if (m_bPictureLine)
        DrawEnteringPicture(canvas.Get(), picture, client, strip, measure);
    else
        DrawEnteringText(canvas.Get(), shown, client, strip, measure);
    picture.RestoreSelections();
    canvas.RestoreSelections();
}

// Scrolls the strip of the canvas; returns the rectangle left to refill.
RECT CCreditScroller::ScrollCanvas(HDC canvas, const RECT& client, const RECT& strip) const
{
    RECT uncovered = client;
    if (WidthOf(strip) > 0) {
        ::ScrollDC(canvas, 0, m_nStep, &client, &strip, nullptr, &uncovered);
        return uncovered;
    }
    // Nothing has been measured yet, so nothing moves: only the bottom row
    // is refilled.
    uncovered.top = client.bottom - std::abs(m_nStep);
    return uncovered;
}

// Applies the entering line's style to the contexts; returns the text to
// draw, empty for a picture.
std::string CCreditScroller::StyleEnteringLine(CMemDC& canvas, CMemDC& picture, const RECT& strip,
                                               Font& font)
{
    const LineFormat format = ClassifyLine(m_strLine, m_chMarkers);
    int styleIndex = format.styleIndex;
    if (format.style == LineStyle::Picture) {
        if (m_bPictureLine || StartPicture(format.shown, strip)) {
            picture.Select(m_bmpPicture.Get());
            return std::string();
        }
        // A picture that does not load reads as a body line of its name and
        // keeps the pace of the text around it.
        styleIndex = kBodyStyle;
    }
    font = ApplyTextStyle(canvas.Get(), styleIndex);
    canvas.Select(font.Get());
    return format.shown;
}

bool CCreditScroller::StartPicture(const std::string& name, const RECT& strip)
{
    m_bmpPicture.Reset(LoadPicture(name));
    if (!m_bmpPicture) return false;
    m_sizePicture = BitmapSize(m_bmpPicture.Get());
    m_ptPicture = {strip.right - WidthOf(strip) / 2 - m_sizePicture.cx / 2, strip.bottom};
    m_bPictureLine = TRUE;
    return true;
}

void CCreditScroller::DrawEnteringPicture(HDC canvas, CMemDC& picture, const RECT& client,
                                          RECT& strip, BOOL measure)
{
    if (measure && m_sizePicture.cx > m_nMaxWidth) WidenStrip(m_sizePicture.cx, client, strip);
    // Top rows first: the picture slides in from the bottom.
    const RECT target = {m_ptPicture.x, m_ptPicture.y - m_nEntered,
                         m_ptPicture.x + m_sizePicture.cx, m_ptPicture.y};
    BlitLinePicture(canvas, picture.Get(), target);
    if (m_nEntered < m_sizePicture.cy) return;
    picture.RestoreSelections();
    m_bmpPicture.Reset();
    m_bPictureLine = FALSE;
    m_nEntered = 0;
    m_strLine.clear();
    m_pacer.PictureEntered();
}

void CCreditScroller::DrawEnteringText(HDC canvas, const std::string& shown, const RECT& client,
                                       RECT& strip, BOOL measure)
{
    if (shown.empty()) return;
    const int length = static_cast<int>(shown.size());
    if (measure) {
        SIZE size{};
        ::GetTextExtentPoint32A(canvas, shown.c_str(), length, &size);
        if (size.cx > m_nMaxWidth) WidenStrip(size.cx, client, strip);
    }
    // The rectangle grows by a row per tick while the canvas moves up by
    // one, so each tick adds the line's next pixel row at the bottom.
    RECT target = {strip.left, strip.bottom - m_nEntered, strip.right, strip.bottom};
    ::DrawTextA(canvas, shown.c_str(), length, &target, kTextFormat);
}

void CCreditScroller::WidenStrip(int width, const RECT& client, RECT& strip)
{
    m_nMaxWidth = std::min(width, WidthOf(client));
    strip = StripOf(client);
}

// Creates the font of a text style and sets its colour; the caller selects
// the font and keeps it until the selection is undone.
Font CCreditScroller::ApplyTextStyle(HDC dc, int styleIndex)
{
    const int height = ScaleLength(m_nStyleHeights[styleIndex], m_nDpi);
    m_pacer.LineStyled(height);
    ::SetTextColor(dc, m_crColors[styleIndex + 1]);
    const int weight = styleIndex == kBodyStyle ? kBodyWeight : kHeadingWeight;
    return Font(::CreateFontA(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, ANSI_CHARSET,
                              OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY,
                              kPitchAndFamily, "Arial"));
}

void CCreditScroller::ComposeToScreen(HDC dc, const RECT& client, const RECT& strip)
{
    const int width = WidthOf(client);
    const int height = HeightOf(client);
    CMemDC canvas(dc);
    canvas.Select(m_bmpCanvas.Get());
    if (!m_bmpBackground) {
        ::BitBlt(dc, 0, 0, width, height, canvas.Get(), 0, 0, SRCCOPY);
        return;
    }
    const int stripWidth = WidthOf(strip);
    const int stripHeight = HeightOf(strip);
    const bool hasStrip = stripWidth > 0 && stripHeight > 0;
    CMemDC stripImage(dc, std::max(stripWidth, 1), std::max(stripHeight, 1));
    if (hasStrip)
        ::BitBlt(stripImage.Get(), 0, 0, stripWidth, stripHeight, canvas.Get(), strip.left,
                 strip.top, SRCCOPY);

    CMemDC image(dc, width, height);
    const bool usePalette = m_palBackground && (::GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE);
    HPALETTE screenPalette = nullptr;
    HPALETTE imagePalette = nullptr;
    if (usePalette) {
        screenPalette = ::SelectPalette(dc, m_palBackground.Get(), FALSE);
        ::RealizePalette(dc);
        imagePalette = ::SelectPalette(image.Get(), m_palBackground.Get(), FALSE);
    }
    TileBackground(image.Get(), client);
    if (hasStrip)
        OverlayKeyed(image.Get(), strip.left, strip.top, stripImage.Get(), stripWidth, stripHeight,
                     KeyColour());
    ::BitBlt(dc, 0, 0, width, height, image.Get(), 0, 0, SRCCOPY);
    if (usePalette) {
        ::SelectPalette(image.Get(), imagePalette, FALSE);
        ::SelectPalette(dc, screenPalette, FALSE);
    }
}

void CCreditScroller::TileBackground(HDC dc, const RECT& client) const
{
    if (m_nBackWidth <= 0 || m_nBackHeight <= 0) return;
    CMemDC tile(dc);
    tile.Select(m_bmpBackground.Get());
    for (int y = 0; y < client.bottom; y += m_nBackHeight)
        for (int x = 0; x < client.right; x += m_nBackWidth)
            ::BitBlt(dc, x, y, m_nBackWidth, m_nBackHeight, tile.Get(), 0, 0, SRCCOPY);
}

void CCreditScroller::BlitLinePicture(HDC canvas, HDC picture, const RECT& rect) const
{
    const int width = WidthOf(rect);
    const int height = HeightOf(rect);
    if (width <= 0 || height <= 0) return;
    if (!m_bSeeThrough || m_bmpBackground) {
        ::BitBlt(canvas, rect.left, rect.top, width, height, picture, 0, 0, SRCCOPY);
        return;
    }
    // Light grey in the picture keeps what the canvas has there. Both images
    // are copies: the picture is drawn again on the next tick.
    CMemDC pictureCopy(canvas, width, height);
    ::BitBlt(pictureCopy.Get(), 0, 0, width, height, picture, 0, 0, SRCCOPY);
    CMemDC base(canvas, width, height);
    ::BitBlt(base.Get(), 0, 0, width, height, canvas, rect.left, rect.top, SRCCOPY);
    OverlayKeyed(base.Get(), 0, 0, pictureCopy.Get(), width, height, kSeeThroughKey);
    ::BitBlt(canvas, rect.left, rect.top, width, height, base.Get(), 0, 0, SRCCOPY);
}

COLORREF CCreditScroller::FillColour() const
{
    return m_bSeeThrough && m_bmpBackground ? kSeeThroughKey : m_crColors[0];
}

// The colour of the canvas that lets the background through.
COLORREF CCreditScroller::KeyColour() const
{
    return m_bSeeThrough ? kSeeThroughKey : m_crColors[0];
}

void CCreditScroller::FillCanvas(HDC dc, const RECT& client, const RECT& area) const
{
    if (m_nShading != 0 && !m_bmpBackground)
        FillShading(dc, client, area, m_crColors[0]);
    else
        FillSolid(dc, area, FillColour());
}

void CCreditScroller::FillShading(HDC dc, const RECT& reference, const RECT& fill,
                                  COLORREF colour) const
{
    const COLORREF previous = ::GetBkColor(dc);
    const std::vector<ShadeBand> bands =
        ShadingBands(m_nShading, WidthOf(reference), fill.left - reference.left,
                     fill.right - reference.left, colour);
    for (const ShadeBand& band : bands) {
        const RECT area = {reference.left + band.left, fill.top, reference.left + band.right,
                           fill.bottom + 1};
        ::SetBkColor(dc, band.colour);
        ::ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &area, nullptr, 0, nullptr);
    }
    ::SetBkColor(dc, previous);
}

void CCreditScroller::DrawAllLines(HDC dc)
{
    const RECT client = ClientRect();
    m_bmpCanvas.Reset(::CreateCompatibleBitmap(dc, WidthOf(client), HeightOf(client)));
    CMemDC canvas(dc);
    canvas.Select(m_bmpCanvas.Get());
    FillCanvas(canvas.Get(), client, client);
    ::SetBkMode(canvas.Get(), TRANSPARENT);
    int y = 0;
    for (const std::string& line : m_lstLines) {
        if (y > HeightOf(client)) break;
        y += DrawStaticLine(canvas.Get(), line, client, y);
    }
}

// Draws one line with its top at y; returns the height it takes.
int CCreditScroller::DrawStaticLine(HDC canvas, const std::string& line, const RECT& client, int y)
{
    const LineFormat format = ClassifyLine(line, m_chMarkers);
    int styleIndex = format.styleIndex;
    if (format.style == LineStyle::Picture) {
        Bitmap picture(LoadPicture(format.shown));
        if (picture) return DrawStaticPicture(canvas, picture.Get(), client, y);
        styleIndex = kBodyStyle;  // as while scrolling
    }
    Font font;
    if (styleIndex >= 0) font = ApplyTextStyle(canvas, styleIndex);
    // An unstyled (empty) line keeps the context's font.
    SelectedObject useFont(canvas, font ? font.Get() : ::GetCurrentObject(canvas, OBJ_FONT));
    if (format.shown.empty()) {
        SIZE size{};
        ::GetTextExtentPoint32A(canvas, "W", 1, &size);
        return size.cy;
    }
    RECT target = {client.left, y, client.right, client.bottom};
    return ::DrawTextA(canvas, format.shown.c_str(), static_cast<int>(format.shown.size()), &target,
                       kTextFormat);
}

int CCreditScroller::DrawStaticPicture(HDC canvas, HBITMAP picture, const RECT& client, int y) const
{
    const SIZE size = BitmapSize(picture);
    CMemDC pictureDC(canvas);
    pictureDC.Select(picture);
    const int left = client.right - WidthOf(client) / 2 - size.cx / 2;
    BlitLinePicture(canvas, pictureDC.Get(), {left, y, left + size.cx, y + size.cy});
    return size.cy;
}
