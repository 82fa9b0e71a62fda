// The board window: a borderless, colour-keyed dialog in the top right corner,
// or where the teacher last dropped it, that counts down to the target moment.
#pragma once
#include <windows.h>

#include <memory>
#include <optional>
#include <string>

#include "app/BoardLayout.h"
#include "app/NumberCtrl.h"
#include "core/board_settings.h"
#include "core/local_time.h"
#include "core/schedule.h"
#include "ui/daily_sentence.h"
#include "ui/dialog.h"
#include "ui/gdi.h"
#include "ui/icon.h"
#include "ui/notify_icon.h"
#include "ui/settings_file.h"

class BoardInstance;

// The one-shot timer for what waits until the board has shown and painted.
const UINT_PTR kShownTimer = 2;
// The notification icon's tries while the shell does not take it.
const UINT_PTR kIconRetryTimer = 3;
// A try of the daily sentence has been judged; wParam is the try's number.
const UINT WM_MOTTO_FETCHED = WM_APP + 1;
// The display or the work area has changed.
const UINT WM_SCREEN_CHANGED = WM_APP + 2;

class CTaviroDlg : public DialogBase {
public:
    // `instance`, when given, learns the board's window so that a second start finds it.
    explicit CTaviroDlg(BoardInstance* instance = nullptr);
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
    // Start-up (TaviroDlg.cpp)
    void FinishStart();
    void AddAboutItem();
    void CreateFonts();
    void PlaceTopRight();
    bool PlaceWhereDropped();
    bool MoveIfSeenAt(ScreenPoint corner);
    void MakeColourKeyed();
    void LayOutByMode();
    void AddNotifyIcon();
    HICON Icon() const { return m_icon ? m_icon->Get() : nullptr; }

    // The display scale (TaviroDlgScale.cpp)
    void LayOutForDpi();
    void MakeDigitStrip();
    void MakeChalkboard();
    void KeepDrawnChalkboard();
    void OnDpiChanged(int dpi, const RECT& suggested);

    // Reading Text.ini (TaviroDlgLoad.cpp)
    BOOL WriteDefaultSettings(std::string path);
    void LoadSettings();

    // Web motto (WebMotto.cpp)
    void StartMottoFetch();
    void TryMottoAgainIfDue(CTime now);
    void OnMottoFetched(WPARAM tryNumber);
    void ShowMottoBody(const std::string& body);

    // Clock (TaviroDlgClock.cpp)
    void ShowRemainingTime(CTime now);
    void PlaySoundFile();

    // Painting (TaviroDlgPaint.cpp)
    void PaintMinimised();
    void PaintBackground(HDC dc, const RECT& client);

    // Where the board stands (TaviroDlgPlace.cpp)
    void DragAndRememberPlace();

    // Display changes and coming forward (TaviroDlgDisplay.cpp)
    void OnDisplayChange();
    void KeepOnScreen();
    void ComeForward();
    void ShowFromIcon();

    // Mouse, menu and icon (TaviroDlgMenu.cpp)
    void OnSysCommand(WPARAM id, LPARAM lParam);
    void TrackBoardMenu(POINT screenPoint, UINT flags);
    LRESULT OnNotifyIcon(WPARAM wParam, LPARAM lParam);
    void OnMenuSettings();
    void OnMenuAbout();
    void OnMenuClose();
    void OnMenuRestart();

    // The DPI the board is drawn for, and its template's places at 96 dpi.
    int m_dpi = 96;
    BoardLayout m_layout;
    // The chalkboard drawn for m_dpi; at 96 dpi the picture in the resources
    // is used instead, loaded when painting.
    Bitmap m_chalkboard;
    bool m_chalkboardToKeep = false;           // drawn at this start, not read from an earlier one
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
    std::unique_ptr<IconResource> m_icon;  // from the end of the start
    NotifyIcon m_notifyIcon{kIconRetryTimer};
    int m_bMinimized = 0;
    BoardInstance* m_instance = nullptr;
    // Where the default place put the board last; a board still there follows the work area.
    std::optional<POINT> m_defaultPlace;

    // The daily sentence: the try under way, how many found no network, and when to try again.
    std::unique_ptr<SentenceFetch> m_mottoFetch;
    int m_mottoTries = 0;
    int m_failedMottoTries = 0;
    long long m_mottoStartedAt = 0;
    std::optional<long long> m_nextMottoTry;

    // Decides when the midnight restart and the bell are due, once each.
    std::unique_ptr<TickSchedule> m_schedule;
};
