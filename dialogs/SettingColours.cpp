// The three colour boxes of the settings dialog: each shows its held colour,
// and a press inside one opens the system colour dialog.
#include <windows.h>
#include <commdlg.h>

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "core/rgb_text.h"
#include "dialogs/Setting.h"
#include "resource.h"
#include "ui/late_calls.h"

namespace {

// The custom colours of the colour dialog, kept for the whole run so a
// colour mixed once can be picked again; empty slots show white.
struct CustomColourTable {
    CustomColourTable() { std::fill(std::begin(colours), std::end(colours), RGB(255, 255, 255)); }
    COLORREF colours[16];
};

COLORREF* CustomColours()
{
    static CustomColourTable table;
    return table.colours;
}

}  // namespace

std::array<CSetting::ColourBox, 3> CSetting::ColourBoxes()
{
    return {{{IDC_SET_TITLE_COLOUR, &m_crTitle, &m_brTitle},
             {IDC_SET_DISPLAY_COLOUR, &m_crDisplay, &m_brDisplay},
             {IDC_SET_MOTTO_COLOUR, &m_crMotto, &m_brMotto}}};
}

void CSetting::RefreshColourBrushes()
{
    for (const ColourBox& box : ColourBoxes()) box.brush->Reset(::CreateSolidBrush(*box.colour));
}

HBRUSH CSetting::OnCtlColor(HDC dc, HWND control, UINT type)
{
    HBRUSH brush = DefaultCtlColor(dc, control, type);
    const int id = ::GetDlgCtrlID(control);
    for (const ColourBox& box : ColourBoxes()) {
        if (box.id != id) continue;
        ::SetBkColor(dc, *box.colour);
        // The edit fills its background with the brush it gets back: with the dialog's own,
        // the box would not show the colour held for it.
        return box.brush->Get() ? box.brush->Get() : brush;
    }
    return brush;
}

// Any left press counts, whichever window it is for: what decides is where
// the cursor is. The press still goes on to its window afterwards.
BOOL CSetting::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_LBUTTONDOWN) {
        for (const ColourBox& box : ColourBoxes()) {
            if (!IsCursorInControl(box.id)) continue;
            ChooseBoxColour(box);
            break;
        }
    }
    return DialogBase::PreTranslateMessage(msg);
}

// Left and top edges are inside, right and bottom edges outside.
BOOL CSetting::IsCursorInControl(int id) const
{
    POINT cursor;
    ::GetCursorPos(&cursor);
    ::ScreenToClient(m_hWnd, &cursor);
    RECT rect;
    ::GetWindowRect(GetDlgItem(id), &rect);
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&rect), 2);
    return ::PtInRect(&rect, cursor);
}

// The dialog opens small and on black, not on the held colour.
void CSetting::ChooseBoxColour(const ColourBox& box)
{
    CHOOSECOLORA chooser{};
    chooser.lStructSize = sizeof chooser;
    chooser.hwndOwner = m_hWnd;
    chooser.rgbResult = 0;
    chooser.lpCustColors = CustomColours();
    chooser.Flags = 0;
    if (!late::ChooseColorA(&chooser)) return;
    *box.colour = chooser.rgbResult;
    box.brush->Reset(::CreateSolidBrush(*box.colour));
    ::SetFocus(GetDlgItem(IDC_SET_YEAR));
}

BOOL CSetting::ParseRgbText(const std::string& text, COLORREF* colour) const
{
    uint32_t parsed = 0;
    ::ParseRgbText(text, &parsed);
    *colour = parsed;
    return TRUE;
}

BOOL CSetting::FormatRgbText(std::string* text, COLORREF colour) const
{
    ::FormatRgbText(text, static_cast<uint32_t>(colour));
    return TRUE;
}
