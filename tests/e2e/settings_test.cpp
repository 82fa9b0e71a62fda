// The settings dialog as a teacher uses it: what it shows when it opens, what
// it refuses, what it writes to Text.ini and the Run key on save, the colour
// and font choosers, and a board started the way logon starts it.
#include <winsock2.h>

#include "tests/e2e/settings_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>

#include "core/local_time.h"
#include "core/run_key.h"
#include "resource.h"
#include "ui/registry_key.h"

namespace {

using namespace settings_e2e;

const char kRestartNotice[] = "重启程序，设置生效";
const char kTooFarNotice[] = "一千天太久，\r\n不必计时。";
const char kSoundCaption[] = " 声音设置";
const char kRunKeyPath[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
const char kAboutCaption[] = " 关于";
const long long kDay = 86400;

const int kMomentBoxes[6] = {IDC_SET_YEAR, IDC_SET_MONTH,  IDC_SET_DAY,
                             IDC_SET_HOUR, IDC_SET_MINUTE, IDC_SET_SECOND};
const char* const kMomentKeys[6] = {"年", "月", "日", "时", "分", "秒"};

struct Moment {
    int fields[6];  // year, month, day, hour, minute, second
};

Moment MomentFromNow(long long seconds)
{
    const CTime at(CTime::GetCurrentTime().Seconds() + seconds);
    return {
        {at.GetYear(), at.GetMonth(), at.GetDay(), at.GetHour(), at.GetMinute(), at.GetSecond()}};
}

int NextYear() { return CTime::GetCurrentTime().GetYear() + 1; }

std::string ValueIn(const IniEntries& entries, const std::string& key)
{
    for (const auto& [name, value] : entries)
        if (name == key) return value;
    return "";
}

// The keys of a Text.ini's lines, in the order the file holds them.
std::vector<std::string> KeysInOrder(const std::string& text)
{
    std::vector<std::string> keys;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const size_t equals = line.find('=');
        if (equals != std::string::npos) keys.push_back(line.substr(0, equals));
    }
    return keys;
}

// The colour at the middle of a control, as the screen shows it.
COLORREF ShownColour(HWND control)
{
    const Capture shot(WindowRectOf(control));
    return shot.At(shot.Width() / 2, shot.Height() / 2);
}

bool StartsWithLatinLetterOrAt(const std::string& face)
{
    const auto first = static_cast<unsigned char>(face.empty() ? 0 : face[0]);
    return first >= '@' && first <= 'z';
}

class SettingsDialog : public ::testing::Test {
protected:
    void SetUp() override { DeleteRunValue(); }
    void TearDown() override
    {
        DeleteRunValue();
        CreateRunKey();
    }

    // Starts a board on a Text.ini of these entries and opens its settings.
    void Open(const IniEntries& entries = SampleSettings())
    {
        entries_ = entries;
        folder_ = FreshFolder("settings");
        WriteFileBytes(IniPath(), IniText(entries));
        board_ = std::make_unique<Board>(folder_);
        ASSERT_TRUE(board_->WaitForWindow());
        original_ = ReadFileBytes(IniPath());
        Reopen();
    }

    void Reopen()
    {
        dialog_ = OpenSettingsDialog(*board_);
        ASSERT_TRUE(dialog_);
    }

    std::string IniPath() const { return folder_ + "\\Text.ini"; }
    std::string Value(const char* key) const { return IniValue(folder_, key); }
    bool FileUnchanged() const { return ReadFileBytes(IniPath()) == original_; }
    HWND Item(int id) const { return ::GetDlgItem(dialog_, id); }
    bool NoticeShown() const { return FindDialog(board_->ProcessId(), kNoticeCaption) != nullptr; }

    void TypeMoment(const Moment& moment)
    {
        for (int i = 0; i < 6; ++i)
            SetItemText(dialog_, kMomentBoxes[i], std::to_string(moment.fields[i]));
    }

    // Presses 保存; returns the notice it brings, or nullptr.
    HWND Save()
    {
        Click(dialog_, IDOK);
        return WaitForWindowOf(*board_, kNoticeCaption);
    }

    // Dismisses the restart notice, after which the dialog closes.
    void FinishSave(HWND notice)
    {
        PressEscape(notice);
        ASSERT_TRUE(WaitUntilGone(dialog_));
    }

    // Clicks a check box or mode button and waits until it shows the state.
    void ClickUntil(int id, bool checked)
    {
        Click(dialog_, id);
        ASSERT_TRUE(WaitUntil([&] { return IsChecked(dialog_, id) == checked; }));
    }

    // Presses inside a colour box and answers the colour dialog.
    void AnswerColourDialog(int box, int red, int green, int blue, bool confirm)
    {
        PressOn(Item(box));
        HWND chooser = WaitForColourDialog(*board_);
        ASSERT_TRUE(chooser);
        TypeColour(chooser, red, green, blue);
        PostCommand(chooser, confirm ? IDOK : IDCANCEL);
        ASSERT_TRUE(WaitUntilGone(chooser));
    }

    // Selects the first enumerated face that differs from the saved one.
    std::string SelectOtherFace(int list)
    {
        const std::vector<std::string> items = ComboItems(Item(list));
        for (size_t i = 1; i < items.size(); ++i) {
            if (items[i] == items[0]) continue;
            SelectComboItem(Item(list), static_cast<int>(i));
            return items[i];
        }
        ADD_FAILURE() << "no face to choose in list " << list;
        return items.empty() ? "" : items[0];
    }

