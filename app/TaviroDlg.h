// The board window: a borderless, colour-keyed dialog in the top right corner
// that counts down to the target moment.
#pragma once
#include <windows.h>
#include <shellapi.h>

#include <memory>
#include <string>

#include "app/NumberCtrl.h"
#include "core/schedule.h"
#include "ui/dialog.h"
#include "ui/gdi.h"

// Notification icon callback.
#define WM_NOTIFYICON_CALLBACK (WM_USER + 100)
// The one-shot timer that adds the notification icon once the board shows.
const UINT_PTR kNotifyIconTimer = 2;

class CTaviroDlg : public DialogBase {
public:
    CTaviroDlg();
    ~CTaviroDlg() override;

    void OnMenuRestart();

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
    // Start-up
    void AddAboutItem();
    BOOL WriteDefaultSettings(std::string path);
    void LoadSettings();
    void CreateFonts();
    void PlaceTopRight();
    void MakeColourKeyed();
    void LayOutByMode();
    void AddNotifyIcon();

    // Web motto
    bool GetUrlText(const std::string& url, std::string* text);
    std::string ConvertCodePage(const std::string& text, UINT from, UINT to);
    std::string ExtractMottoText(const std::string& reply);
    std::string FetchMottoBody();

    // Clock
    void PlaySoundFile();

    // Painting
    void PaintMinimised();
    void PaintBackground(HDC dc, const RECT& client);

    // Mouse, menu and icon
    void OnSysCommand(WPARAM id, LPARAM lParam);
    void TrackBoardMenu(POINT screenPoint, UINT flags);
    LRESULT OnNotifyIcon(WPARAM wParam, LPARAM lParam);
    void OnMenuSettings();
    void OnMenuAbout();
    void OnMenuClose();

    CNumberCtrl m_boardDays;
    CNumberCtrl m_boardHours;
    CNumberCtrl m_boardMinutes;
    CNumberCtrl m_boardSeconds;
    Font m_fontTitle;
    Font m_fontDisplay;
    Font m_fontMotto;
    COLORREF m_crTitle = 0;
    COLORREF m_crDisplay = 0;
    COLORREF m_crMotto = 0;
    NOTIFYICONDATAA m_nid{};
    int m_bMinimized = 0;
    int m_nMode = 1;
    std::string m_strTitleFont = "黑体";
    std::string m_strDisplayFont = "黑体";
    std::string m_strMottoFont = "宋体";
    std::string m_strSchedule;
    int m_nSoundHour = 0;
    int m_nSoundMinute = 0;
    int m_nSoundSecond = 0;
    std::string m_strSoundFile;
    std::string m_strTitle;
    std::string m_strMotto;
    std::string m_strBoardText[4];
    std::string m_strMottoHeading;
    std::string m_strDayUnit;
    std::string m_strHourUnit;
    std::string m_strMinuteUnit;
    std::string m_strSecondUnit;
    HICON m_hIcon;

    // Decides when the midnight restart and the bell are due, once each.
    std::unique_ptr<TickSchedule> m_schedule;
    bool m_bIconAdded = false;
};
