// The sound settings dialog: timed playback on or off, the schedule, the time
// of day and the sound, an existing file or a clip recorded here. OK hands the
// six sound settings on; the board plays by them from its next start.
#pragma once
#include <windows.h>

#include <string>

#include "core/recorder_state.h"
#include "dialogs/MyMessage.h"
#include "dialogs/RecordingDevice.h"
#include "ui/dialog.h"
#include "ui/icon.h"
#include "ui/settings_file.h"

class RecordingSave;

class CSound : public DialogBase {
public:
    // Each opening shows the sound settings as `read` finds them in the file then; only the
    // play box opens as the board loaded it at its start. OK hands the record to `save` with
    // the access of that opening's reading.
    CSound(bool boardPlaysSound, SettingsSource read, SettingsSaver save);

protected:
    void DoDataExchange(DataExchange& dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(int id, int notifyCode, HWND control) override;
    void OnTimer(UINT_PTR id) override;
    void OnDestroy() override;
    MessageResult OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // Settings side (Sound.cpp)
    void ReadSoundSettings();
    void FillScheduleList(const std::string& stored);
    void EnableSettingControls(bool enable) const;
    void OnCheckPlay();
    void OnRecordOwn();
    BoardSettings EditedSettings() const;

    // The sound file (SoundFile.cpp)
    void OnUseFile();
    void ShowSoundFile();
    void ShowStateBoxes() const;

    // Recorder (SoundRecording.cpp)
    void EnableRecorderButtons(bool enable) const;
    void ShowButtonIcons() const;
    void ShowPauseIcon(const IconResource& icon) const;
    bool OpenRecorder();
    void OnRecord();
    void OnPause();
    void OnSave();
    void OnDeviceSaveFailed(const RecordingSave& save, MCIERROR error);
    void EndRecordingUnsaved(const std::string& notice);
    void FinishSave();
    void ShowElapsed();
    void Notify(const std::string& text);

    const bool m_bBoardPlaysSound;
    const SettingsSource m_read;
    const SettingsSaver m_save;
    BoardSettings m_settings;  // as read at this opening
    SettingsAccess m_access = SettingsAccess::Usable;
    std::string m_strSoundFile;  // full path, ".\\text.wav" after a recording, or ""
    RecordingDevice m_device;
    CMyMessage m_dlgMessage;
    // Recording, paused, saved and the elapsed count; kept across showings.
    RecorderState m_recorder;

    // Exchanged with the controls
    BOOL m_bPlay = FALSE;
    int m_nHour = 0;
    int m_nMinute = 0;
    int m_nSecond = 0;
    std::string m_strFileShown;
    std::string m_strElapsed;

    // The buttons only borrow these, so they live as long as the object.
    IconResource m_iconRecord;
    IconResource m_iconPause;
    IconResource m_iconPlay;
    IconResource m_iconSave;
};
