#include "dialogs/Setting.h"

#include <utility>

#include "core/picture_table.h"
#include "dialogs/SettingsNotices.h"
#include "resource.h"
#include "ui/combo_box.h"
#include "ui/data_exchange.h"

CSetting::CSetting(bool boardPlaysSound, SettingsSource read, SettingsSaver save)
    : DialogBase(IDD_SETTING),
      m_read(std::move(read)),
      m_save(std::move(save)),
      m_dlgSound(boardPlaysSound, m_read, m_save)
{
}

CSetting::~CSetting() = default;

void CSetting::BindControls()
{
    m_btnSound = GetDlgItem(IDC_SET_SOUND);
    m_cbDisplayFont = GetDlgItem(IDC_SET_DISPLAY_FONT);
    m_cbMottoFont = GetDlgItem(IDC_SET_MOTTO_FONT);
    m_cbTitleFont = GetDlgItem(IDC_SET_TITLE_FONT);
    m_editMottoColour = GetDlgItem(IDC_SET_MOTTO_COLOUR);
    m_editDisplayColour = GetDlgItem(IDC_SET_DISPLAY_COLOUR);
    m_cbBoardColour = GetDlgItem(IDC_SET_BOARD_COLOUR);
    m_editTitleColour = GetDlgItem(IDC_SET_TITLE_COLOUR);
    m_cbTitle = GetDlgItem(IDC_SET_TITLE);
}

// The order decides which bad entry the user hears about first.
void CSetting::DoDataExchange(DataExchange& dx)
{
    BindControls();
    dx.Int(IDC_SET_YEAR, m_nYear, kYear);
    dx.Int(IDC_SET_MONTH, m_nMonth, kMonth);
    dx.Int(IDC_SET_DAY, m_nDay, kDay);
    dx.Int(IDC_SET_HOUR, m_nHour, kHour);
    dx.Int(IDC_SET_MINUTE, m_nMinute, kMinute);
    dx.Text(IDC_SET_OWN_MOTTO, m_strOwnMotto);
    dx.Check(IDC_SET_AUTO_MOTTO, m_bAutoMotto);
    dx.Text(IDC_SET_SIGNATURE, m_strSignature);
    dx.Int(IDC_SET_SECOND, m_nSecond, kSecond);
    dx.Check(IDC_SET_RUN_AT_STARTUP, m_bRunAtStartup);
    dx.Text(IDC_SET_MOTTO_HEADING, m_strMottoHeading);
}

// The dialog shows the file as it is now, which may differ from what the board read at start.
BOOL CSetting::OnInitDialog()
{
    DialogBase::OnInitDialog();
    const LoadedSettings file = m_read();
    m_settings = file.settings;
    m_access = file.access;
    FillChoiceLists();
    ReadTargetMoment();
    ReadFlagsAndTexts();
    ReadColours();
    CheckSavedMode();
    m_strMottoHeading = m_settings.mottoHeading;
    FillFontLists();
    ShowSoundIcon();
    UpdateData(FALSE);
    TellReadingOnceShown(m_hWnd, m_access);
    // The dialog leaves the focus where the system puts it.
    return FALSE;
}

DialogBase::MessageResult CSetting::OnMessage(UINT message, WPARAM, LPARAM)
{
    if (message != kTellReadingMessage) return PassedOn();
    TellUnreadFile();
    return Handled();
}

// The saved title and strip colour come first and are selected, so each shows
// as stored even when it is none of the fixed choices (or blank), and a save
// without a choice writes it back as it was.
void CSetting::FillChoiceLists()
{
    AddComboItem(m_cbTitle, m_settings.title);
    AddComboItem(m_cbTitle, "中考");
    AddComboItem(m_cbTitle, "高考");
    SelectFirstComboItem(m_cbTitle);

    // The stored word first and chosen, as the teacher left it, then every colour's word.
    AddComboItem(m_cbBoardColour, m_settings.boardColourWord);
    for (const DigitColour& colour : kDigitColours) AddComboItem(m_cbBoardColour, colour.word);
    SelectFirstComboItem(m_cbBoardColour);
}

void CSetting::ReadTargetMoment()
{
    m_nYear = m_settings.targetYear;
    m_nMonth = m_settings.targetMonth;
    m_nDay = m_settings.targetDay;
    m_nHour = m_settings.targetHour;
    m_nMinute = m_settings.targetMinute;
    m_nSecond = m_settings.targetSecond;
}

// The logon box shows what the file says, not what the registry holds.
void CSetting::ReadFlagsAndTexts()
{
    m_bRunAtStartup = m_settings.runAtStartup ? 1 : 0;
    m_bAutoMotto = WebMottoTicked(m_settings) ? 1 : 0;
    EnableItem(IDC_SET_OWN_MOTTO, m_bAutoMotto != 1);
    m_strOwnMotto = m_settings.ownMotto;
    m_strSignature = m_settings.signature;
}

void CSetting::ReadColours()
{
    m_crTitle = m_settings.titleColour;
    m_crDisplay = m_settings.displayColour;
    m_crMotto = m_settings.mottoColour;
    RefreshColourBrushes();
}

void CSetting::ShowSoundIcon()
{
    m_iconSound = std::make_unique<IconResource>(IDI_SPEAKER, ButtonIconSize());
    ::SendMessageA(m_btnSound, BM_SETIMAGE, IMAGE_ICON,
                   reinterpret_cast<LPARAM>(m_iconSound->Get()));
}

bool CSetting::OnCommand(int id, int notifyCode, HWND control)
{
    if (notifyCode == BN_CLICKED && id == IDC_SET_AUTO_MOTTO) {
        OnAutoMotto();
        return true;
    }
    if (notifyCode == BN_CLICKED && id == IDC_SET_SOUND) {
        OnSound();
        return true;
    }
    return DialogBase::OnCommand(id, notifyCode, control);
}

// The typed motto is kept either way; it is only unused while the web one is.
void CSetting::OnAutoMotto()
{
    UpdateData(TRUE);
    const bool ticked = ::IsDlgButtonChecked(m_hWnd, IDC_SET_AUTO_MOTTO) == BST_CHECKED;
    EnableItem(IDC_SET_OWN_MOTTO, !ticked);
}

// The sound dialog reads and writes its own keys; this dialog's save writes none of them.
void CSetting::OnSound() { m_dlgSound.DoModal(); }
