// The board window: a borderless, colour-keyed dialog in the top right corner that counts down
// to the target moment. The teacher may drag it elsewhere for the rest of the run.
#pragma once
#include <windows.h>

#include <memory>
#include <optional>
#include <string>

#include "app/BoardLayout.h"
#include "app/ChalkboardSource.h"
#include "app/DailySentence.h"
#include "app/NumberCtrl.h"
#include "core/board_place.h"
#include "core/board_settings.h"
#include "core/local_time.h"
#include "core/schedule.h"
#include "ui/dialog.h"
#include "ui/gdi.h"
#include "ui/icon.h"
#include "ui/notify_icon.h"
#include "ui/settings_file.h"

class CTaviroDlg : public DialogBase {
public:
    CTaviroDlg();
    ~CTaviroDlg() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
    bool OnCommand(int id, int notifyCode, HWND control) override;
    void OnTimer(UINT_PTR id) override;
    bool OnPaint() override;
    HBRUSH OnCtlColor(HDC dc, HWND control, UINT type) override;
    void OnDestroy() override;
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override;

private:
    // Each file below calls only into the files listed after it, never back.

    // Start-up, up to the board showing (TaviroDlgStart.cpp)
    void MakeColourKeyed();
    void LayOutByMode();

    // The clock's tick (TaviroDlgClock.cpp)
    void StartClock();
    void ShowRemainingTime(CTime now);
    void PlaySoundFile();

    // The board's icons (TaviroDlgIcon.cpp)
    void AddAboutItem();
    void SetWindowIcons();
    void AddNotifyIcon();
    LRESULT OnNotifyIcon(WPARAM id, LPARAM mouseMessage);

    // Mouse, menu and the window's own messages (TaviroDlgMenu.cpp)
    void OnSysCommand(WPARAM id, LPARAM lParam);
    HICON OnQueryDragIcon() const;
    void OnRButtonDown(POINT client);
    void OnLButtonDown();
    void TrackBoardMenu(POINT screenPoint, UINT flags);
    void OnMenuSettings();
    void OnMenuAbout();
    void OnMenuClose();
    void OnMenuRestart();

    // The display scale (TaviroDlgScale.cpp)
    void LayOutForDpi();
    void MakeDigitStrip();
    void OnDpiChanged(int dpi, const RECT& suggested);

    // Reading Text.ini and the daily sentence (TaviroDlgLoad.cpp)
    BOOL WriteDefaultSettings(std::string path);
    void LoadSettings();

    // Where the board stands (TaviroDlgPlace.cpp)
    void PlaceTopRight();
    bool MoveIfSeenAt(ScreenPoint corner);
    void KeepOnScreen();
    void OnDisplayChange();

    // Painting, fonts and the window's icon (TaviroDlgPaint.cpp)
    void CreateFonts();
    HICON Icon() const;
    void PaintMinimised();
    void PaintBackground(HDC dc, const RECT& client);

    // The DPI the board is drawn for, and its template's places at 96 dpi.
    int m_dpi = 96;
    BoardLayout m_layout;
    ChalkboardSource m_chalkboard;             // the full mode's picture for m_dpi
    std::unique_ptr<DigitStrip> m_digitStrip;  // before the boards, which cut from it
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
    CTime m_tmTarget;
    std::string m_strMotto;         // the motto block: today's sentence or the typed one, signed
    std::string m_strBoardText[4];  // exchanged with the digit boards; they stay empty
    IconResource m_icon;            // the window's icons, the minimised picture and the drag icon
    NotifyIcon m_notifyIcon;        // tells OnNotifyIcon each click
    int m_bMinimized = 0;
    // Where the default place put the board last; a board still there follows the screen.
    std::optional<POINT> m_defaultPlace;
    // A display change that came while the board was minimised is looked at when it comes back.
    bool m_screenChangedWhileMinimised = false;
    DailySentence m_dailySentence;

    // Decides when the midnight restart and the bell are due, once each.
    std::unique_ptr<TickSchedule> m_schedule;
};
