#include "dialogs/Sound.h"

#include <utility>

#include "core/schedule.h"
#include "dialogs/SettingsNotices.h"
#include "resource.h"
#include "ui/data_exchange.h"

namespace {

const int kSettingControls[] = {IDC_SND_SCHEDULE, IDC_SND_RECORD_OWN, IDC_SND_USE_FILE,
                                IDC_SND_HOUR,     IDC_SND_MINUTE,     IDC_SND_SECOND};

}  // namespace

CSound::CSound(bool boardPlaysSound, SettingsSource read, SettingsSaver save)
    : DialogBase(IDD_SOUND),
      m_bBoardPlaysSound(boardPlaysSound),
      m_read(std::move(read)),
      m_save(std::move(save)),
      m_iconRecord(IDI_MICROPHONE, ButtonIconSize()),
      m_iconPause(IDI_PAUSE, ButtonIconSize()),
      m_iconPlay(IDI_PLAY, ButtonIconSize()),
      m_iconSave(IDI_DISC, ButtonIconSize())
{
}

void CSound::DoDataExchange(DataExchange& dx)
{
    dx.Check(IDC_SND_PLAY, m_bPlay);
    dx.Int(IDC_SND_HOUR, m_nHour, kSoundHour);
    dx.Int(IDC_SND_MINUTE, m_nMinute, kSoundMinute);
    dx.Int(IDC_SND_SECOND, m_nSecond, kSoundSecond);
    dx.Text(IDC_SND_FILE_SHOWN, m_strFileShown);
    dx.Text(IDC_SND_ELAPSED, m_strElapsed);
}

BOOL CSound::OnInitDialog()
{
    DialogBase::OnInitDialog();
    ReadSoundSettings();
    m_bPlay = m_bBoardPlaysSound ? TRUE : FALSE;
    UpdateData(FALSE);
    EnableSettingControls(m_bPlay != FALSE);
    EnableRecorderButtons(false);
    ShowSoundFile();
    ShowButtonIcons();
    UpdateData(FALSE);
    m_recorder.DialogOpened();
    TellReadingOnceShown(m_hWnd, m_access);
    return TRUE;
}

DialogBase::MessageResult CSound::OnMessage(UINT message, WPARAM, LPARAM)
{
    if (message != kTellReadingMessage) return PassedOn();
    TellUnreadFile();
    return Handled();
}

// The file's own form and a file another program holds are read as at the board's start.
void CSound::ReadSoundSettings()
{
    const LoadedSettings file = m_read();
    m_settings = file.settings;
    m_access = file.access;
    m_strSoundFile = m_settings.soundFile;
    FillScheduleList(m_settings.schedule);
    m_nHour = m_settings.soundHour;
    m_nMinute = m_settings.soundMinute;
    m_nSecond = m_settings.soundSecond;
}

// The stored word comes first even when it repeats one of the three or is
// empty, so that OK without a choice writes back what was there.
void CSound::FillScheduleList(const std::string& stored)
{
    HWND list = GetDlgItem(IDC_SND_SCHEDULE);
    ::SendMessageA(list, CB_RESETCONTENT, 0, 0);
    ::SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(stored.c_str()));
    for (const ScheduleWord& known : kScheduleWords)
        ::SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(known.word));
    ::SendMessageA(list, CB_SETCURSEL, 0, 0);
}

void CSound::EnableSettingControls(bool enable) const
{
    for (int id : kSettingControls) EnableItem(id, enable);
}

bool CSound::OnCommand(int id, int notifyCode, HWND control)
{
    if (notifyCode != BN_CLICKED) return DialogBase::OnCommand(id, notifyCode, control);
    switch (id) {
    case IDC_SND_PLAY:
        OnCheckPlay();
        return true;
    case IDC_SND_RECORD_OWN:
        OnRecordOwn();
        return true;
    case IDC_SND_USE_FILE:
        OnUseFile();
        return true;
    case IDC_SND_RECORD:
        OnRecord();
        return true;
    case IDC_SND_PAUSE:
        OnPause();
        return true;
    case IDC_SND_SAVE:
        OnSave();
        return true;
    }
    return DialogBase::OnCommand(id, notifyCode, control);
}

// The check box comes first in the exchange, so its member is current even
// when a time field after it is refused.
void CSound::OnCheckPlay()
{
    UpdateData(TRUE);
    const bool play = m_bPlay != FALSE;
    EnableSettingControls(play);
    // Ticking again leaves the recorder as it is until it is armed anew.
    if (!play) EnableRecorderButtons(false);
}

void CSound::OnRecordOwn() { EnableRecorderButtons(true); }

void CSound::OnOK()
{
    if (!UpdateData(TRUE)) return;
    const BoardSettings edited = EditedSettings();
    // Nothing was written: the dialog stays open with what the user chose.
    const SaveResult saved = m_save(edited, KeyGroup::SoundDialog, m_access);
    if (saved != SaveResult::Saved) {
        Notify(SaveRefusalNotice(saved));
        return;
    }
    EndDialog(IDOK);
}

BoardSettings CSound::EditedSettings() const
{
    BoardSettings edited = m_settings;
    edited.playSound = m_bPlay == TRUE;
    edited.schedule = GetDlgItemText(IDC_SND_SCHEDULE);
    edited.soundHour = m_nHour;
    edited.soundMinute = m_nMinute;
    edited.soundSecond = m_nSecond;
    edited.soundFile = m_strSoundFile;
    return edited;
}
