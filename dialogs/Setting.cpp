#include "dialogs/Setting.h"

#include "core/settings_keys.h"
#include "core/text_int.h"
#include "resource.h"
#include "ui/data_exchange.h"
#include "ui/settings_file.h"

CSetting::CSetting(bool boardPlaysSound) : DialogBase(IDD_SETTING), m_dlgSound(boardPlaysSound) {}

CSetting::~CSetting() = default;

void CSetting::AddItem(HWND comboBox, const std::string& text)
{
    ::SendMessageA(comboBox, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void CSetting::SelectFirstItem(HWND comboBox) { ::SendMessageA(comboBox, CB_SETCURSEL, 0, 0); }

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
    dx.Int(IDC_SET_YEAR, m_nYear, 2022, 2099);
    dx.Int(IDC_SET_MONTH, m_nMonth, 1, 12);
    dx.Int(IDC_SET_DAY, m_nDay, 1, 31);
    dx.Int(IDC_SET_HOUR, m_nHour, 0, 23);
    dx.Int(IDC_SET_MINUTE, m_nMinute, 0, 59);
    dx.Text(IDC_SET_OWN_MOTTO, m_strOwnMotto);
    dx.Check(IDC_SET_AUTO_MOTTO, m_bAutoMotto);
    dx.Text(IDC_SET_SIGNATURE, m_strSignature);
    dx.Int(IDC_SET_SECOND, m_nSecond, 0, 59);
    dx.Check(IDC_SET_RUN_AT_STARTUP, m_bRunAtStartup);
    dx.Text(IDC_SET_MOTTO_HEADING, m_strMottoHeading);
}

BOOL CSetting::OnInitDialog()
{
    DialogBase::OnInitDialog();
    // One read of the file for all the boxes.
    const SavedSettings saved;
    FillChoiceLists(saved);
    ReadTargetMoment(saved);
    ReadFlagsAndTexts(saved);
    ReadColours(saved);
    CheckSavedMode(saved);
    m_strMottoHeading = saved.Value(kMottoHeading);
    FillFontLists(saved);
    ShowSoundIcon();
    UpdateData(FALSE);
    // The dialog leaves the focus where the system puts it.
    return FALSE;
}

// The saved choice comes first and is selected, so it shows even when it is
// none of the fixed choices.
void CSetting::FillChoiceLists(const SavedSettings& saved)
{
    AddItem(m_cbTitle, saved.Value(kTitle));
    AddItem(m_cbTitle, "中考");
    AddItem(m_cbTitle, "高考");
    SelectFirstItem(m_cbTitle);

    AddItem(m_cbBoardColour, saved.Value(kBoardColour));
    for (const char* colour : {"蓝色", "红色", "黄色", "绿色"}) AddItem(m_cbBoardColour, colour);
    SelectFirstItem(m_cbBoardColour);
}

void CSetting::ReadTargetMoment(const SavedSettings& saved)
{
    m_nYear = ReadInt(saved.Value(kYear));
    m_nMonth = ReadInt(saved.Value(kMonth));
    m_nDay = ReadInt(saved.Value(kDay));
    m_nHour = ReadInt(saved.Value(kHour));
    m_nMinute = ReadInt(saved.Value(kMinute));
    m_nSecond = ReadInt(saved.Value(kSecond));
}

// The logon box shows what the file says, not what the registry holds.
void CSetting::ReadFlagsAndTexts(const SavedSettings& saved)
{
    m_bRunAtStartup = ReadInt(saved.Value(kRunAtStartup)) == 1 ? 1 : 0;
    m_bAutoMotto = ReadInt(saved.Value(kAutoMotto)) == 1 ? 1 : 0;
    EnableItem(IDC_SET_OWN_MOTTO, m_bAutoMotto != 1);
    m_strOwnMotto = saved.Value(kOwnMotto);
    m_strSignature = saved.Value(kSignature);
}

void CSetting::ReadColours(const SavedSettings& saved)
{
    ParseRgbText(saved.Value(kTitleColour), &m_crTitle);
    ParseRgbText(saved.Value(kDisplayColour), &m_crDisplay);
    ParseRgbText(saved.Value(kMottoColour), &m_crMotto);
    RefreshColourBrushes();
}

int CSetting::ModeButton(DisplayMode mode)
{
    switch (mode) {
    case DisplayMode::Full:
        return IDC_SET_MODE_FULL;
    case DisplayMode::Compact:
        return IDC_SET_MODE_COMPACT;
    case DisplayMode::MottoOnly:
        break;
    }
    return IDC_SET_MODE_MOTTO;
}

void CSetting::CheckSavedMode(const SavedSettings& saved)
{
    const DisplayMode mode = DisplayModeFrom(ReadInt(saved.Value(kMode)));
    ::CheckRadioButton(m_hWnd, IDC_SET_MODE_FULL, IDC_SET_MODE_MOTTO, ModeButton(mode));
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

void CSetting::OnSound() { m_dlgSound.DoModal(); }
