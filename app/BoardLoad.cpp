// The board's start-up reading of Text.ini.
#include <windows.h>

#include "app/Taviro.h"
#include "app/TaviroDlg.h"
#include "core/board_settings.h"
#include "core/target_moment.h"
#include "ui/settings_file.h"

namespace {

// The board's face names before it has read the file: the defaults of the three font keys.
FaceNames FacesOf(const std::string& title, const std::string& display, const std::string& motto)
{
    FaceNames faces;
    faces.title = title;
    faces.display = display;
    faces.motto = motto;
    return faces;
}

}  // namespace

// The whole file appears at once, or not at all; a file that another board wrote meanwhile
// stays as it is. When nothing can be written, the board still shows its defaults.
BOOL CTaviroDlg::WriteDefaultSettings(std::string path)
{
    if (SettingsFileExists(path)) return TRUE;
    const FaceNames faces = FacesOf(m_strTitleFont, m_strDisplayFont, m_strMottoFont);
    const int year = CTime::GetCurrentTime().GetYear();
    return CreateSettingsFile(path, DefaultSettings(year, faces)) ? TRUE : FALSE;
}

void CTaviroDlg::LoadSettings()
{
    // A key the file lacks reads as its default, so a damaged file still shows a board.
    const FaceNames faces = FacesOf(m_strTitleFont, m_strDisplayFont, m_strMottoFont);
    const int year = CTime::GetCurrentTime().GetYear();
    const BoardSettings settings =
        ReadBoardSettings(StoredOrDefault(ReadStoredSetting, year, faces));
    m_strTitle = settings.title;
    m_strTitleFont = settings.titleFont;
    m_strDisplayFont = settings.displayFont;
    m_strMottoHeading = settings.mottoHeading;
    m_strMottoFont = settings.mottoFont;
    g_tmTarget = TargetMoment(settings.targetYear, settings.targetMonth, settings.targetDay,
                              settings.targetHour, settings.targetMinute, settings.targetSecond,
                              CTime::GetCurrentTime());
    m_strDayUnit = settings.dayUnit;
    m_strHourUnit = settings.hourUnit;
    m_strMinuteUnit = settings.minuteUnit;
    m_strSecondUnit = settings.secondUnit;
    g_nBoardColour = settings.boardColour;
    const std::string body = settings.autoMotto ? FetchMottoBody() : settings.ownMotto;
    m_strMotto = ComposeMotto(body, settings.signature);
    m_crTitle = settings.titleColour;
    m_crDisplay = settings.displayColour;
    m_crMotto = settings.mottoColour;
    m_nMode = settings.mode;
    g_bPlaySound = settings.playSound ? TRUE : FALSE;
    m_strSchedule = settings.schedule;
    m_nSoundHour = settings.soundHour;
    m_nSoundMinute = settings.soundMinute;
    m_nSoundSecond = settings.soundSecond;
    m_strSoundFile = settings.soundFile;
    m_schedule = std::make_unique<TickSchedule>(g_tmTarget.Seconds(), g_bPlaySound != FALSE,
                                                m_strSchedule, m_nSoundHour, m_nSoundMinute,
                                                m_nSoundSecond);
    UpdateData(FALSE);
}