    IniEntries entries_;
    std::string folder_;
    std::unique_ptr<Board> board_;
    HWND dialog_ = nullptr;
    std::string original_;
};

template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

// --- Opening ---------------------------------------------------------------

TEST_F(SettingsDialog, OpeningShowsTheSavedSettings)
{
    Open(With(With(SampleSettings(), "启动", "1"), "自动", "2"));

    EXPECT_EQ((std::vector<std::string>{"期中", "中考", "高考"}), ComboItems(Item(IDC_SET_TITLE)));
    EXPECT_EQ("期中", ItemText(dialog_, IDC_SET_TITLE));
    EXPECT_EQ((std::vector<std::string>{"黄色", "蓝色", "红色", "黄色", "绿色"}),
              ComboItems(Item(IDC_SET_BOARD_COLOUR)));
    EXPECT_EQ(0, ComboSelection(Item(IDC_SET_BOARD_COLOUR)));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(ValueIn(entries_, kMomentKeys[i]), ItemText(dialog_, kMomentBoxes[i]))
            << kMomentKeys[i];
    EXPECT_TRUE(IsChecked(dialog_, IDC_SET_RUN_AT_STARTUP));
    EXPECT_FALSE(IsChecked(dialog_, IDC_SET_AUTO_MOTTO))
        << "ticked for 1 only, though the board fetches for 2";
    EXPECT_TRUE(IsItemEnabled(dialog_, IDC_SET_OWN_MOTTO));
    EXPECT_EQ("好好学习", ItemText(dialog_, IDC_SET_OWN_MOTTO));
    EXPECT_EQ("三班", ItemText(dialog_, IDC_SET_SIGNATURE));
    EXPECT_EQ("勉我自强", ItemText(dialog_, IDC_SET_MOTTO_HEADING));
    EXPECT_EQ(RGB(1, 2, 3), ShownColour(Item(IDC_SET_TITLE_COLOUR)));
    EXPECT_EQ(RGB(255, 0, 0), ShownColour(Item(IDC_SET_DISPLAY_COLOUR)));
    EXPECT_EQ(RGB(0, 255, 255), ShownColour(Item(IDC_SET_MOTTO_COLOUR)));
    EXPECT_NE(0, SendTimed(Item(IDC_SET_SOUND), BM_GETIMAGE, IMAGE_ICON, 0)) << "speaker icon";
}

// A file without keys reads as a new file, in the dialog as on the board.
TEST_F(SettingsDialog, FileWithoutKeysOpensWithWhatTheBoardUses)
{
    Open({});
    const std::string shown[6] = {std::to_string(NextYear()), "6", "21", "9", "0", "0"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(shown[i], ItemText(dialog_, kMomentBoxes[i])) << i;
    const std::pair<int, std::string> lists[] = {{IDC_SET_TITLE, "中考"},
                                                 {IDC_SET_BOARD_COLOUR, "黄色"},
                                                 {IDC_SET_TITLE_FONT, "黑体"},
                                                 {IDC_SET_DISPLAY_FONT, "黑体"},
                                                 {IDC_SET_MOTTO_FONT, "宋体"}};
    for (const auto& [list, first] : lists) {
        const std::vector<std::string> items = ComboItems(Item(list));
        ASSERT_FALSE(items.empty()) << list;
        EXPECT_EQ(first, items[0]) << list;
        EXPECT_EQ(0, ComboSelection(Item(list))) << list;
    }
    EXPECT_TRUE(IsChecked(dialog_, IDC_SET_MODE_FULL));
    EXPECT_TRUE(IsChecked(dialog_, IDC_SET_AUTO_MOTTO));
    EXPECT_EQ(RGB(255, 255, 255), ShownColour(Item(IDC_SET_TITLE_COLOUR)));
    EXPECT_EQ(RGB(255, 0, 0), ShownColour(Item(IDC_SET_DISPLAY_COLOUR)));
    EXPECT_EQ(RGB(0, 255, 255), ShownColour(Item(IDC_SET_MOTTO_COLOUR)));
}

// Values blanked by hand open as they read: numbers as 0 (which the teacher corrects before
// saving), a black colour, the motto-only mode, the typed motto, a blank strip word first. A
// save writes them as the dialog shows them.
TEST_F(SettingsDialog, BlankValuesOpenAsTheyReadAndSaveAsTheyShow)
{
    IniEntries entries = SampleSettings();
    for (const char* key : kMomentKeys) entries = With(entries, key, " ");
    for (const char* key : {"模式", "自动", "主标题色", "显示牌"}) entries = With(entries, key, "");
    entries = With(entries, "日", "abc");
    Open(entries);
    for (int i = 0; i < 6; ++i) EXPECT_EQ("0", ItemText(dialog_, kMomentBoxes[i])) << i;
    EXPECT_TRUE(IsChecked(dialog_, IDC_SET_MODE_MOTTO));
    EXPECT_FALSE(IsChecked(dialog_, IDC_SET_AUTO_MOTTO));
    EXPECT_EQ(RGB(0, 0, 0), ShownColour(Item(IDC_SET_TITLE_COLOUR)));
    const std::vector<std::string> colours = ComboItems(Item(IDC_SET_BOARD_COLOUR));
    ASSERT_EQ(5u, colours.size());
    EXPECT_EQ("", colours[0]);
    EXPECT_EQ(0, ComboSelection(Item(IDC_SET_BOARD_COLOUR)));

    TypeMoment({{NextYear(), 6, 21, 9, 0, 0}});
    HWND notice = Save();
    ASSERT_TRUE(notice);
    EXPECT_EQ(kRestartNotice, ItemText(notice, IDC_MSG_TEXT));
    FinishSave(notice);
    const std::pair<const char*, const char*> written[] = {
        {"模式", "3"}, {"自动", "0"}, {"主标题色", "0,0,0"}, {"显示牌", ""}, {"时", "9"}};
    for (const auto& [key, value] : written) EXPECT_EQ(value, Value(key)) << key;
}

struct ModeCase {
    const char* name;
    const char* saved;
    int ticked;
};

class SavedMode : public SettingsDialog, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(SavedMode, TicksItsButton)
{
    Open(With(SampleSettings(), "模式", GetParam().saved));
    for (int id : {IDC_SET_MODE_FULL, IDC_SET_MODE_COMPACT, IDC_SET_MODE_MOTTO})
        EXPECT_EQ(id == GetParam().ticked, IsChecked(dialog_, id)) << id;
}

const ModeCase kModeCases[] = {
    {"OneIsFull", "1", IDC_SET_MODE_FULL},
    {"TwoIsCompact", "2", IDC_SET_MODE_COMPACT},
    {"ThreeIsMottoOnly", "3", IDC_SET_MODE_MOTTO},
    {"AnyOtherIsMottoOnly", "9", IDC_SET_MODE_MOTTO},
};
INSTANTIATE_TEST_SUITE_P(Settings, SavedMode, ::testing::ValuesIn(kModeCases), CaseName<ModeCase>);

// --- Refused entries -------------------------------------------------------

struct RefusalCase {
    const char* name;
    int box;
    const char* text;
    int laterBox;  // a second bad entry further on, or 0
    const char* laterText;
    const char* prompt;
};

class RefusedEntry : public SettingsDialog, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedEntry, PromptsSelectsTheBoxAndWritesNothing)
{
    const RefusalCase& c = GetParam();
    Open();
    SetItemText(dialog_, c.box, c.text);
    if (c.laterBox) SetItemText(dialog_, c.laterBox, c.laterText);
    Click(dialog_, IDOK);

