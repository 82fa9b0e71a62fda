/*
 * Checks how stored text becomes a BoardSettings record, and how helpers turn that record into
 * what the board and the settings dialog show. Most tests start from the default values, replace a
 * few keys, hand ReadBoardSettings a lookup function and compare fields or derived values such as
 * the title, the motto block or the target moment. The lookup tells an absent key (nullopt) from a
 * blank one (empty string): a file with no keys reads as the defaults, while a single absent key
 * reads as blank. The year 2024 is passed in throughout, so results do not depend on the day of
 * the run.
 */
#include "core/board_settings.h"

#include <map>
#include <optional>
#include <set>
#include <string>

#include "core/rgb_text.h"
#include "core/target_moment.h"
#include "local_time_fixture.h"

namespace {

// A settings file as the private-profile reader sees it: a missing key reads as "".
class SettingsFile {
public:
    explicit SettingsFile(std::map<SettingKey, std::string> values) : values_(std::move(values)) {}

    // The cast from position to key relies on DefaultSettings listing its pairs in SettingKey
    // order; an entry out of order would file its value under the wrong key.
    static SettingsFile Defaults()
    {
        std::map<SettingKey, std::string> values;
        const auto defaults = DefaultSettings(2024);
        for (size_t i = 0; i < defaults.size(); ++i) {
            values[static_cast<SettingKey>(i)] = defaults[i].second;
        }
        return SettingsFile(values);
    }

    // Works on a copy, so calls can be chained from Defaults() and one case's change cannot leak
    // into the next. Passing "" stores a blank key; it does not remove the key.
    SettingsFile With(SettingKey key, const std::string& value) const
    {
        SettingsFile changed = *this;
        changed.values_[key] = value;
        return changed;
    }

    // Not const, because the lookup notes in read_ each key it is asked for. Clearing first makes
    // WasRead answer for the latest Load alone.
    BoardSettings Load()
    {
        read_.clear();
        return ReadBoardSettings(
            [this](SettingKey key) -> std::optional<std::string> {
                read_.insert(key);
                const auto found = values_.find(key);
                if (found == values_.end()) return std::nullopt;
                return found->second;
            },
            2024);
    }

