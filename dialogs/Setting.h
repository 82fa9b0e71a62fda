// The settings dialog: everything the board shows except the sound. It shows
// the record as the file holds it when it opens and hands the edited one on at
// save; the board picks the new values up at its next start.
#pragma once
#include <windows.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/board_settings.h"
#include "dialogs/MyMessage.h"
#include "dialogs/Sound.h"
#include "ui/dialog.h"
#include "ui/gdi.h"
#include "ui/icon.h"
#include "ui/settings_file.h"

class CSetting : public DialogBase {
public:
    // It reads the file through `read` as it opens, and so does the sound dialog it opens, which
    // shows the board's play flag; each hands its save to `save` with its own reading's access.
    CSetting(bool boardPlaysSound, SettingsSource read, SettingsSaver save);
    ~CSetting() override;

protected:
    void DoDataExchange(DataExchange& dx) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(int id, int notifyCode, HWND control) override;
    HBRUSH OnCtlColor(HDC dc, HWND control, UINT type) override;
    MessageResult OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void BindControls();

    // Opening (Setting.cpp)
    void FillChoiceLists();
    void ReadTargetMoment();
    void ReadFlagsAndTexts();
    void ReadColours();
    void ShowSoundIcon();

    // Handlers (Setting.cpp)
    void OnAutoMotto();
    void OnSound();

    // Saving (SettingSave.cpp)
    bool TargetTooFarAhead() const;
    bool IsChecked(int id) const;
    BoardSettings EditedSettings() const;
    std::string SelectedItemText(HWND comboBox) const;

    // The mode buttons (SettingMode.cpp)
    void CheckSavedMode();
    DisplayMode CheckedMode() const;

    // Colour boxes (SettingColours.cpp)
    struct ColourBox {
        int id;
        COLORREF* colour;
        Brush* brush;
    };
    std::array<ColourBox, 3> ColourBoxes();  // in the order presses are tested
    BOOL IsCursorInControl(int id) const;
    void ChooseBoxColour(const ColourBox& box);
    void RefreshColourBrushes();
    BOOL ParseRgbText(const std::string& text, COLORREF* colour) const;
    BOOL FormatRgbText(std::string* text, COLORREF colour) const;

    // Font lists (SettingFonts.cpp)
    void FillFontLists();
    static std::vector<std::string> EnumerateFonts(HWND window);

    // Run at logon (SettingRunKey.cpp)
    void SetRunAtStartup(bool wanted);

    const SettingsSource m_read;
    const SettingsSaver m_save;
    BoardSettings m_settings;  // as read at this opening
    SettingsAccess m_access = SettingsAccess::Usable;

    COLORREF m_crTitle = 0;
    COLORREF m_crDisplay = 0;
    COLORREF m_crMotto = 0;
    CMyMessage m_dlgMessage;
    CSound m_dlgSound;
    HWND m_btnSound = nullptr;
    HWND m_cbDisplayFont = nullptr;
    HWND m_cbMottoFont = nullptr;
    HWND m_cbTitleFont = nullptr;
    HWND m_editMottoColour = nullptr;
    HWND m_editDisplayColour = nullptr;
    HWND m_cbBoardColour = nullptr;
    HWND m_editTitleColour = nullptr;
    HWND m_cbTitle = nullptr;
    int m_nYear = 0;
    int m_nMonth = 0;
    int m_nDay = 0;
    int m_nHour = 0;
    int m_nMinute = 0;
    std::string m_strOwnMotto;
    BOOL m_bAutoMotto = 0;
    std::string m_strSignature;
    int m_nSecond = 0;
    BOOL m_bRunAtStartup = 0;
    std::string m_strMottoHeading;

    // An edit control fills its background with the brush it is given, so
    // each colour box gets a brush of its held colour.
    Brush m_brTitle;
    Brush m_brDisplay;
    Brush m_brMotto;
    std::unique_ptr<IconResource> m_iconSound;
};