    HWND prompt = WaitForWindowOf(*board_, kPromptCaption);
    ASSERT_TRUE(prompt);
    EXPECT_EQ(c.prompt, MessageBoxText(prompt));
    PostCommand(prompt, IDOK);
    ASSERT_TRUE(WaitUntilGone(prompt));

    EXPECT_TRUE(WaitUntil([&] { return FocusOf(*board_) == Item(c.box); }));
    const DWORD selection = static_cast<DWORD>(SendTimed(Item(c.box), EM_GETSEL, 0, 0));
    EXPECT_EQ(0, LOWORD(selection));
    EXPECT_EQ(std::string(c.text).size(), HIWORD(selection));
    EXPECT_TRUE(::IsWindowVisible(dialog_));
    EXPECT_FALSE(NoticeShown());
    EXPECT_TRUE(FileUnchanged());
}

const RefusalCase kRefusalCases[] = {
    {"YearBeforeRange", IDC_SET_YEAR, "2021", 0, nullptr, "“请填入一个在2022和2099之间的整数。”"},
    {"YearAfterRange", IDC_SET_YEAR, "2100", 0, nullptr, "“请填入一个在2022和2099之间的整数。”"},
    {"LetterInHour", IDC_SET_HOUR, "a", 0, nullptr, "请键入一个整数。"},
    {"SecondOutOfRange", IDC_SET_SECOND, "60", 0, nullptr, "“请填入一个在0和59之间的整数。”"},
    {"OnlyTheFirstOfTwo", IDC_SET_MONTH, "13", IDC_SET_HOUR, "x",
     "“请填入一个在1和12之间的整数。”"},
};
INSTANTIATE_TEST_SUITE_P(Settings, RefusedEntry, ::testing::ValuesIn(kRefusalCases),
                         CaseName<RefusalCase>);

// --- How far ahead ---------------------------------------------------------

struct AheadCase {
    const char* name;
    long long secondsAhead;
    const char* notice;
    bool saved;
};

class TargetAhead : public SettingsDialog, public ::testing::WithParamInterface<AheadCase> {};

TEST_P(TargetAhead, IsSavedOrRefusedWithANotice)
{
    const AheadCase& c = GetParam();
    Open();
    const Moment target = MomentFromNow(c.secondsAhead);
    TypeMoment(target);

    HWND notice = Save();
    ASSERT_TRUE(notice);
    EXPECT_EQ(c.notice, ItemText(notice, IDC_MSG_TEXT));
    if (!c.saved) {
        EXPECT_TRUE(FileUnchanged());
        PressEscape(notice);
        ASSERT_TRUE(WaitUntilGone(notice));
        EXPECT_TRUE(::IsWindowVisible(dialog_)) << "the dialog stays open for a correction";
        return;
    }
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(std::to_string(target.fields[i]), Value(kMomentKeys[i])) << kMomentKeys[i];
    FinishSave(notice);
}

// The board's clock runs on while the test types, so "1000 days" gets a
// two-minute margin to stay 1000 whole days when the board checks it.
const AheadCase kAheadCases[] = {
    {"ThousandDaysIsRefused", 1000 * kDay + 120, kTooFarNotice, false},
    {"NineHundredNinetyNineDaysTwentyThreeHoursIsSaved", 999 * kDay + 23 * 3600, kRestartNotice,
     true},
    {"PastMomentIsSaved", -30 * kDay, kRestartNotice, true},
};
INSTANTIATE_TEST_SUITE_P(Settings, TargetAhead, ::testing::ValuesIn(kAheadCases),
                         CaseName<AheadCase>);

TEST_F(SettingsDialog, ThirtyFirstOfFebruaryIsSavedAsTyped)
{
    Open();
    TypeMoment({{NextYear(), 2, 31, 9, 0, 0}});
    HWND notice = Save();
    ASSERT_TRUE(notice);
    EXPECT_EQ(kRestartNotice, ItemText(notice, IDC_MSG_TEXT));
    EXPECT_EQ("2", Value("月"));
    EXPECT_EQ("31", Value("日"));
    FinishSave(notice);
}

// --- Saving and cancelling -------------------------------------------------

// Every key the dialog shows is written, changed or not: colours as RGB text (a fourth number
// and blanks go, each number keeps its low byte), before the restart notice.
TEST_F(SettingsDialog, SaveWritesAllItsKeysBeforeTheRestartNotice)
{
    IniEntries entries = SampleSettings();
    entries = With(entries, "主标题色", "1,2,3,4");
    entries = With(entries, "显示区色", "12, 34, 56");
    entries = With(entries, "勉励色", "300,-1,7");
    Open(entries);
    SetItemText(dialog_, IDC_SET_TITLE, "期末");
    SelectComboItem(Item(IDC_SET_BOARD_COLOUR), 1);
    TypeMoment({{NextYear() + 1, 5, 20, 8, 30, 15}});
    SetChecked(dialog_, IDC_SET_RUN_AT_STARTUP, true);
    SetChecked(dialog_, IDC_SET_AUTO_MOTTO, true);
    SetItemText(dialog_, IDC_SET_OWN_MOTTO, "天天向上");
    SetItemText(dialog_, IDC_SET_SIGNATURE, "四班");
    SetItemText(dialog_, IDC_SET_MOTTO_HEADING, "自强不息");
    ClickUntil(IDC_SET_MODE_COMPACT, true);
    const std::string titleFace = SelectOtherFace(IDC_SET_TITLE_FONT);
    const std::string displayFace = SelectOtherFace(IDC_SET_DISPLAY_FONT);
    const std::string mottoFace = SelectOtherFace(IDC_SET_MOTTO_FONT);

    HWND notice = Save();
    ASSERT_TRUE(notice);
    EXPECT_EQ(kRestartNotice, ItemText(notice, IDC_MSG_TEXT));
    const std::pair<const char*, std::string> written[] = {{"标题", "期末"},
                                                           {"显示牌", "蓝色"},
                                                           {"年", std::to_string(NextYear() + 1)},
                                                           {"月", "5"},
                                                           {"日", "20"},
                                                           {"时", "8"},
                                                           {"分", "30"},
                                                           {"秒", "15"},
                                                           {"启动", "1"},
                                                           {"自动", "1"},
                                                           {"撰写", "天天向上"},
                                                           {"签名", "四班"},
                                                           {"模式", "2"},
                                                           {"标题字体", titleFace},
                                                           {"显示区字体", displayFace},
                                                           {"勉励字体", mottoFace},
                                                           {"勉励字头", "自强不息"}};
    for (const auto& [key, value] : written) {
        EXPECT_NE(ValueIn(entries, key), value) << key << " must change for the check to count";
        EXPECT_EQ(value, Value(key)) << key;
    }
    EXPECT_EQ("1,2,3", Value("主标题色"));
    EXPECT_EQ("12,34,56", Value("显示区色"));
    EXPECT_EQ("44,255,7", Value("勉励色"));
    for (const char* key : {"播放", "定时", "声时", "声分", "声秒", "声音文件"})
        EXPECT_EQ(ValueIn(entries, key), Value(key)) << key << " belongs to the sound dialog";

    const std::string whileNoticeShown = ReadFileBytes(IniPath());
    FinishSave(notice);
    EXPECT_EQ(whileNoticeShown, ReadFileBytes(IniPath())) << "nothing is written after the notice";
}

// Keys the file lacks are added after the section's other lines in the order the dialog writes
// them: 标题, 显示牌, 年 to 秒, 启动, 自动, 撰写, 签名, the colours, 模式, the fonts, 勉励字头.
TEST_F(SettingsDialog, SaveAddsTheKeysTheFileLacksInTheOrderItWritesThem)
{
    // In that order; the file lists the others as the board's own new file does.
    const std::vector<std::string> lacking = {"标题",   "显示牌", "秒",       "自动",    "签名",
                                              "勉励色", "模式",   "标题字体", "勉励字头"};
    IniEntries entries;
    std::vector<std::string> held;
    for (const auto& entry : SampleSettings()) {
        if (std::find(lacking.begin(), lacking.end(), entry.first) != lacking.end()) continue;
        entries.push_back(entry);
        held.push_back(entry.first);
    }
    Open(entries);
    HWND notice = Save();
    ASSERT_TRUE(notice);
    EXPECT_EQ(kRestartNotice, ItemText(notice, IDC_MSG_TEXT));
    std::vector<std::string> expected = held;
    expected.insert(expected.end(), lacking.begin(), lacking.end());
    EXPECT_EQ(expected, KeysInOrder(ReadFileBytes(IniPath())));
    FinishSave(notice);
}

struct CancelCase {
    const char* name;
    void (*cancel)(HWND dialog);
};

class CancelledDialog : public SettingsDialog, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CancelledDialog, WritesNothing)
{
    Open();
    TypeMoment({{NextYear(), 1, 2, 3, 4, 5}});
    SetItemText(dialog_, IDC_SET_TITLE, "期末");
    SetChecked(dialog_, IDC_SET_RUN_AT_STARTUP, true);
    SelectOtherFace(IDC_SET_DISPLAY_FONT);
    AnswerColourDialog(IDC_SET_DISPLAY_COLOUR, 10, 20, 30, true);