    bool WasRead(SettingKey key) const { return read_.count(key) != 0; }

private:
    std::map<SettingKey, std::string> values_;
    std::set<SettingKey> read_;
};

class BoardSettingsTest : public FixedTimeZoneTest {};

// The expected values are written out rather than taken from DefaultSettings, so a changed default
// shows up here.
TEST_F(BoardSettingsTest, DefaultFileGivesTheBoardsStartingLook)
{
    SettingsFile file = SettingsFile::Defaults();
    const BoardSettings s = file.Load();
    EXPECT_EQ(TitleShown(s), "中考Taviro");
    EXPECT_EQ(MottoHeadingShown(s), "勉我自强:");
    EXPECT_EQ(s.titleFont, "黑体");
    EXPECT_EQ(s.displayFont, "黑体");
    EXPECT_EQ(s.mottoFont, "宋体");
    EXPECT_EQ(s.titleColour, MakeRgb(255, 255, 255));
    EXPECT_EQ(s.displayColour, MakeRgb(255, 0, 0));
    EXPECT_EQ(s.mottoColour, MakeRgb(0, 255, 255));
    EXPECT_EQ(BoardColourOf(s), BoardColour::Yellow);
    EXPECT_EQ(s.mode, DisplayMode::Full);
    EXPECT_EQ(s.autoMotto, 1);
    EXPECT_FALSE(s.playSound);
    EXPECT_EQ(s.schedule, "每天");
    EXPECT_EQ(s.soundHour, 6);
    EXPECT_EQ(s.soundMinute, 0);
    EXPECT_EQ(s.soundSecond, 0);
    EXPECT_EQ(s.soundFile, "");

    // With base year 2024 the default target is 09:00 on 21 June 2025, still ahead of this moment.
    CTime now;
    ASSERT_TRUE(CTime::FromLocal(2024, 3, 15, 12, 0, 0, &now));
    CTime expected;
    ASSERT_TRUE(CTime::FromLocal(2025, 6, 21, 9, 0, 0, &expected));
    EXPECT_EQ(TargetMoment(s.targetYear, s.targetMonth, s.targetDay, s.targetHour, s.targetMinute,
                           s.targetSecond, now),
              expected);
}

// The record holds every key, so the settings dialog shows the typed motto and the logon box
// even while the web motto is on; the board still uses the typed motto only when it is off.
TEST_F(BoardSettingsTest, EveryKeyIsReadIntoTheRecord)
{
    SettingsFile file =
        SettingsFile::Defaults().With(kOwnMotto, "好好学习").With(kRunAtStartup, "1");
    const BoardSettings s = file.Load();
    for (int i = 0; i < kKeyCount; ++i)
        EXPECT_TRUE(file.WasRead(static_cast<SettingKey>(i)))
            << KeyName(static_cast<SettingKey>(i));
    EXPECT_EQ(s.ownMotto, "好好学习");
    EXPECT_TRUE(s.runAtStartup);
    EXPECT_EQ(s.autoMotto, 1);
}

struct MottoCase {
    const char* autoMotto;
    const char* ownMotto;
    const char* signature;
    bool fetches;
    bool ticked;        // the settings dialog's box
    const char* block;  // made from the typed motto when it is used
};

// The flag is read as a number: blank and "x" give 0, so nothing is fetched. The rows with 2 and
// -1 separate the two rules: not zero, so fetched, but not 1, so the box stays clear. The block is
// composed whatever the flag says: a tab, the motto, CR LF, five tabs, the signature. The tabs and
// line break stay even when both texts are blank.
constexpr MottoCase kMottoCases[] = {
    {"0", "好好学习", "三年二班", false, false, "\t好好学习\r\n\t\t\t\t\t三年二班"},
    {"0", "", "", false, false, "\t\r\n\t\t\t\t\t"},
    {"", "好好学习", "", false, false, "\t好好学习\r\n\t\t\t\t\t"},
    {"x", "好好学习", "", false, false, "\t好好学习\r\n\t\t\t\t\t"},
    {"1", "好好学习", "三年二班", true, true, "\t好好学习\r\n\t\t\t\t\t三年二班"},
    {"2", "好好学习", "", true, false, "\t好好学习\r\n\t\t\t\t\t"},
    {"-1", "好好学习", "", true, false, "\t好好学习\r\n\t\t\t\t\t"},
};

// Blank and text without a number read as 0: the typed motto.
TEST_F(BoardSettingsTest, WebMottoIsFetchedForAnyNumberButZeroAndTickedForOneOnly)
{
    for (const MottoCase& c : kMottoCases) {
        SettingsFile file = SettingsFile::Defaults()
                                .With(kAutoMotto, c.autoMotto)
                                .With(kOwnMotto, c.ownMotto)
                                .With(kSignature, c.signature);
        const BoardSettings s = file.Load();
        EXPECT_EQ(FetchesWebMotto(s), c.fetches) << c.autoMotto;
        EXPECT_EQ(WebMottoTicked(s), c.ticked) << c.autoMotto;
        EXPECT_EQ(ComposeMotto(s.ownMotto, s.signature), c.block) << c.autoMotto;
    }
}

// The dialog's box writes back what it shows: ticked, 1, which the board fetches for; clear, 0.
TEST(WebMottoBox, ASaveWritesOneForATickAndZeroForAClearBox)
{
    // 2 and -1 start out fetched but unticked. A save replaces either one, so saving the clear box
    // over a 2 stores 0 and the fetching stops.
    for (int stored : {0, 1, 2, -1}) {
        BoardSettings settings;
        settings.autoMotto = stored;
        SetWebMottoTicked(&settings, true);
        EXPECT_EQ(1, settings.autoMotto) << stored;
        EXPECT_TRUE(WebMottoTicked(settings) && FetchesWebMotto(settings)) << stored;
        SetWebMottoTicked(&settings, false);
        EXPECT_EQ(0, settings.autoMotto) << stored;
        EXPECT_FALSE(WebMottoTicked(settings) || FetchesWebMotto(settings)) << stored;
    }
}

// A motto with its own line break and tab goes in unchanged; text is added only before and after
// it, so the second line keeps its single tab.
TEST_F(BoardSettingsTest, WebMottoSitsBetweenTheTabAndTheSignature)
{
    EXPECT_EQ(ComposeMotto("坚持下去。\r\n\tKeep going.", "三年二班"),
              "\t坚持下去。\r\n\tKeep going.\r\n\t\t\t\t\t三年二班");
}

struct ColourWordCase {
    const char* word;
    BoardColour colour;
};

// Blue, Red and Yellow need their exact word. An unlisted word and a blank both give Green, and so
// does 蓝色 with a trailing space, which shows that the word is not trimmed before it is matched.
constexpr ColourWordCase kColourWords[] = {
    {"蓝色", BoardColour::Blue},   {"红色", BoardColour::Red},   {"黄色", BoardColour::Yellow},
    {"绿色", BoardColour::Green},  {"紫色", BoardColour::Green}, {"", BoardColour::Green},
    {"蓝色 ", BoardColour::Green},
};

TEST_F(BoardSettingsTest, BoardColourWordsPickTheStrip)
{
    for (const ColourWordCase& c : kColourWords) {
        SettingsFile file = SettingsFile::Defaults().With(kBoardColour, c.word);
        const BoardSettings s = file.Load();
        EXPECT_EQ(BoardColourOf(s), c.colour) << c.word;
        EXPECT_EQ(s.boardColourWord, c.word) << "kept for the dialog's list";
    }
}

struct ModeCase {
    const char* stored;
    DisplayMode mode;
};

// Of the numbers here only 1 and 2 have a layout of their own; 3, 0, 7 and blank all give
// MottoOnly. "2x" is read up to the first non-digit, so it counts as 2.
constexpr ModeCase kModes[] = {
    {"1", DisplayMode::Full},      {"2", DisplayMode::Compact},   {"3", DisplayMode::MottoOnly},
    {"0", DisplayMode::MottoOnly}, {"7", DisplayMode::MottoOnly}, {"", DisplayMode::MottoOnly},
    {"2x", DisplayMode::Compact},
};

TEST_F(BoardSettingsTest, StoredModeNumbersPickTheLayout)
{
    for (const ModeCase& c : kModes) {
        SettingsFile file = SettingsFile::Defaults().With(kMode, c.stored);
        EXPECT_EQ(file.Load().mode, c.mode) << c.stored;
    }
}

struct PlayFlagCase {
    const char* text;
    bool on;
};

// The text is judged as a number, not as a string: "01" is 1 and switches playback on, while 2 and
// -1 leave it off. This is stricter than the web motto, which is fetched for 2 and -1 as well.
constexpr PlayFlagCase kPlayFlags[] = {{"1", true}, {"0", false}, {"2", false},
                                       {"", false}, {"01", true}, {"-1", false}};

TEST_F(BoardSettingsTest, OnlyOneSwitchesTimedPlaybackOn)
{
    for (const PlayFlagCase& c : kPlayFlags) {
        SettingsFile file = SettingsFile::Defaults().With(kPlaySound, c.text);
        EXPECT_EQ(file.Load().playSound, c.on) << c.text;
    }
}

struct PlayTimeCase {
    const char* hour;
    const char* minute;
    const char* second;
    int wantHour, wantMinute, wantSecond;
};

// Leading digits count and the rest is dropped, so 6点 is 6 and 30分 is 30; text with no leading
// digit, such as 点, gives 0, as does a blank.
constexpr PlayTimeCase kPlayTimes[] = {
    {"06", "30", "00", 6, 30, 0}, {"6", "30", "0", 6, 30, 0}, {"6点", "30分", "", 6, 30, 0},
    {"", "", "", 0, 0, 0},        {"点", "x", " ", 0, 0, 0},
};

TEST_F(BoardSettingsTest, PlayTimeReadsLikeAtoi)
{
    for (const PlayTimeCase& c : kPlayTimes) {
        SettingsFile file = SettingsFile::Defaults()
                                .With(kSoundHour, c.hour)
                                .With(kSoundMinute, c.minute)
                                .With(kSoundSecond, c.second);
        const BoardSettings s = file.Load();
        EXPECT_EQ(s.soundHour, c.wantHour) << c.hour;
        EXPECT_EQ(s.soundMinute, c.wantMinute) << c.minute;
        EXPECT_EQ(s.soundSecond, c.wantSecond) << c.second;
    }
}

// June has 30 days, so 31 June is one day past its end and becomes 1 July. The hour stays at the
// default 9: only the date carries.
TEST_F(BoardSettingsTest, DayPastTheMonthsEndCarriesIntoTheNextMonth)
{
    SettingsFile file = SettingsFile::Defaults().With(kMonth, "6").With(kDay, "31");
    const BoardSettings s = file.Load();
    CTime now;
    ASSERT_TRUE(CTime::FromLocal(2024, 3, 15, 12, 0, 0, &now));
    const CTime target = TargetMoment(s.targetYear, s.targetMonth, s.targetDay, s.targetHour,
                                      s.targetMinute, s.targetSecond, now);
    EXPECT_EQ(target.GetMonth(), 7);
    EXPECT_EQ(target.GetDay(), 1);
    EXPECT_EQ(target.GetHour(), 9);
}

// A file that holds none of the keys (empty, without the section) reads as a new file: the
// default board, not an invisible one.
TEST_F(BoardSettingsTest, AFileWithoutKeysReadsAsANewFile)
{
    // With an empty map every lookup gives nullopt, the one case in these tests where missing keys
    // bring back the defaults.
    SettingsFile file({});
    const BoardSettings s = file.Load();
    EXPECT_EQ(TitleShown(s), "中考Taviro");
    EXPECT_EQ(s.titleColour, MakeRgb(255, 255, 255));
    EXPECT_EQ(BoardColourOf(s), BoardColour::Yellow);
    EXPECT_EQ(s.autoMotto, 1);
    EXPECT_EQ(s.mode, DisplayMode::Full);
    EXPECT_EQ(s.schedule, "每天");
    EXPECT_EQ(s.soundHour, 6);
    EXPECT_EQ(s.targetYear, 2025);
    EXPECT_EQ(s.targetMonth, 6);
    EXPECT_EQ(s.targetDay, 21);
}

// Every key present and blank: each reads as its form reads blank.
TEST_F(BoardSettingsTest, EveryKeyBlankGivesTheDocumentedFallbacks)
{
    // Every key is present here, so the reader must not take this for a new file although it holds
    // no text.
    std::map<SettingKey, std::string> blank;
    for (int i = 0; i < kKeyCount; ++i) blank[static_cast<SettingKey>(i)] = "";
    SettingsFile file(blank);
    const BoardSettings s = file.Load();
    // Only the fixed parts are left when the stored text is blank: "Taviro" after the title and
    // the colon after the heading.
    EXPECT_EQ(TitleShown(s), "Taviro");
    EXPECT_EQ(MottoHeadingShown(s), ":");
    EXPECT_EQ(s.titleFont, "") << "the font mapper picks a face";
    EXPECT_EQ(s.mottoFont, "");
    EXPECT_EQ(s.titleColour, MakeRgb(0, 0, 0));
    EXPECT_EQ(s.mottoColour, MakeRgb(0, 0, 0));
    EXPECT_EQ(BoardColourOf(s), BoardColour::Green);
    EXPECT_EQ(s.autoMotto, 0);
    EXPECT_EQ(ComposeMotto(s.ownMotto, s.signature), "\t\r\n\t\t\t\t\t");
    EXPECT_EQ(s.mode, DisplayMode::MottoOnly);
    EXPECT_FALSE(s.playSound);
    EXPECT_EQ(s.schedule, "");
    EXPECT_EQ(s.soundHour, 0);
    EXPECT_EQ(s.soundFile, "");
    // Zero stays in the record as read; the default moment comes in only when TargetMoment is
    // asked, below.
    EXPECT_EQ(s.targetYear, 0);
    EXPECT_EQ(s.targetMonth, 0);
    CTime now;
    ASSERT_TRUE(CTime::FromLocal(2024, 3, 15, 12, 0, 0, &now));
    EXPECT_EQ(TargetMoment(s.targetYear, s.targetMonth, s.targetDay, s.targetHour, s.targetMinute,
                           s.targetSecond, now),
              DefaultTargetMoment(now))
        << "a target outside the calendar counts to the default one";
}

TEST_F(BoardSettingsTest, TitleAndOddValuesAreKeptAsRead)
{
    SettingsFile file = SettingsFile::Defaults()
                            .With(kTitle, "高考")
                            .With(kMode, "7")
                            .With(kMottoColour, "300,-1,7")
                            .With(kSchedule, "工作日[周一至周五]")
                            .With(kSoundFile, ".\\text.wav");
    const BoardSettings s = file.Load();
    EXPECT_EQ(TitleShown(s), "高考Taviro");
    EXPECT_EQ(s.mode, DisplayMode::MottoOnly);
    // Each part wraps into one byte: 300 - 256 = 44 and -1 + 256 = 255, while 7 fits as it is.
    EXPECT_EQ(s.mottoColour, MakeRgb(44, 255, 7));
    EXPECT_EQ(s.schedule, "工作日[周一至周五]");
    EXPECT_EQ(s.soundFile, ".\\text.wav");
}

// Only the given keys are in the file.
StoredSetting StoredFrom(const std::map<SettingKey, std::string>& held)
{
    // The map is captured by copy, so the returned function stays valid after the caller's
    // temporary map is gone.
    return [held](SettingKey key) -> std::optional<std::string> {
        const auto found = held.find(key);
        if (found == held.end()) return std::nullopt;
        return found->second;
    };
}

}  // namespace

