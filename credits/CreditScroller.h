// A static control that scrolls credit lines upwards, one pixel per timer
// tick at 100 % (at larger display scales the lines are taller and move as
// many more pixels, so as many lines pass each second), in an endless loop. A line's last byte can
// make it a heading or a picture (a bitmap resource); the lines go over a solid colour, a
// horizontal shading or a tiled background bitmap. Stopped, it shows the lines from the top. Every
// screen update is one copy from an off-screen canvas that lives between ticks, so a tick costs the
// same however many lines there are.
#pragma once
#include <windows.h>

#include <list>
#include <string>

#include "core/credit_lines.h"
#include "ui/gdi.h"
#include "ui/subclassed_window.h"

class CCreditScroller : public SubclassedWindow {
public:
    CCreditScroller();
    ~CCreditScroller() override;

    // Replaces the lines: the text is split at every separator byte, the
    // piece after the last separator included even when empty.
    void SetCreditText(const char* text, char separator);
    // The same with the text of a string resource; nothing happens if it
    // does not load.
    void SetCreditText(UINT stringId, char separator);

    // FALSE when there are no lines.
    BOOL StartScroll();
    void StopScroll();

    // Index 0 slow, 1 normal, 2 fast; a delay of 0 keeps that speed's delay.
    // Takes effect at the next StartScroll.
    void SelectSpeed(int index, int delayMs);
    // 0 background, 1 large, 2 medium and 3 small heading, 4 body text.
    void SetColourSlot(int index, COLORREF colour);
    // 0 large, 1 medium, 2 small heading, 3 body; a positive pixel height.
    void SetStyleHeight(int index, int height);
    // 0 large, 1 medium, 2 small heading, 3 picture line.
    void SetMarker(int index, char marker);
    // 0 none, 1 colour to black, 2 colour to white, 3 black to colour,
    // 4 white to colour; used only without a background bitmap.
    void SetShading(UINT mode);
    // With a background bitmap, light grey lets the background through.
    void SetSeeThrough(BOOL seeThrough);

    // Tiles a bitmap resource behind the lines; FALSE if it does not load,
    // and the previous background is gone either way.
    BOOL LoadBackground(UINT bitmapId);
    BOOL LoadBackground(const char* bitmapName);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    using LineList = std::list<std::string>;

    // Message handlers
    void OnPaint();
    BOOL OnEraseBkgnd() { return TRUE; }
    LRESULT OnTimer(WPARAM timerId, LPARAM lParam);
    LRESULT OnDestroy(WPARAM wParam, LPARAM lParam);

    // Scrolling
    void FetchNextLine(BOOL& measure);
    RECT ClientRect() const;
    RECT StripOf(const RECT& client) const;
    void AdvanceCanvas(HDC dc, const RECT& client, RECT& strip, BOOL measure);
    RECT ScrollCanvas(HDC canvas, const RECT& client, const RECT& strip) const;
    std::string StyleEnteringLine(CMemDC& canvas, CMemDC& picture, const RECT& strip, Font& font);
    bool StartPicture(const std::string& name, const RECT& strip);
    void DrawEnteringPicture(HDC canvas, CMemDC& picture, const RECT& client, RECT& strip,
                             BOOL measure);
    void DrawEnteringText(HDC canvas, const std::string& shown, const RECT& client, RECT& strip,
                          BOOL measure);
    void WidenStrip(int width, const RECT& client, RECT& strip);

    // Drawing
    Font ApplyTextStyle(HDC dc, int styleIndex);
    void ComposeToScreen(HDC dc, const RECT& client, const RECT& strip);
    void TileBackground(HDC dc, const RECT& client) const;
    void BlitLinePicture(HDC canvas, HDC picture, const RECT& rect) const;
    void FillCanvas(HDC dc, const RECT& client, const RECT& area) const;
    void FillShading(HDC dc, const RECT& reference, const RECT& fill, COLORREF colour) const;
    COLORREF FillColour() const;
    COLORREF KeyColour() const;
    void DrawAllLines(HDC dc);
    int DrawStaticLine(HDC canvas, const std::string& line, const RECT& client, int y);
    int DrawStaticPicture(HDC canvas, HBITMAP picture, const RECT& client, int y) const;

    COLORREF m_crColors[5];
    int m_nStyleHeights[4];
    char m_chMarkers[4];
    int m_nSpeeds[3];
    int m_nSpeedIndex = 1;
    LineList m_lstLines;
    std::string m_strLine;               // the line now entering the view
    CreditPacer m_pacer;                 // the tick count and the height that pace the fetching
    LineList::const_iterator m_posNext;  // end() when there is none
    int m_nEntered = 0;                  // pixels of the entering line already shown
    int m_nStep = -1;                    // vertical scroll per tick; negative is upwards
    Bitmap m_bmpPicture;
    Bitmap m_bmpCanvas;
    SIZE m_sizePicture{};
    POINT m_ptPicture{};  // left edge and bottom line of the entering picture
    BOOL m_bPictureLine = FALSE;
    Palette m_palBackground;
    Bitmap m_bmpBackground;
    int m_nBackWidth = 0;
    int m_nBackHeight = 0;
    BOOL m_bFirstPass = TRUE;  // lines are measured until every one has been fetched
    UINT m_nShading = 0;
    BOOL m_bSeeThrough = FALSE;
    int m_nMaxWidth = 0;      // widest measured line, at most the client width
    UINT_PTR m_nTimerId = 0;  // 0 while not scrolling
    int m_nDpi = 96;          // of the window when scrolling started
    int m_nScrollCarry = 0;   // ticks times the DPI not yet scrolled, in 1/96 pixels
};
