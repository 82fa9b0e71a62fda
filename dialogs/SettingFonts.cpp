// The three font lists of the settings dialog: the saved face first, then the
// installed faces a Chinese board can use.
#include <windows.h>

#include "core/font_filter.h"
#include "dialogs/Setting.h"
#include "ui/combo_box.h"
#include "ui/gdi.h"

namespace {

// Keeps the faces whose names start below "@" or above "z": chiefly the
// Chinese ones, without the vertical "@" faces and the Latin names.
int CALLBACK CollectFontName(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM list)
{
    auto* names = reinterpret_cast<std::vector<std::string>*>(list);
    if (!names) return 1;
    if (AcceptFontName(font->lfFaceName)) names->push_back(font->lfFaceName);
    return 1;
}

}  // namespace

std::vector<std::string> CSetting::EnumerateFonts(HWND window)
{
    std::vector<std::string> names;
    WindowDC dc(window);
    ::EnumFontsA(dc.Get(), nullptr, CollectFontName, reinterpret_cast<LPARAM>(&names));
    return names;
}

// The lists are not sorted: the saved face stays first and selected, the
// rest keep the order the system gives them.
void CSetting::FillFontLists()
{
    AddComboItem(m_cbTitleFont, m_settings.titleFont);
    AddComboItem(m_cbDisplayFont, m_settings.displayFont);
    AddComboItem(m_cbMottoFont, m_settings.mottoFont);
    for (const std::string& name : EnumerateFonts(::GetActiveWindow())) {
        AddComboItem(m_cbTitleFont, name);
        AddComboItem(m_cbDisplayFont, name);
        AddComboItem(m_cbMottoFont, name);
    }
    SelectFirstComboItem(m_cbTitleFont);
    SelectFirstComboItem(m_cbDisplayFont);
    SelectFirstComboItem(m_cbMottoFont);
}
