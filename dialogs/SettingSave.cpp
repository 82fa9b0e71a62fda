// Saving the settings dialog: validate, write every key, ask for a restart.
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
    WriteAllSettings();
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

void CSetting::WriteAllSettings()
{
    WriteSetting(kTitle, GetDlgItemText(IDC_SET_TITLE));
    WriteSetting(kBoardColour, SelectedItemText(m_cbBoardColour));
    WriteSetting(kYear, FormatInt(m_nYear));
    WriteSetting(kMonth, FormatInt(m_nMonth));
    WriteSetting(kDay, FormatInt(m_nDay));
    WriteSetting(kHour, FormatInt(m_nHour));
    WriteSetting(kMinute, FormatInt(m_nMinute));
    WriteSetting(kSecond, FormatInt(m_nSecond));
    const bool runAtLogon = ::IsDlgButtonChecked(m_hWnd, IDC_SET_RUN_AT_STARTUP) == BST_CHECKED;
    WriteSetting(kRunAtStartup, Flag(runAtLogon));
    SetRunAtStartup(runAtLogon ? 1 : 0);
    WriteSetting(kAutoMotto, Flag(::IsDlgButtonChecked(m_hWnd, IDC_SET_AUTO_MOTTO) == BST_CHECKED));
    WriteSetting(kOwnMotto, m_strOwnMotto);
    WriteSetting(kSignature, m_strSignature);

    std::string colour;
    FormatRgbText(&colour, m_crTitle);
    WriteSetting(kTitleColour, colour);
    FormatRgbText(&colour, m_crDisplay);
    WriteSetting(kDisplayColour, colour);
    FormatRgbText(&colour, m_crMotto);
    WriteSetting(kMottoColour, colour);

    WriteSetting(kMode, CheckedModeText());
    WriteSetting(kTitleFont, SelectedItemText(m_cbTitleFont));
    WriteSetting(kDisplayFont, SelectedItemText(m_cbDisplayFont));
    WriteSetting(kMottoFont, SelectedItemText(m_cbMottoFont));
    WriteSetting(kMottoHeading, m_strMottoHeading);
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