    GetParam().cancel(dialog_);
    ASSERT_TRUE(WaitUntilGone(dialog_));
    EXPECT_FALSE(NoticeShown());
    EXPECT_TRUE(FileUnchanged());
    EXPECT_FALSE(ReadRunValue(nullptr));
}

const CancelCase kCancelCases[] = {
    {"CancelButton", [](HWND dialog) { Click(dialog, IDCANCEL); }},
    {"EscapeKey",
     [](HWND dialog) {
         ::PostMessageA(::GetDlgItem(dialog, IDC_SET_YEAR), WM_KEYDOWN, VK_ESCAPE, 0);
     }},
    {"CloseBox", [](HWND dialog) { ::PostMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); }},
};
INSTANTIATE_TEST_SUITE_P(Settings, CancelledDialog, ::testing::ValuesIn(kCancelCases),
                         CaseName<CancelCase>);

TEST_F(SettingsDialog, WebMottoBoxDisablesTheOwnMottoWhichKeepsItsText)
{
    Open();
    SetItemText(dialog_, IDC_SET_OWN_MOTTO, "天天向上");
    ASSERT_TRUE(IsItemEnabled(dialog_, IDC_SET_OWN_MOTTO));
    for (bool ticked : {true, false, true}) {
        ClickUntil(IDC_SET_AUTO_MOTTO, ticked);
        EXPECT_TRUE(
            WaitUntil([&] { return IsItemEnabled(dialog_, IDC_SET_OWN_MOTTO) == !ticked; }));
        EXPECT_EQ("天天向上", ItemText(dialog_, IDC_SET_OWN_MOTTO));
    }
    HWND notice = Save();
    ASSERT_TRUE(notice);
    EXPECT_EQ("1", Value("自动"));
    EXPECT_EQ("天天向上", Value("撰写"));
    FinishSave(notice);
}

