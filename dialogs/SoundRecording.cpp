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
// text.wav is read-only or held, or the new recording could not take its
// place whole.
const char kRecordingNotSaved[] = "录音未能保存，\r\n请检查text.wav。";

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
    if (m_recorder.MustCloseBeforeStart()) m_device.Close();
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

// The save goes to the device as it is, recording or paused, and counts only
// once text.wav holds the new recording. A save refused before the device
// wrote anything leaves the recording open for a retry, as does one the
// device refuses (its error text is shown as the system words it, an empty
// one too). Otherwise the device has let go of the recording, which ends
// when it cannot become text.wav. Every way but success, the earlier clip
// and the dialog's sound file stay as they were.
void CSound::OnSave()
{
    if (m_recorder.SavePressed() == SaveAction::NoRecording) {
        Notify(kNoRecording);
        return;
    }
    const RecordingSave save;
    if (!save.Prepare()) {
        Notify(kRecordingNotSaved);
        return;
    }
    const MCIERROR error = m_device.Save(save.DevicePath());
    if (error) {
        OnDeviceSaveFailed(save, error);
        return;
    }
    // The device holds what it wrote until it closes.
    m_device.Close();
    switch (save.Keep()) {
    case RecordingSave::Kept::Yes:
        FinishSave();
        return;
    case RecordingSave::Kept::NoSound:
        EndRecordingUnsaved(kNothingRecorded);
        return;
    case RecordingSave::Kept::No:
        EndRecordingUnsaved(kRecordingNotSaved);
        return;
    }
}

// A file the device wrote and still holds goes only with the recording.
void CSound::OnDeviceSaveFailed(const RecordingSave& save, MCIERROR error)
{
    if (save.Discard()) {
        Notify(MciErrorText(error));
        m_recorder.SaveFinished(SaveOutcome::NotSaved);
        return;
    }
    m_device.Close();
    save.Discard();
    EndRecordingUnsaved(MciErrorText(error));
}

// The buttons stay armed for a new start.
void CSound::EndRecordingUnsaved(const std::string& notice)
{
    ::KillTimer(m_hWnd, kElapsedTimer);
    Notify(notice);
    m_recorder.SaveFinished(SaveOutcome::Discarded);
}

// The count runs on behind the notice and stops once the teacher has read it.
void CSound::FinishSave()
{
    Notify(kSaved);
    m_recorder.SaveFinished(SaveOutcome::Saved);
    EnableRecorderButtons(false);
    m_strSoundFile = kRecordingPath;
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
    if (m_recorder.MustCloseOnDialogEnd()) m_device.Close();
    m_recorder.DialogClosed();
}