// A file holding only a blank title and the mode: the title stays blank, the mode is used, and
// every other key reads as the same key blank.
TEST_F(BoardSettingsTest, AKeyTheFileLacksReadsAsTheSameKeyBlank)
{
    // Two keys are present, so the file does not count as new and the absent keys fall to their
    // blank readings: the board colour is Green, for example, not the default Yellow.
    const BoardSettings s = ReadBoardSettings(StoredFrom({{kTitle, ""}, {kMode, "2"}}), 2024);
    EXPECT_EQ(TitleShown(s), "Taviro") << "present but empty";
    EXPECT_EQ(s.mode, DisplayMode::Compact);
    EXPECT_EQ(MottoHeadingShown(s), ":");
    EXPECT_EQ(s.titleFont, "");
    EXPECT_EQ(s.titleColour, MakeRgb(0, 0, 0));
    EXPECT_EQ(s.displayColour, MakeRgb(0, 0, 0));
    EXPECT_EQ(BoardColourOf(s), BoardColour::Green);
    EXPECT_EQ(s.autoMotto, 0);
    EXPECT_FALSE(s.playSound);
    EXPECT_EQ(s.schedule, "");
    EXPECT_EQ(s.soundHour, 0);
    EXPECT_EQ(s.targetYear, 0);
}

