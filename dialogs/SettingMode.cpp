// The settings dialog's mode buttons: they show the stored mode and give back the chosen one.
#include "dialogs/Setting.h"

#include "resource.h"

namespace {

// The buttons stand in the mode's order, full, compact and motto only, as its values 1 to 3.
int ModeButton(DisplayMode mode)
{
    return IDC_SET_MODE_FULL + static_cast<int>(mode) - static_cast<int>(DisplayMode::Full);
}

}  // namespace

void CSetting::CheckSavedMode()
{
    ::CheckRadioButton(m_hWnd, IDC_SET_MODE_FULL, IDC_SET_MODE_MOTTO, ModeButton(m_settings.mode));
}

// The first ticked mode button counts; the opening always ticks one.
DisplayMode CSetting::CheckedMode() const
{
    for (DisplayMode mode : {DisplayMode::Full, DisplayMode::Compact, DisplayMode::MottoOnly})
        if (::IsDlgButtonChecked(m_hWnd, ModeButton(mode)) == BST_CHECKED) return mode;
    return DisplayMode::MottoOnly;
}
