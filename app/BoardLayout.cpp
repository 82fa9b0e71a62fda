/*
 * Turns the dialog template into pixel rectangles once and scales them for each DPI asked for.
 * Read parses the template, measures its font for the base units and stores the window's and
 * controls' places at 96 dpi. WindowSize and PlaceControls scale from those stored values, so
 * rounding does not build up over repeated DPI changes.
 */
#include "app/BoardLayout.h"

#include <string>

#include "core/dialog_template.h"
#include "ui/gdi.h"
#include "ui/resource_bytes.h"

namespace {

struct BaseUnits {
    int x = 0, y = 0;
};

// The dialog manager's base units for the font at 96 dpi: the font's height,
// and half the average width of the Latin letters, rounded.
bool MeasureBaseUnitsAt96(const std::u16string& face, int pointSize, BaseUnits* units)
{
    LOGFONTW font{};
    // A negative height asks for the character height without internal leading; 9 points at 96 dpi
    // give -12.
    font.lfHeight = -::MulDiv(pointSize, kBaseDpi, 72);
    font.lfCharSet = DEFAULT_CHARSET;
    const size_t length = std::min(face.size(), size_t{LF_FACESIZE - 1});
    for (size_t i = 0; i < length; ++i) font.lfFaceName[i] = static_cast<WCHAR>(face[i]);
    const Font measured(::CreateFontIndirectW(&font));
    const WindowDC screen(nullptr);
    if (!measured || !screen.Get()) return false;
    const SelectedObject selected(screen.Get(), measured.Get());
    TEXTMETRICW metrics{};
    SIZE letters{};
    static const WCHAR kAlphabet[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    if (!::GetTextMetricsW(screen.Get(), &metrics) ||
        !::GetTextExtentPoint32W(screen.Get(), kAlphabet, 52, &letters))
        return false;
    // The extent covers 52 letters, so dividing by 26 gives twice the average width, and adding
    // one before halving rounds it: 338 pixels give 13, then 7.
    units->x = (letters.cx / 26 + 1) / 2;
    units->y = metrics.tmHeight;
    return units->x > 0 && units->y > 0;
}

PixelRect InPixels(const DialogUnitsRect& rect, const BaseUnits& units)
{
    const int left = HorizontalDialogUnits(rect.x, units.x);
    const int top = VerticalDialogUnits(rect.y, units.y);
    // The size is converted apart from the position, so equal template sizes stay equal in pixels
    // wherever the control stands.
    return {left, top, left + HorizontalDialogUnits(rect.cx, units.x),
            top + VerticalDialogUnits(rect.cy, units.y)};
}

}  // namespace

bool BoardLayout::Read(int templateId)
{
    const ResourceBytes dialog =
        FindResourceBytes(::GetModuleHandleA(nullptr), templateId, RT_DIALOG);
    DialogTemplateLayout layout;
    BaseUnits units;
    // Both steps fill locals, so a failure leaves the members as they were.
    if (!dialog.bytes || !ReadDialogTemplate(dialog.bytes, dialog.size, &layout) ||
        !MeasureBaseUnitsAt96(layout.fontFace, layout.pointSize, &units))
        return false;
    m_window = InPixels({0, 0, layout.cx, layout.cy}, units);
    for (const DialogTemplateItem& item : layout.items)
        m_controls[item.id] = InPixels(item.rect, units);
    m_read = true;
    return true;
}

SIZE BoardLayout::WindowSize(int dpi) const
{
    const PixelRect scaled = ScaleRect(m_window, dpi);
    return {scaled.right - scaled.left, scaled.bottom - scaled.top};
}

void BoardLayout::PlaceControls(HWND dialog, int dpi) const
{
    for (const auto& [id, rect] : m_controls) {
        HWND control = ::GetDlgItem(dialog, id);
        if (!control) continue;
        const PixelRect scaled = ScaleRect(rect, dpi);
        ::MoveWindow(control, scaled.left, scaled.top, scaled.right - scaled.left,
                     scaled.bottom - scaled.top, FALSE);
    }
}