// Each key in turn left out of a default file, or left blank in it, reads alike in every field.
TEST_F(BoardSettingsTest, EachKeyMissingReadsAsThatKeyBlank)
{
    // Starting from a full file means that removing one key never leaves an empty file, which
    // would read as the defaults instead.
    std::map<SettingKey, std::string> full;
    const auto defaults = DefaultSettings(2024);
    for (size_t i = 0; i < defaults.size(); ++i)
        full[static_cast<SettingKey>(i)] = defaults[i].second;
    for (int i = 0; i < kKeyCount; ++i) {
        const SettingKey key = static_cast<SettingKey>(i);
        std::map<SettingKey, std::string> missing = full;
        missing.erase(key);
        std::map<SettingKey, std::string> blank = full;
        blank[key] = "";
        const BoardSettings a = ReadBoardSettings(StoredFrom(missing), 2024);
        const BoardSettings b = ReadBoardSettings(StoredFrom(blank), 2024);
        // All fields are compared, not just the one belonging to the changed key, so a missing key
        // that alters some other field is caught too.
        for (int j = 0; j < kKeyCount; ++j)
            EXPECT_TRUE(ReadsAlike(static_cast<SettingKey>(j), a, b))
                << KeyName(key) << " missing, field of " << KeyName(static_cast<SettingKey>(j));
    }
}