TEST_F(SettingsDialog, SoundButtonOpensTheSoundDialog)
{
    Open();
    Click(dialog_, IDC_SET_SOUND);
    HWND sound = WaitForWindowOf(*board_, kSoundCaption);
    ASSERT_TRUE(sound);
    PressEscape(sound);
    ASSERT_TRUE(WaitUntilGone(sound));
    EXPECT_TRUE(::IsWindowVisible(dialog_));
}

namespace {

int SettingsDialogsOf(DWORD processId)
{
    int count = 0;
    for (HWND window : TopWindowsOf(processId))
        if (::IsWindowVisible(window) && WindowText(window) == kSettingsCaption) ++count;
    return count;
}

// Chooses 设置, the first item, in the menu a real right click on the board's icon opens; what
// went wrong, or "". Under Wine without a window manager a right click on the tray now and then
// brings no menu that stays (about one in three with the sound dialog open): the teacher
// clicks again.
std::string ChooseSettingsFromTheIconsMenu(const Board& board)
{
    const DWORD id = board.ProcessId();
    HWND menu = nullptr;
    for (int attempt = 0; attempt < 3 && !menu; ++attempt) {
        if (!RealRightClickOnFirstTrayIcon()) return "no tray to click";
        menu = WaitFor([id] { return PopupMenuOf(id); }, 5000);
    }
    if (!menu) return "no menu";
    const RECT area = WindowRectOf(menu);
    const POINT firstItem{(area.left + area.right) / 2, area.top + (area.bottom - area.top) / 10};
    if (!RealClickAt(firstItem)) return "no click";
    if (!WaitUntilGone(menu)) return "the menu stays open";
    return "";
}

// Posted commands are handled in order: once the About box posted after the menu's 设置 has
// opened, that 设置 has been handled, and a dialog it opened would be showing.
bool AboutBoxFollows(const Board& board)
{
    PostCommand(board.Window(), ID_MENU_ABOUT);
    const DWORD id = board.ProcessId();
    HWND about = WaitFor([id] { return FindDialog(id, kAboutCaption); });
    if (!about) return false;
    ::PostMessageA(about, WM_CLOSE, 0, 0);
    return WaitUntilGone(about);
}

}  // namespace

