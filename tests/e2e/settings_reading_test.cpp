// Text.ini as a teacher edits it by hand: the board and its settings dialog read it alike, a
// save writes what the dialog showed and leaves the board as it was, and the file is read and
// edited as Wine's own profile functions read and edit it.
#include <winsock2.h>

#include "tests/e2e/settings_support.h"
#include "tests/e2e/sound_support.h"

#include <gtest/gtest.h>

#include <memory>

#include "resource.h"

namespace {

using namespace settings_e2e;

const char kRestartNotice[] = "重启程序，设置生效";
const char kSection[] = "屏幕计时器";
const char kMissing[] = "\x01missing";

// What Wine's own reader gives for a key of the board's section.
std::string ProfileValue(const std::string& path, const char* key)
{
    char value[1024] = {};
    ::GetPrivateProfileStringA(kSection, key, kMissing, value, sizeof value, path.c_str());
    return value;
}

int Occurrences(const std::string& text, const std::string& part)
{
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// What the board shows of its settings.
struct Shown {
    std::string title;
    std::string heading;
    bool digitBoards;
    bool operator==(const Shown& other) const
    {
        return title == other.title && heading == other.heading && digitBoards == other.digitBoards;
    }
};

Shown ShownBy(const Board& board)
{
    return {ItemText(board.Window(), IDC_TITLE), ItemText(board.Window(), IDC_MOTTO_HEADING),
            IsItemVisible(board.Window(), IDC_BOARD_DAYS)};
}

class HandEditedFile : public ::testing::Test {
protected:
    void Start(const std::string& bytes, const char* name = "hand")
    {
        folder_ = FreshFolder(name);
        WriteFileBytes(Path(), bytes);
        StartBoard();
    }

    void StartBoard()
    {
        board_.reset();
        board_ = std::make_unique<Board>(folder_);
        ASSERT_TRUE(board_->WaitForWindow());
    }

    // Opens the settings, lets `edit` change what it will, saves and takes the restart notice.
    void SaveSettings(const std::function<void(HWND)>& edit = [](HWND) {})
    {
        HWND dialog = OpenSettingsDialog(*board_);
        ASSERT_TRUE(dialog);
        edit(dialog);
        Click(dialog, IDOK);
        EXPECT_EQ(kRestartNotice, sound_e2e::TakeNotice(*board_));
        ASSERT_TRUE(WaitUntilGone(dialog));
    }

    // The menu's 重启 as far as the settings go: a new board on the same folder.
    void Restart()
    {
        board_->Close();
        ASSERT_TRUE(board_->WaitForExit(20000));
        StartBoard();
    }

    std::string Path() const { return folder_ + "\\Text.ini"; }

    std::string folder_;
    std::unique_ptr<Board> board_;
};

// --- Saving untouched -------------------------------------------------------

struct UntouchedCase {
    std::string name;
    std::string bytes;
    std::string saved;  // the file after an untouched save
};

std::vector<UntouchedCase> UntouchedCases()
{
    const IniEntries sample = SampleSettings();
    IniEntries sampleWithoutTexts;
    for (const auto& [key, value] : sample)
        if (key != "签名" && key != "撰写") sampleWithoutTexts.emplace_back(key, value);
    return {
        // Read as a new file, so saved as one, with the sound dialog's defaults besides.
        {"EmptyFile", "", ""},
        {"OnlyTheSection", "[屏幕计时器]\r\n", ""},
        {"EveryKeyAsTheDialogWritesIt", IniText(sample), IniText(sample)},
        // A key the dialog shows is filled in, blank as it read.
        {"TextKeysMissing", IniText(sampleWithoutTexts),
         IniText(sampleWithoutTexts) + "撰写=\r\n签名=\r\n"},
    };
}

// Opening the settings and pressing 保存 without touching anything writes every key of the
// dialog as it showed it: a file that holds them so is left alone, one without keys gets the
// whole new file, a missing key is filled in. The board after a restart is the one before.
TEST_F(HandEditedFile, AnUntouchedSaveWritesWhatTheDialogShowed)
{
    for (const UntouchedCase& c : UntouchedCases()) {
        SCOPED_TRACE(c.name);
        Start(c.bytes, "untouched");
        const Shown before = ShownBy(*board_);
        EXPECT_TRUE(before.digitBoards);
        SaveSettings();
        const std::string after = ReadFileBytes(Path());
        if (!c.saved.empty()) {
            EXPECT_EQ(c.saved, after);
        }
        for (const auto& [key, value] : SampleSettings())
            EXPECT_NE(kMissing, ProfileValue(Path(), key.c_str())) << key;
        EXPECT_EQ(1, Occurrences(after, kSection));
        Restart();
        EXPECT_TRUE(ShownBy(*board_) == before) << ShownBy(*board_).title;
    }
}

// The file of a report: a title and a year. The keys it lacks read blank, so the dialog shows
// zeros and the motto-only mode; the teacher corrects the date, and the save writes all 20
// keys of the dialog (not the sound dialog's).
TEST_F(HandEditedFile, ACorrectionWritesEveryKeyOfTheDialog)
{
    Start("[屏幕计时器]\r\n标题=高考\r\n年=2027\r\n");
    EXPECT_FALSE(ShownBy(*board_).digitBoards) << "a blank mode is motto only";
    SaveSettings([](HWND dialog) {
        EXPECT_EQ("0", ItemText(dialog, IDC_SET_MONTH));
        EXPECT_EQ("0", ItemText(dialog, IDC_SET_DAY));
        EXPECT_TRUE(IsChecked(dialog, IDC_SET_MODE_MOTTO));
        EXPECT_FALSE(IsChecked(dialog, IDC_SET_AUTO_MOTTO));
        SetItemText(dialog, IDC_SET_MONTH, "7");
        SetItemText(dialog, IDC_SET_DAY, "1");
        Click(dialog, IDC_SET_MODE_FULL);
    });
    const std::pair<const char*, const char*> written[] = {
        {"标题", "高考"}, {"年", "2027"}, {"月", "7"},  {"日", "1"},    {"时", "0"},
        {"模式", "1"},    {"自动", "0"},  {"撰写", ""}, {"显示牌", ""}, {"主标题色", "0,0,0"}};
    for (const auto& [key, value] : written) EXPECT_EQ(value, ProfileValue(Path(), key)) << key;
    for (const char* key : {"播放", "定时", "声时", "声分", "声秒", "声音文件"})
        EXPECT_EQ(kMissing, ProfileValue(Path(), key)) << key;
    Restart();
    const Shown shown = ShownBy(*board_);
    EXPECT_EQ("高考Taviro", shown.title);
    EXPECT_TRUE(shown.digitBoards);
}

// Blank values on the board: a blank title colour is black, a blank 自动 the typed motto, a
// blank mode the motto-only board; with the mode set, the title shows in its colour.
TEST_F(HandEditedFile, BlankValuesReadAsTheyReadOnTheBoard)
{
    IniEntries entries = With(With(SampleSettings(), "主标题色", ""), "自动", "");
    Start(IniText(With(entries, "模式", "")), "blank");
    EXPECT_FALSE(ShownBy(*board_).digitBoards) << "a blank mode is motto only";
    EXPECT_EQ("\t好好学习\r\n\t\t\t\t\t三班", ItemText(board_->Window(), IDC_MOTTO));

    struct Case {
        const char* stored;
        COLORREF shown;
    };
    for (const Case& c : {Case{"", RGB(0, 0, 0)}, Case{"255,0,0", RGB(255, 0, 0)}}) {
        SCOPED_TRACE(c.stored);
        Start(IniText(With(entries, "主标题色", c.stored)), "blank");
        const Capture title = SettledCapture(WindowRectOf(board_->Item(IDC_TITLE)));
        EXPECT_GT(title.Count(c.shown), 50) << "the title's strokes";
    }
}

// --- The file as the profile functions see it --------------------------------

struct SpellingCase {
    const char* name;
    const char* bytes;
};

const SpellingCase kSpellings[] = {
    {"CarriageReturnsOnly", "[屏幕计时器]\r标题=高考\r年=2027\r"},
    {"LineFeedsOnly", "[屏幕计时器]\n标题=高考\n年=2027\n"},
    {"MixedLineEnds", "; 笔记\r\n[屏幕计时器]\r标题=高考\n年=2027\r\n模式=1"},
    {"BlanksInsideTheBrackets", "[ 屏幕计时器 ]\r\n标题=高考\r\n年=2027\r\n"},
    {"TabsInsideTheBrackets", "[\t屏幕计时器 ]\n标题=高考\n年=2027\n"},
    {"AnotherSectionAfterCarriageReturns", "[其他]\r标题=x\r[屏幕计时器]\r标题=高考\r年=2027\r"},
};

class Spelling : public HandEditedFile, public ::testing::WithParamInterface<SpellingCase> {};

// The board and the dialog read what Wine's reader reads from the same bytes; two saves edit
// that one section, with the file's own line ends, and Wine's reader reads what was saved.
TEST_P(Spelling, ReadsAndSavesAsTheProfileFunctions)
{
    Start(GetParam().bytes, "spelling");
    const std::string title = ProfileValue(Path(), "标题");
    ASSERT_EQ("高考", title) << "Wine's reader";
    EXPECT_EQ(title + "Taviro", ItemText(board_->Window(), IDC_TITLE));
    for (const char* saved : {"期末", "期中"}) {
        SaveSettings([&](HWND dialog) {
            EXPECT_EQ(ProfileValue(Path(), "年"), ItemText(dialog, IDC_SET_YEAR));
            SetItemText(dialog, IDC_SET_TITLE, saved);
            SetItemText(dialog, IDC_SET_MONTH, "7");
            SetItemText(dialog, IDC_SET_DAY, "1");  // the file has none: 0 is refused
        });
        const std::string after = ReadFileBytes(Path());
        EXPECT_EQ(saved, ProfileValue(Path(), "标题"));
        EXPECT_EQ("7", ProfileValue(Path(), "月"));
        EXPECT_EQ(1, Occurrences(after, kSection)) << after;
        EXPECT_EQ(1, Occurrences(after, "月=")) << after;
        const bool crOnly = std::string(GetParam().bytes).find('\n') == std::string::npos;
        if (crOnly) {
            EXPECT_EQ(std::string::npos, after.find('\n')) << "no other line end";
        }
    }
    Restart();
    EXPECT_EQ("期中Taviro", ItemText(board_->Window(), IDC_TITLE));
}

INSTANTIATE_TEST_SUITE_P(Settings, Spelling, ::testing::ValuesIn(kSpellings),
                         [](const ::testing::TestParamInfo<SpellingCase>& info) {
                             return std::string(info.param.name);
                         });

// A save keeps the attributes the teacher gave the file, as Wine's own writer keeps them on a
// copy edited the same way.
TEST_F(HandEditedFile, ASaveKeepsTheFilesAttributes)
{
    const DWORD kinds[] = {FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE,
                           FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE,
                           FILE_ATTRIBUTE_ARCHIVE};
    for (DWORD attributes : kinds) {
        SCOPED_TRACE(attributes);
        Start(IniText(SampleSettings()), "attributes");
        const std::string twin = folder_ + "\\Twin.ini";
        WriteFileBytes(twin, IniText(SampleSettings()));
        ASSERT_TRUE(::SetFileAttributesA(Path().c_str(), attributes));
        ASSERT_TRUE(::SetFileAttributesA(twin.c_str(), attributes));
        SaveSettings([](HWND dialog) { SetItemText(dialog, IDC_SET_TITLE, "期末"); });
        ASSERT_TRUE(::WritePrivateProfileStringA(kSection, "标题", "期末", twin.c_str()));
        EXPECT_EQ("期末", ProfileValue(Path(), "标题"));
        EXPECT_EQ(::GetFileAttributesA(twin.c_str()), ::GetFileAttributesA(Path().c_str()));
        EXPECT_EQ(attributes, ::GetFileAttributesA(Path().c_str()));
        ::SetFileAttributesA(Path().c_str(), FILE_ATTRIBUTE_NORMAL);
        ::SetFileAttributesA(twin.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}

// Deleted while the board ran: the save writes the whole default file with what was saved.
TEST_F(HandEditedFile, ASaveAfterTheFileWasDeletedWritesAWholeFile)
{
    Start(IniText(With(SampleSettings(), "模式", "2")), "deleted");
    ASSERT_TRUE(::DeleteFileA(Path().c_str()));
    SaveSettings([](HWND dialog) {
        EXPECT_EQ("中考", ItemText(dialog, IDC_SET_TITLE)) << "the dialog shows the defaults";
        SetItemText(dialog, IDC_SET_TITLE, "期末");
    });
    EXPECT_EQ("期末", ProfileValue(Path(), "标题"));
    for (const auto& [key, value] : SampleSettings())
        EXPECT_NE(kMissing, ProfileValue(Path(), key.c_str())) << key;
    Restart();
    const Shown shown = ShownBy(*board_);
    EXPECT_EQ("期末Taviro", shown.title);
    EXPECT_TRUE(shown.digitBoards);
}

}  // namespace