// Numbers and flags read as atoi reads them: blank and letters are 0, so a blank mode is the
// motto-only board and a blank 自动 the typed motto.
TEST_F(BoardSettingsTest, BlankNumbersReadAsZero)
{
    const std::map<SettingKey, std::string> held = {
        {kMode, " "},  {kYear, ""},    {kMonth, "x"},    {kDay, "  "},        {kHour, ""},
        {kMinute, ""}, {kSecond, "0"}, {kAutoMotto, ""}, {kPlaySound, "abc"}, {kOwnMotto, ""}};
    const BoardSettings s = ReadBoardSettings(StoredFrom(held), 2024);
    EXPECT_EQ(s.mode, DisplayMode::MottoOnly);
    EXPECT_EQ(s.targetYear, 0);
    EXPECT_EQ(s.targetMonth, 0);
    EXPECT_EQ(s.targetHour, 0);
    EXPECT_EQ(s.autoMotto, 0);
    EXPECT_FALSE(s.playSound);

    // A written 0 gives the same layout as the blank mode above. The 2 is stored as 2, not cut
    // down to 1, which is what lets the fetch rule and the tick rule give different answers.
    const BoardSettings two =
        ReadBoardSettings(StoredFrom({{kMode, "0"}, {kAutoMotto, "2"}}), 2024);
    EXPECT_EQ(two.mode, DisplayMode::MottoOnly);
    EXPECT_EQ(two.autoMotto, 2) << "kept as it stands";
    EXPECT_TRUE(FetchesWebMotto(two)) << "the board fetches";
    EXPECT_FALSE(WebMottoTicked(two)) << "the dialog leaves its box clear";
}
