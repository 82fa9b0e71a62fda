// The board window: a borderless, colour-keyed dialog in the top right corner that counts down
// to the target moment. The teacher may drag it elsewhere for the rest of the run.
#pragma once
#include <windows.h>

#include <memory>
#include <string>

#include "app/BoardLook.h"
#include "app/DailySentence.h"
#include "app/NumberCtrl.h"
#include "app/ScreenPlace.h"
#include "core/board_settings.h"
#include "core/local_time.h"
#include "core/schedule.h"
#include "ui/dialog.h"
#include "ui/gdi.h"
#include "ui/icon.h"
#include "ui/notify_icon.h"
#include "ui/settings_file.h"
#include "ui/successor.h"

class CSetting;

class CTaviroDlg : public DialogBase {
public:
    CTaviroDlg();
    ~CTaviroDlg() override;

protected:
    // The start-up in order, and the message switch (TaviroDlg.cpp).
    BOOL OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
    MessageResult OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnCommand(int id, int notifyCode, HWND control) override;

    // Painting, fonts and colours (TaviroDlgPaint.cpp)
    bool OnPaint() override;
    HBRUSH OnCtlColor(HDC dc, HWND control, UINT type) override;

    // The tick: the remaining time, the midnight restart and the bell (TaviroDlgClock.cpp)
    void OnTimer(UINT_PTR id) override;

    // Mouse, menu and the end (TaviroDlgMenu.cpp)
    void OnDestroy() override;

private:
    // Each file calls only into files listed after it, never back.

    // TaviroDlg.cpp
    void MakeColourKeyed();
    void LayOutByMode();

    // Reading Text.ini and the daily sentence (TaviroDlgLoad.cpp)
    BOOL WriteDefaultSettings(std::string path);
    void LoadSettings();

    // TaviroDlgClock.cpp
    void StartClock();
    void ShowRemainingTime(CTime now);
    void PlaySoundFile();

    // The board's icons (TaviroDlgIcon.cpp)
    void AddAboutItem();
    void SetWindowIcons();
    void AddNotifyIcon();
    LRESULT OnNotifyIcon(WPARAM id, LPARAM mouseMessage);

    // Display and scale changes (TaviroDlgScreen.cpp)
    void OnDisplayChange();
    void OnDpiChanged(int dpi, const RECT& suggested);

    // TaviroDlgMenu.cpp
    void OnSysCommand(WPARAM id, LPARAM lParam);
    HICON OnQueryDragIcon() const;
    void OnRButtonDown(POINT client);
    void OnLButtonDown();
    void TrackBoardMenu(POINT screenPoint, UINT flags);
    void OnMenuSettings();
    void OnMenuAbout();
    void OnMenuClose();
    void OnMenuRestart();
    SuccessorStart RestartBoard();

    // TaviroDlgPaint.cpp
    void CreateFonts();
    void PaintMinimised();

    HICON Icon() const { return m_icon.Get(); }

    BoardLook m_look;  // before the boards, which cut from its strip
    CNumberCtrl m_boardDays;
    CNumberCtrl m_boardHours;
    CNumberCtrl m_boardMinutes;
    CNumberCtrl m_boardSeconds;
    Font m_fontTitle;
    Font m_fontDisplay;
    Font m_fontMotto;
    // Everything the board shows and does, as read from Text.ini at start.
    BoardSettings m_settings;
    // Whether the file the board read may be written: not after a failed read, nor in a folder
    // too deep to name.
    SettingsAccess m_settingsAccess = SettingsAccess::Usable;
    // The settings dialog while it is open, so that 设置 opens no second one.
    CSetting* m_openSettings = nullptr;
    CTime m_tmTarget;
    std::string m_strMotto;         // the motto block: today's sentence or the typed one, signed
    std::string m_strBoardText[4];  // exchanged with the digit boards; they stay empty
    IconResource m_icon;            // the window's icons, the minimised picture and the drag icon
    NotifyIcon m_notifyIcon;        // tells OnNotifyIcon each click
    int m_bMinimized = 0;
    ScreenPlace m_place;
    DailySentence m_dailySentence;
    // Decides when the midnight restart and the bell are due, once each.
    std::unique_ptr<TickSchedule> m_schedule;
};
