// Text.ini as a teacher edits it by hand: the board and its settings dialog read it alike, a
// save that changes nothing leaves the board as it was, and the file is read and edited as
// Wine's own profile functions read and edit it.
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
};

std::vector<UntouchedCase> UntouchedCases()
{
    IniEntries blank;
    for (const auto& [key, value] : SampleSettings()) blank.emplace_back(key, "");
    std::vector<UntouchedCase> cases = {
        {"EmptyFile", ""},
        {"OnlyTheSection", "[屏幕计时器]\r\n"},
        {"OneKey", "[屏幕计时器]\r\n标题=高考\r\n"},
        {"TitleAndYear", "[屏幕计时器]\r\n标题=高考\r\n年=2027\r\n"},
        {"EveryKeyBlank", IniText(blank)},
    };
    const IniEntries sample = SampleSettings();
    for (size_t i = 0; i < sample.size(); ++i) {
        IniEntries without = sample;
        without.erase(without.begin() + static_cast<long>(i));
        cases.push_back({"Without" + std::to_string(i), IniText(without)});
    }
    return cases;
}

// Opening the settings and pressing 保存 without touching anything writes nothing, whatever
// keys the file lacks or holds blank; the first five also start again to show the same board.
TEST_F(HandEditedFile, AnUntouchedSaveChangesNothingTheBoardUses)
{
    const std::vector<UntouchedCase> cases = UntouchedCases();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        Start(cases[i].bytes, "untouched");
        const Shown before = ShownBy(*board_);
        EXPECT_TRUE(before.digitBoards || cases[i].name.rfind("Without", 0) == 0);
        SaveSettings();
        EXPECT_EQ(cases[i].bytes, ReadFileBytes(Path()));
        if (i >= 5) continue;
        Restart();
        EXPECT_TRUE(ShownBy(*board_) == before) << ShownBy(*board_).title;
    }
}

// The file of the report: a title and a year. The dialog shows the board's defaults for the
// rest, and a changed month is the only key written.
TEST_F(HandEditedFile, ACorrectionWritesOnlyThatKey)
{
    Start("[屏幕计时器]\r\n标题=高考\r\n年=2027\r\n");
    SaveSettings([](HWND dialog) {
        EXPECT_EQ("6", ItemText(dialog, IDC_SET_MONTH));
        EXPECT_EQ("21", ItemText(dialog, IDC_SET_DAY));
        EXPECT_EQ("9", ItemText(dialog, IDC_SET_HOUR));
        EXPECT_TRUE(IsChecked(dialog, IDC_SET_MODE_FULL));
        EXPECT_TRUE(IsChecked(dialog, IDC_SET_AUTO_MOTTO));
        SetItemText(dialog, IDC_SET_MONTH, "7");
    });
    EXPECT_EQ("[屏幕计时器]\r\n标题=高考\r\n年=2027\r\n月=7\r\n", ReadFileBytes(Path()));
    Restart();
    const Shown shown = ShownBy(*board_);
    EXPECT_EQ("高考Taviro", shown.title);
    EXPECT_TRUE(shown.digitBoards);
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