// The icon's menu still works while the settings dialog is open, also while that one has the
// sound dialog open. Its 设置 opens no second settings dialog, whose later save would put back
// what the first one saved; it brings the open one to the front (which Wine without a window
// manager does not show reliably: a click on its tray may take the front back afterwards).
TEST_F(SettingsDialog, SettingsFromTheIconsMenuOpensNoSecondDialog)
{
    entries_ = SampleSettings();
    folder_ = FreshFolder("settings");
    WriteFileBytes(IniPath(), IniText(entries_));
    board_ = std::make_unique<Board>(folder_);
    ASSERT_TRUE(board_->WaitForWindow());
    // The seconds ticking tell that the tray shows the icon; no dialog may cover them yet.
    ASSERT_TRUE(WaitForIconInTray(*board_));
    Reopen();
    const DWORD id = board_->ProcessId();
    HWND sound = nullptr;
    for (const bool withSound : {false, true}) {
        SCOPED_TRACE(withSound ? "with the sound dialog open" : "the settings dialog alone");
        if (withSound) {
            Click(dialog_, IDC_SET_SOUND);
            sound = WaitForWindowOf(*board_, kSoundCaption);
            ASSERT_TRUE(sound);
        }
        ASSERT_EQ("", ChooseSettingsFromTheIconsMenu(*board_));
        ASSERT_TRUE(AboutBoxFollows(*board_));
        EXPECT_EQ(1, SettingsDialogsOf(id));
    }
    PressEscape(sound);
    ASSERT_TRUE(WaitUntilGone(sound));

    SetItemText(dialog_, IDC_SET_TITLE, "期末");
    HWND notice = Save();
    ASSERT_TRUE(notice);
    EXPECT_EQ("期末", Value("标题"));
    FinishSave(notice);
    EXPECT_EQ(0, SettingsDialogsOf(id)) << "none left to save over it";
}

// --- Colour boxes ----------------------------------------------------------

struct ColourCase {
    const char* name;
    bool confirm;
    COLORREF shown;
    const char* saved;
};

class DisplayColourBox : public SettingsDialog, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(DisplayColourBox, PressOpensTheColourDialogOnBlack)
{
    const ColourCase& c = GetParam();
    Open();
    PressOn(Item(IDC_SET_DISPLAY_COLOUR));
    HWND chooser = WaitForColourDialog(*board_);
    ASSERT_TRUE(chooser);
    for (int field : {706, 707, 708}) EXPECT_EQ("0", ItemText(chooser, field)) << field;
    TypeColour(chooser, 10, 20, 30);
    PostCommand(chooser, c.confirm ? IDOK : IDCANCEL);
    ASSERT_TRUE(WaitUntilGone(chooser));
    // The box shows its colour when it next repaints, as when a window has passed over it.
    ::InvalidateRect(Item(IDC_SET_DISPLAY_COLOUR), nullptr, TRUE);
    EXPECT_TRUE(WaitUntil([&] { return ShownColour(Item(IDC_SET_DISPLAY_COLOUR)) == c.shown; }));

    HWND notice = Save();
    ASSERT_TRUE(notice);
    EXPECT_EQ(c.saved, Value("显示区色"));
    EXPECT_EQ("1,2,3", Value("主标题色"));
    EXPECT_EQ("0,255,255", Value("勉励色"));
    FinishSave(notice);
}

const ColourCase kColourCases[] = {
    {"ChosenColourIsShownAndSaved", true, RGB(10, 20, 30), "10,20,30"},
    {"CancelledChoiceKeepsTheColour", false, RGB(255, 0, 0), "255,0,0"},
};
INSTANTIATE_TEST_SUITE_P(Settings, DisplayColourBox, ::testing::ValuesIn(kColourCases),
                         CaseName<ColourCase>);

// The first box the cursor is in counts, with the left and top edges
// inside and the right and bottom edges outside.
TEST_F(SettingsDialog, PressCountsOnlyWithTheCursorInsideTheBox)
{
    Open();
    HWND box = Item(IDC_SET_DISPLAY_COLOUR);
    const RECT r = WindowRectOf(box);
    struct EdgeCase {
        const char* where;
        POINT cursor;
        bool opens;
    };
    const EdgeCase cases[] = {
        {"left top corner", {r.left, r.top}, true},
        {"last pixel before right and bottom", {r.right - 1, r.bottom - 1}, true},
        {"right edge", {r.right, r.top}, false},
        {"bottom edge", {r.left, r.bottom}, false},
    };
    HWND year = Item(IDC_SET_YEAR);
    int marker = 0;
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.where);
        PressAt(box, c.cursor);
        // Posted after the press, so once it shows, the press has been handled.
        ++marker;
        ::PostMessageA(year, EM_SETSEL, 0, marker);
        ASSERT_TRUE(WaitUntil([&] { return HIWORD(SendTimed(year, EM_GETSEL, 0, 0)) == marker; }));
        // A modal dialog shows only once its queue is idle, which may come
        // after the marker: wait for one that should open.
        HWND chooser = c.opens ? WaitForColourDialog(*board_) : ColourDialogOf(*board_);
        EXPECT_EQ(c.opens, chooser != nullptr);
        if (!chooser) continue;
        PostCommand(chooser, IDCANCEL);
        ASSERT_TRUE(WaitUntilGone(chooser));
    }
}

