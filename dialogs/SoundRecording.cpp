// The recorder row of the sound dialog: its buttons and their icons, start,
// pause or resume, save as .\text.wav, and the elapsed seconds.
#include "dialogs/Sound.h"
#include "dialogs/RecordingFile.h"
#include "resource.h"

namespace {

const int kRecorderButtons[] = {IDC_SND_RECORD, IDC_SND_PAUSE, IDC_SND_SAVE};
const UINT_PTR kElapsedTimer = 1;
const UINT kElapsedPeriodMs = 1000;
const char kNoRecording[] = "当前无录制";
const char kSaved[] = "保存成功！";
// Without a capture device the save reports success and writes a wave with
// no sound in it; that must not become the bell.
const char kNothingRecorded[] = "没有录到声音，请检查麦克风。";

void SetButtonIcon(HWND button, const IconResource& icon)
{
    ::SendMessageA(button, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon.Get()));
}

}  // namespace

void CSound::EnableRecorderButtons(bool enable) const
{
    for (int id : kRecorderButtons) EnableItem(id, enable);
}

void CSound::ShowButtonIcons() const
{
    SetButtonIcon(GetDlgItem(IDC_SND_RECORD), m_iconRecord);
    SetButtonIcon(GetDlgItem(IDC_SND_PAUSE), m_iconPause);
    SetButtonIcon(GetDlgItem(IDC_SND_SAVE), m_iconSave);
}

void CSound::ShowPauseIcon(const IconResource& icon) const
{
    SetButtonIcon(GetDlgItem(IDC_SND_PAUSE), icon);
}

void CSound::Notify(const std::string& text) { m_dlgMessage.Show(text); }

bool CSound::OpenRecorder()
{
    const MCIERROR error = m_device.Open();
    if (error) Notify(MciErrorText(error));
    return error == 0;
}

// A start over an open recording drops that one first, so no device is left
// behind and the count starts again.
void CSound::OnRecord()
{
    if (m_recorder.MustCloseBeforeStart()) m_device.Drop();
    ShowPauseIcon(m_iconPause);
    const bool opened = OpenRecorder();
    m_recorder.StartPressed(opened);
    if (!opened) {
        ::KillTimer(m_hWnd, kElapsedTimer);
        return;
    }
    m_device.Record();
    ::SetTimer(m_hWnd, kElapsedTimer, kElapsedPeriodMs, nullptr);
}

void CSound::OnPause()
{
    switch (m_recorder.PausePressed()) {
    case PauseAction::NoRecording:
        Notify(kNoRecording);
        return;
    case PauseAction::Pause:
        m_device.Pause();
        ShowPauseIcon(m_iconPlay);
        return;
    case PauseAction::Resume:
        m_device.Resume();
        ShowPauseIcon(m_iconPause);
        return;
    }
}

// The save goes to the device as it is, recording or paused. One the device
// refuses leaves the recording open for a retry; its error text is shown as
// the system words it, an empty one too. A save that holds no sound (no
// capture device) ends the recording. Either way the earlier clip is back in
// place and the dialog's sound file is unchanged.
void CSound::OnSave()
{
    if (m_recorder.SavePressed() == SaveAction::NoRecording) {
        Notify(kNoRecording);
        return;
    }
    EarlierRecording earlier(kRecordingPath);
    const MCIERROR error = m_device.Save(kRecordingPath);
    const bool hasSound = error == 0 && RecordingHasSound(kRecordingPath);
    switch (m_recorder.SaveFinished(error == 0, hasSound)) {
    case SaveOutcome::DeviceFailed:
        earlier.PutBack();
        Notify(MciErrorText(error));
        return;
    case SaveOutcome::NoSound:
        DropSoundlessRecording(earlier);
        return;
    case SaveOutcome::Saved:
        earlier.Forget();
        FinishSave();
        return;
    }
}

// The device holds the useless file open, so it is closed before the file
// goes; the buttons stay armed for a new start.
void CSound::DropSoundlessRecording(EarlierRecording& earlier)
{
    m_device.Close();
    ::KillTimer(m_hWnd, kElapsedTimer);
    earlier.PutBack();
    Notify(kNothingRecorded);
}

void CSound::FinishSave()
{
    Notify(kSaved);
    EnableRecorderButtons(false);
    m_strSoundFile = kRecordingPath;
    m_device.Close();
    ::KillTimer(m_hWnd, kElapsedTimer);
    ShowSoundFile();
    ShowElapsed();
    ShowStateBoxes();
}

void CSound::ShowElapsed() { m_strElapsed = m_recorder.ShowElapsed(); }

void CSound::OnTimer(UINT_PTR)
{
    ShowElapsed();
    ShowStateBoxes();
}

// Closing the dialog drops an open recording unsaved; the timer goes with the
// window.
void CSound::OnDestroy()
{
    if (m_recorder.MustCloseOnDialogEnd()) m_device.Drop();
    m_recorder.DialogClosed();
}
