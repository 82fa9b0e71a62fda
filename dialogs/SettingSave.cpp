// Saving the settings dialog: validate, write every key in one step, ask for a
// restart, or say that nothing was saved.
#include "dialogs/Setting.h"

#include <cstring>

#include "core/local_time.h"
#include "core/remaining_time.h"
#include "core/settings_keys.h"
#include "core/text_int.h"
#include "resource.h"
#include "ui/settings_file.h"

namespace {

const long long kMostDaysAhead = 999;
const char kTooFarNotice[] = "一千天太久，\r\n不必计时。";
const char kRestartNotice[] = "重启程序，设置生效";

const char* Flag(bool on) { return on ? "1" : "0"; }

}  // namespace

void CSetting::OnOK()
{
    if (!UpdateData(TRUE)) return;
    if (TargetTooFarAhead()) {
        m_dlgMessage.Show(kTooFarNotice);
        return;
    }
    // Nothing was written: the dialog stays open with what the user typed.
    if (!SaveSettings(SettingsToSave())) {
        m_dlgMessage.Show(kSettingsNotSavedNotice);
        return;
    }
    SetRunAtStartup(IsChecked(IDC_SET_RUN_AT_STARTUP) ? 1 : 0);
    // Only now is every key on disk; the board reads them at its next start.
    m_dlgMessage.Show(kRestartNotice);
    DialogBase::OnOK();
}

// A countdown of a thousand days or more is not worth showing. Days past the
// month's end roll over, so 31 February counts as early March.
bool CSetting::TargetTooFarAhead() const
{
    CTime target;
    if (!CTime::FromLocal(m_nYear, m_nMonth, m_nDay, m_nHour, m_nMinute, m_nSecond, &target))
        return false;
    const CTime now = CTime::GetCurrentTime();
    return WholeDaysUntil(target.Seconds(), now.Seconds()) > kMostDaysAhead;
}

bool CSetting::IsChecked(int id) const { return ::IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED; }

SettingValues CSetting::SettingsToSave() const
{
    std::string titleColour;
    std::string displayColour;
    std::string mottoColour;
    FormatRgbText(&titleColour, m_crTitle);
    FormatRgbText(&displayColour, m_crDisplay);
    FormatRgbText(&mottoColour, m_crMotto);
    return {
        {kTitle, GetDlgItemText(IDC_SET_TITLE)},
        {kBoardColour, SelectedItemText(m_cbBoardColour)},
        {kYear, FormatInt(m_nYear)},
        {kMonth, FormatInt(m_nMonth)},
        {kDay, FormatInt(m_nDay)},
        {kHour, FormatInt(m_nHour)},
        {kMinute, FormatInt(m_nMinute)},
        {kSecond, FormatInt(m_nSecond)},
        {kRunAtStartup, Flag(IsChecked(IDC_SET_RUN_AT_STARTUP))},
        {kAutoMotto, Flag(IsChecked(IDC_SET_AUTO_MOTTO))},
        {kOwnMotto, m_strOwnMotto},
        {kSignature, m_strSignature},
        {kTitleColour, titleColour},
        {kDisplayColour, displayColour},
        {kMottoColour, mottoColour},
        {kMode, CheckedModeText()},
        {kTitleFont, SelectedItemText(m_cbTitleFont)},
        {kDisplayFont, SelectedItemText(m_cbDisplayFont)},
        {kMottoFont, SelectedItemText(m_cbMottoFont)},
        {kMottoHeading, m_strMottoHeading},
    };
}

std::string CSetting::SelectedItemText(HWND comboBox) const
{
    const LRESULT index = ::SendMessageA(comboBox, CB_GETCURSEL, 0, 0);
    if (index == CB_ERR) return "";
    const LRESULT length = ::SendMessageA(comboBox, CB_GETLBTEXTLEN, index, 0);
    if (length == CB_ERR) return "";
    std::string text(static_cast<size_t>(length) + 1, '\0');
    ::SendMessageA(comboBox, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(&text[0]));
    text.resize(std::strlen(text.c_str()));
    return text;
}

// The first ticked mode button counts; the opening always ticks one. A mode
// is stored as its number.
std::string CSetting::CheckedModeText() const
{
    for (DisplayMode mode : {DisplayMode::Full, DisplayMode::Compact, DisplayMode::MottoOnly})
        if (::IsDlgButtonChecked(m_hWnd, ModeButton(mode)) == BST_CHECKED)
            return FormatInt(static_cast<int>(mode));
    return FormatInt(static_cast<int>(DisplayMode::MottoOnly));
}