// --- Font lists ------------------------------------------------------------

TEST_F(SettingsDialog, FontListsOfferTheSavedFaceThenInstalledNonLatinFacesOnce)
{
    Open(With(With(SampleSettings(), "显示区字体", "黑体"), "勉励字体", ""));
    const std::pair<int, std::string> lists[] = {
        {IDC_SET_TITLE_FONT, "宋体"}, {IDC_SET_DISPLAY_FONT, "黑体"}, {IDC_SET_MOTTO_FONT, ""}};
    std::vector<std::string> firstOpening[3];
    for (int i = 0; i < 3; ++i) {
        const auto& [list, saved] = lists[i];
        firstOpening[i] = ComboItems(Item(list));
        ASSERT_GT(firstOpening[i].size(), 1u) << list;
        EXPECT_EQ(saved, firstOpening[i][0]) << list;
        EXPECT_EQ(0, ComboSelection(Item(list))) << list;
        const std::vector<std::string> installed(firstOpening[i].begin() + 1,
                                                 firstOpening[i].end());
        EXPECT_NE(installed.end(), std::find(installed.begin(), installed.end(), "宋体")) << list;
        for (const std::string& face : installed)
            EXPECT_FALSE(StartsWithLatinLetterOrAt(face)) << face;
    }

    PressEscape(dialog_);
    ASSERT_TRUE(WaitUntilGone(dialog_));
    Reopen();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(firstOpening[i], ComboItems(Item(lists[i].first))) << "refilled, not added to";

    HWND notice = Save();
    ASSERT_TRUE(notice);
    EXPECT_EQ("", Value("勉励字体")) << "an empty face is listed first and saved as it was";
    FinishSave(notice);
}

// --- Run at logon ----------------------------------------------------------

enum class Stored { None, OtherExe, ThisExeElsewhere };
enum class RunAfter { Absent, Created };

struct RunCase {
    const char* name;
    Stored stored;
    bool ticked;
    RunAfter after;
};

class RunValue : public SettingsDialog, public ::testing::WithParamInterface<RunCase> {};

// Another board, in a folder with blanks in its name.
const char kOtherExeCommand[] = "\"C:\\班级 文件\\倒计时\\Taviro.exe\" \"C:\\班级 文件\\倒计时\"";

std::string ThisExeCommand(const std::string& folder)
{
    return "\"" + std::string(std::getenv("TAVIRO_EXE")) + "\" \"" + folder + "\"";
}

// Logon starts what the box says: this exe in this folder when ticked, whatever the value
// named; nothing when clear, whatever the value named.
TEST_P(RunValue, FollowsTheLogonBoxOnSave)
{
    const RunCase& c = GetParam();
    std::string old;
    if (c.stored == Stored::OtherExe) old = kOtherExeCommand;
    if (c.stored == Stored::ThisExeElsewhere) old = ThisExeCommand("C:\\旧学年");
    if (!old.empty()) WriteRunValue(old);
    Open(With(SampleSettings(), "启动", c.ticked ? "0" : "1"));
    SetChecked(dialog_, IDC_SET_RUN_AT_STARTUP, c.ticked);
    HWND notice = Save();
    ASSERT_TRUE(notice);
    EXPECT_EQ(kRestartNotice, ItemText(notice, IDC_MSG_TEXT));
    EXPECT_EQ(c.ticked ? "1" : "0", Value("启动"));

    std::string command;
    const bool exists = ReadRunValue(&command);
    switch (c.after) {
    case RunAfter::Absent:
        EXPECT_FALSE(exists) << command;
        break;
    case RunAfter::Created:
        EXPECT_EQ(ThisExeCommand(folder_), command);
        break;
    }
    FinishSave(notice);
}

const RunCase kRunCases[] = {
    {"AnotherBoardAndTickedIsReplaced", Stored::OtherExe, true, RunAfter::Created},
    {"ThisExeElsewhereAndTickedIsReplaced", Stored::ThisExeElsewhere, true, RunAfter::Created},
    {"AnotherBoardAndClearIsDeleted", Stored::OtherExe, false, RunAfter::Absent},
    {"ThisExeElsewhereAndClearIsDeleted", Stored::ThisExeElsewhere, false, RunAfter::Absent},
    {"AbsentAndTickedIsCreated", Stored::None, true, RunAfter::Created},
    {"AbsentAndClearStaysAbsent", Stored::None, false, RunAfter::Absent},
};
INSTANTIATE_TEST_SUITE_P(Settings, RunValue, ::testing::ValuesIn(kRunCases), CaseName<RunCase>);

TEST_F(SettingsDialog, RunKeyThatCannotBeOpenedGivesAnEmptyNoticeAndTheSaveGoesOn)
{
    DeleteRunKey();
    Open();
    SetChecked(dialog_, IDC_SET_RUN_AT_STARTUP, true);
    HWND empty = Save();
    ASSERT_TRUE(empty);
    EXPECT_EQ("", ItemText(empty, IDC_MSG_TEXT));
    EXPECT_EQ("1", Value("启动")) << "written before the registration";
    EXPECT_EQ(ValueIn(entries_, "勉励字头"), Value("勉励字头"));
    PressEscape(empty);
    ASSERT_TRUE(WaitUntilGone(empty));

    HWND restart = WaitForWindowOf(*board_, kNoticeCaption);
    ASSERT_TRUE(restart);
    EXPECT_EQ(kRestartNotice, ItemText(restart, IDC_MSG_TEXT));
    FinishSave(restart);
    EXPECT_FALSE(ReadRunValue(nullptr));
}

