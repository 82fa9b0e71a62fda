// Saving the settings dialog: validate, hand the edited record on to be saved in
// one step, ask for a restart, or say that nothing was saved.
#include "dialogs/Setting.h"

#include <cstring>

#include "core/local_time.h"
#include "core/remaining_time.h"
#include "dialogs/SettingsNotices.h"
#include "resource.h"

namespace {

const long long kMostDaysAhead = 999;
const char kTooFarNotice[] = "一千天太久，\r\n不必计时。";
const char kRestartNotice[] = "重启程序，设置生效";

}  // namespace

void CSetting::OnOK()
{
    if (!UpdateData(TRUE)) return;
    if (TargetTooFarAhead()) {
        m_dlgMessage.Show(kTooFarNotice);
        return;
    }
    const BoardSettings edited = EditedSettings();
    // Nothing was written: the dialog stays open with what the user typed.
    const SaveResult saved = m_save(edited, KeyGroup::SettingsDialog, m_access);
    if (saved != SaveResult::Saved) {
        m_dlgMessage.Show(SaveRefusalNotice(saved));
        return;
    }
    m_settings = edited;
    SetRunAtStartup(m_settings.runAtStartup);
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

BoardSettings CSetting::EditedSettings() const
{
    BoardSettings edited = m_settings;
    edited.title = GetDlgItemText(IDC_SET_TITLE);
    edited.boardColourWord = SelectedItemText(m_cbBoardColour);
    edited.targetYear = m_nYear;
    edited.targetMonth = m_nMonth;
    edited.targetDay = m_nDay;
    edited.targetHour = m_nHour;
    edited.targetMinute = m_nMinute;
    edited.targetSecond = m_nSecond;
    edited.runAtStartup = IsChecked(IDC_SET_RUN_AT_STARTUP);
    SetWebMottoTicked(&edited, IsChecked(IDC_SET_AUTO_MOTTO));
    edited.ownMotto = m_strOwnMotto;
    edited.signature = m_strSignature;
    edited.titleColour = m_crTitle;
    edited.displayColour = m_crDisplay;
    edited.mottoColour = m_crMotto;
    edited.mode = CheckedMode();
    edited.titleFont = SelectedItemText(m_cbTitleFont);
    edited.displayFont = SelectedItemText(m_cbDisplayFont);
    edited.mottoFont = SelectedItemText(m_cbMottoFont);
    edited.mottoHeading = m_strMottoHeading;
    return edited;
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