// The Run key as a locked-down PC may leave it: everyone may read and set its values, and do
// nothing else with it. Put back as it was when this goes.
class RunKeyWithOnlyValueRights {
public:
    RunKeyWithOnlyValueRights()
    {
        RegistryKey key;
        if (key.Open(HKEY_CURRENT_USER, kRunKeyPath, READ_CONTROL | WRITE_DAC) != ERROR_SUCCESS)
            return;
        DWORD size = 0;
        ::RegGetKeySecurity(key.Get(), DACL_SECURITY_INFORMATION, nullptr, &size);
        original_.resize(size);
        if (size == 0 || ::RegGetKeySecurity(key.Get(), DACL_SECURITY_INFORMATION, original_.data(),
                                             &size) != ERROR_SUCCESS)
            return;
        BYTE everyone[SECURITY_MAX_SID_SIZE];
        DWORD sidSize = sizeof everyone;
        if (!::CreateWellKnownSid(WinWorldSid, nullptr, everyone, &sidSize)) return;
        std::vector<BYTE> acl(sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) + sidSize);
        auto* list = reinterpret_cast<ACL*>(acl.data());
        SECURITY_DESCRIPTOR restricted;
        restricted_ =
            ::InitializeAcl(list, static_cast<DWORD>(acl.size()), ACL_REVISION) &&
            ::AddAccessAllowedAce(list, ACL_REVISION,
                                  KEY_QUERY_VALUE | KEY_SET_VALUE | READ_CONTROL | WRITE_DAC,
                                  everyone) &&
            ::InitializeSecurityDescriptor(&restricted, SECURITY_DESCRIPTOR_REVISION) &&
            ::SetSecurityDescriptorDacl(&restricted, TRUE, list, FALSE) &&
            ::RegSetKeySecurity(key.Get(), DACL_SECURITY_INFORMATION, &restricted) == ERROR_SUCCESS;
    }
    ~RunKeyWithOnlyValueRights()
    {
        RegistryKey key;
        if (restricted_ && key.Open(HKEY_CURRENT_USER, kRunKeyPath, WRITE_DAC) == ERROR_SUCCESS)
            ::RegSetKeySecurity(key.Get(), DACL_SECURITY_INFORMATION, original_.data());
    }
    RunKeyWithOnlyValueRights(const RunKeyWithOnlyValueRights&) = delete;
    RunKeyWithOnlyValueRights& operator=(const RunKeyWithOnlyValueRights&) = delete;

    bool Restricted() const { return restricted_; }

private:
    std::vector<BYTE> original_;
    bool restricted_ = false;
};

LONG OpenRunKeyWith(REGSAM access)
{
    RegistryKey key;
    return key.Open(HKEY_CURRENT_USER, kRunKeyPath, access);
}

// Where the user may only read and set the Run key's values, ticking 开机启动 still sets the
// logon start, and no empty notice comes before the restart notice.
TEST_F(SettingsDialog, RunKeyGrantingOnlyItsValuesStillGetsTheLogonStart)
{
    const RunKeyWithOnlyValueRights lockedDown;
    ASSERT_TRUE(lockedDown.Restricted());
    ASSERT_EQ(ERROR_ACCESS_DENIED, OpenRunKeyWith(KEY_ALL_ACCESS)) << "all rights are refused";
    Open();
    SetChecked(dialog_, IDC_SET_RUN_AT_STARTUP, true);
    HWND notice = Save();
    ASSERT_TRUE(notice);
    EXPECT_EQ(kRestartNotice, ItemText(notice, IDC_MSG_TEXT));
    std::string command;
    EXPECT_TRUE(ReadRunValue(&command));
    EXPECT_EQ(ThisExeCommand(folder_), command);
    FinishSave(notice);
}

TEST_F(SettingsDialog, BoardStartedAtLogonReadsTheSavedSettings)
{
    Open();
    SetItemText(dialog_, IDC_SET_TITLE, "期末");
    SetChecked(dialog_, IDC_SET_RUN_AT_STARTUP, true);
    HWND notice = Save();
    ASSERT_TRUE(notice);
    FinishSave(notice);

    std::string command;
    ASSERT_TRUE(ReadRunValue(&command));
    std::string settingsFolder;
    ASSERT_TRUE(SettingsFolderFromCommandLine(command, &settingsFolder)) << command;
    // At logon no board runs yet; one still running in that folder would only be brought forward.
    board_->Close();
    ASSERT_TRUE(board_->WaitForExit(10000));
    const std::string elsewhere = FreshFolder("logon");
    BoardOptions logon;
    logon.arguments = {settingsFolder};
    logon.workingFolder = elsewhere;
    Board started(elsewhere, logon);
    ASSERT_TRUE(started.WaitForWindow());
    EXPECT_EQ("期末Taviro", ItemText(started.Window(), IDC_TITLE));
    EXPECT_FALSE(FileExists(elsewhere + "\\Text.ini"));
}

}  // namespace
