// Text.ini when things go wrong during a save: the board killed half-way, a
// file that cannot be replaced.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "core/picture_table.h"
#include "resource.h"
#include "tests/e2e/digit_strip.h"
#include "tests/e2e/sound_support.h"

namespace {

using namespace settings_e2e;

const char kNotSavedNotice[] = "设置未能保存，\r\n请检查Text.ini。";
const char kUnreadNotice[] =
    "Text.ini未能读取，\r\n现用默认设置，\r\n修改不会保存。\r\n文件空闲后请重启。";

std::string IniPathIn(const std::string& folder) { return folder + "\\Text.ini"; }

// A board on the sample settings whose settings dialog holds a new title, ready to save.
struct SaveUnderWay {
    std::string folder = FreshFolder("save");
    std::unique_ptr<Board> board;
    HWND dialog = nullptr;

    SaveUnderWay()
    {
        WriteFileBytes(IniPathIn(folder), IniText(SampleSettings()));
        board = std::make_unique<Board>(folder);
        if (!board->WaitForWindow()) return;
        dialog = OpenSettingsDialog(*board);
        if (dialog) SetItemText(dialog, IDC_SET_TITLE, "期末");
    }
};

// Where in a save the board dies, judged from outside while it saves.
struct KillPoint {
    const char* name;
    std::function<bool(const std::string& folder, DWORD sinceClickMs)> reached;
};

}  // namespace

TEST(SettingsFile, ASaveKilledAtAnyPointLeavesTheWholeOldOrTheWholeNewFile)
{
    const std::string before = IniText(SampleSettings());
    std::string after;
    {
        SaveUnderWay save;
        ASSERT_TRUE(save.dialog);
        Click(save.dialog, IDOK);
        HWND notice = WaitForWindowOf(*save.board, kNoticeCaption);
        ASSERT_TRUE(notice);
        after = ReadFileBytes(IniPathIn(save.folder));
        PressEscape(notice);
    }
    ASSERT_NE(before, after);
    ASSERT_NE(std::string::npos, after.find("标题=期末\r\n"));

    const KillPoint points[] = {
        {"at the press", [](const std::string&, DWORD) { return true; }},
        {"a second file appeared",
         [](const std::string& folder, DWORD) { return FilesIn(folder).size() > 1; }},
        {"2 ms after the press", [](const std::string&, DWORD ms) { return ms >= 2; }},
        {"5 ms after the press", [](const std::string&, DWORD ms) { return ms >= 5; }},
        {"10 ms after the press", [](const std::string&, DWORD ms) { return ms >= 10; }},
        {"20 ms after the press", [](const std::string&, DWORD ms) { return ms >= 20; }},
        {"Text.ini changed", [&](const std::string& folder,
                                 DWORD) { return ReadFileBytes(IniPathIn(folder)) != before; }},
    };
    for (const KillPoint& point : points) {
        SaveUnderWay save;
        ASSERT_TRUE(save.dialog) << point.name;
        Click(save.dialog, IDOK);
        // No pause between looks: a point may last a millisecond.
        const DWORD clicked = ::GetTickCount();
        while (!point.reached(save.folder, ::GetTickCount() - clicked) &&
               ::GetTickCount() - clicked < 5000) {
        }
        ::TerminateProcess(save.board->Process(), 1);
        ASSERT_TRUE(save.board->WaitForExit(5000)) << point.name;
        const std::string left = ReadFileBytes(IniPathIn(save.folder));
        EXPECT_TRUE(left == before || left == after)
            << point.name << ": " << left.size() << " bytes, neither the old nor the new file";
    }
}

// Another program holds Text.ini open and lets others only read it (an editor,
// a virus scanner), so it cannot be replaced; or a folder of that name stands
// in its way. (As root under Wine a read-only file can be replaced, so that
// case is not made here.) The dialog stays open with the user's input, and
// nothing is left behind beside the file.
TEST(SettingsFile, AFileThatCannotBeReplacedGetsTheNotSavedNoticeAndStaysAsItWas)
{
    struct Case {
        const char* name;
        bool soundDialog;
        bool folder;  // else the file is held open
    };
    const Case cases[] = {
        {"file held open, settings dialog", false, false},
        {"file held open, sound dialog", true, false},
        {"folder named Text.ini, sound dialog", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = FreshFolder("unwritable");
        const std::string ini = IniPathIn(folder);
        if (c.folder)
            ::CreateDirectoryA(ini.c_str(), nullptr);
        else
            WriteFileBytes(ini, IniText(SampleSettings()));
        const std::string before = ReadFileBytes(ini);
        const DWORD kindBefore = ::GetFileAttributesA(ini.c_str());
        Board board(folder);
        // A folder cannot be read: the board says so before it shows, and never writes there.
        const char* refusal = c.folder ? kUnreadNotice : kNotSavedNotice;
        if (c.folder) {
            const DWORD starting = board.ProcessId();
            HWND told = WaitFor([starting] { return FindDialog(starting, kNoticeCaption); });
            ASSERT_TRUE(told);
            EXPECT_EQ(kUnreadNotice, ItemText(told, IDC_MSG_TEXT));
            PressEscape(told);
        }
        ASSERT_TRUE(board.WaitForWindow());
        HWND dialog = nullptr;
        if (c.soundDialog) {
            // A change, since a save that changes nothing has nothing to write. A folder cannot
            // be read as either dialog opens either, and each says so.
            HWND settings = OpenSettingsDialog(board);
            ASSERT_TRUE(settings);
            if (c.folder) {
                EXPECT_EQ(kUnreadNotice, sound_e2e::TakeNotice(board));
            }
            dialog = sound_e2e::ReopenSoundDialog(board, settings);
            ASSERT_TRUE(dialog);
            if (c.folder) {
                EXPECT_EQ(kUnreadNotice, sound_e2e::TakeNotice(board));
            }
            SetItemText(dialog, IDC_SND_HOUR, "7");
        } else {
            dialog = OpenSettingsDialog(board);
            if (dialog) SetItemText(dialog, IDC_SET_TITLE, "期末");
        }
        ASSERT_TRUE(dialog);
        // Opened after the dialogs have read the file, as an editor would be.
        HANDLE held = c.folder ? INVALID_HANDLE_VALUE
                               : ::CreateFileA(ini.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                               OPEN_EXISTING, 0, nullptr);
        ASSERT_TRUE(c.folder || held != INVALID_HANDLE_VALUE);
        Click(dialog, IDOK);
        EXPECT_EQ(refusal, sound_e2e::TakeNotice(board));
        const DWORD id = board.ProcessId();
        EXPECT_FALSE(WaitFor([id] { return FindDialog(id, kNoticeCaption); }, 1500))
            << "no restart notice follows";
        EXPECT_TRUE(::IsWindowVisible(dialog)) << "the dialog stays open";
        if (held != INVALID_HANDLE_VALUE) ::CloseHandle(held);
        EXPECT_EQ(before, ReadFileBytes(ini));
        EXPECT_EQ(kindBefore, ::GetFileAttributesA(ini.c_str()));
        EXPECT_EQ(std::vector<std::string>{"Text.ini"}, FilesIn(folder));
    }
}

namespace {

size_t Occurrences(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Opens the settings of a running board, types into one box and saves; the notice's text.
std::string SaveTyped(const Board& board, int box, const std::string& text)
{
    HWND dialog = OpenSettingsDialog(board);
    if (!dialog) return "no settings dialog";
    SetItemText(dialog, box, text);
    Click(dialog, IDOK);
    const std::string notice = sound_e2e::TakeNotice(board);
    WaitUntilGone(dialog);
    return notice;
}

const char kRestartNotice[] = "重启程序，设置生效";

}  // namespace

// Notepad's "UTF-8 with BOM": the board reads it as UTF-8 itself, and two saves keep the mark,
// the one section and every line they did not change, a character GBK lacks included.
TEST(SettingsFile, AUtf8FileWithAMarkIsReadAsUtf8AndSavedAsUtf8)
{
    const std::string folder = FreshFolder("utf8");
    const std::string comment = "; \xF0\x9F\x93\x9A " + Utf8("三年二班的设置") + "\r\n";
    const std::string before =
        "\xEF\xBB\xBF" + comment + Utf8(IniText(With(SampleSettings(), "标题", "高考")));
    WriteFileBytes(IniPathIn(folder), before);
    {
        Board board(folder);
        ASSERT_TRUE(board.WaitForWindow());
        EXPECT_EQ("高考Taviro", ItemText(board.Window(), IDC_TITLE));
        EXPECT_EQ(kRestartNotice, SaveTyped(board, IDC_SET_TITLE, "期末"));
        EXPECT_EQ(kRestartNotice, SaveTyped(board, IDC_SET_SIGNATURE, "四班"));
    }
    const std::string after = ReadFileBytes(IniPathIn(folder));
    const std::string expected = Replaced(Replaced(before, Utf8("标题=高考"), Utf8("标题=期末")),
                                          Utf8("签名=三班"), Utf8("签名=四班"));
    EXPECT_EQ(expected, after);
    EXPECT_EQ(1u, Occurrences(after, Utf8("[屏幕计时器]")));

    Board again(folder);
    ASSERT_TRUE(again.WaitForWindow());
    EXPECT_EQ("期末Taviro", ItemText(again.Window(), IDC_TITLE));
    // A daily sentence, when on, arrives from the background.
    WaitUntil([&] { return ItemText(again.Window(), IDC_MOTTO).find("四班") != std::string::npos; },
              10000);
    EXPECT_NE(std::string::npos, ItemText(again.Window(), IDC_MOTTO).find("四班"));
}

// Today's Notepad saves new files as UTF-8 without a mark. The teacher's board shows (title,
// days to 7 June, red digits, the typed motto, no fetch), and two saves keep one UTF-8
// section: the changed values in UTF-8, every other line as it was, a character GBK lacks
// included.
TEST(SettingsFile, ANotepadUtf8FileWithoutAMarkShowsTheTeachersBoard)
{
    IniEntries entries = SampleSettings();
    const std::pair<const char*, const char*> teacher[] = {
        {"标题", "高考"}, {"年", "2027"},     {"月", "6"},   {"日", "7"},
        {"时", "9"},      {"显示牌", "红色"}, {"自动", "0"}, {"撰写", "一段中文格言"},
        {"签名", "中文"}};
    for (const auto& [key, value] : teacher) entries = With(entries, key, value);
    const std::string folder = FreshFolder("notepad");
    // A heading with a character GBK lacks (U+1F600), which no save may touch.
    const std::string before = Replaced(Utf8(IniText(entries)), Utf8("勉励字头=勉我自强"),
                                        Utf8("勉励字头=勉我自强") + "\xF0\x9F\x98\x80");
    WriteFileBytes(IniPathIn(folder), before);
    BoardOptions options;
    options.clockOffset = OffsetTo(2026, 12, 17, 12, 0, 0);  // 171 days and 21 hours ahead
    options.proxy = "http://127.0.0.1:9";                    // a fetch would fail and say so
    {
        Board board(folder, options);
        ASSERT_TRUE(board.WaitForWindow());
        EXPECT_EQ("高考Taviro", ItemText(board.Window(), IDC_TITLE));
        EXPECT_EQ("\t一段中文格言\r\n\t\t\t\t\t中文", ItemText(board.Window(), IDC_MOTTO));
        const Strip red(DigitColourOf(BoardColour::Red).bitmap);
        auto days = [&] { return MismatchedPixels(board.Item(IDC_BOARD_DAYS), red, {1, 7, 1}); };
        WaitUntil([&] { return days() == 0; }, 10000);
        EXPECT_EQ(0, days()) << "171 in red";

        HWND dialog = OpenSettingsDialog(board);
        ASSERT_TRUE(dialog);
        EXPECT_EQ("一段中文格言", ItemText(dialog, IDC_SET_OWN_MOTTO));
        EXPECT_EQ("7", ItemText(dialog, IDC_SET_DAY));
        SetItemText(dialog, IDC_SET_MINUTE, "30");
        Click(dialog, IDOK);
        EXPECT_EQ(kRestartNotice, sound_e2e::TakeNotice(board));
        WaitUntilGone(dialog);
        EXPECT_EQ(kRestartNotice, SaveTyped(board, IDC_SET_SIGNATURE, "初三二班"));
    }
    const std::string after = ReadFileBytes(IniPathIn(folder));
    EXPECT_EQ(Replaced(Replaced(before, Utf8("分=0"), Utf8("分=30")), Utf8("签名=中文"),
                       Utf8("签名=初三二班")),
              after);
    EXPECT_EQ(1u, Occurrences(after, Utf8("[屏幕计时器]")));
    EXPECT_EQ(0u, Occurrences(after, "[屏幕计时器]")) << "no GBK section";
}

// Files no editor should make but some do: a UTF-8 mark in front of a GBK section, a NUL byte
// in a value. The board shows the teacher's values, and a save of the title keeps every other
// byte, the mark and the value after the NUL included.
TEST(SettingsFile, AnOddlyWrittenFileShowsTheTeachersValuesAndASaveKeepsThem)
{
    struct OddFile {
        const char* name;
        std::string bytes;
    };
    const OddFile cases[] = {
        {"mark before a GBK section", "\xEF\xBB\xBF" + IniText(SampleSettings())},
        {"NUL in a value",
         IniText(With(SampleSettings(), "勉励字头", std::string(1, '\0') + "勉我自强"))},
    };
    for (const OddFile& c : cases) {
        const std::string folder = FreshFolder("odd");
        WriteFileBytes(IniPathIn(folder), c.bytes);
        {
            Board board(folder);
            ASSERT_TRUE(board.WaitForWindow()) << c.name;
            EXPECT_EQ("期中Taviro", ItemText(board.Window(), IDC_TITLE)) << c.name;
            EXPECT_EQ(kRestartNotice, SaveTyped(board, IDC_SET_TITLE, "期末")) << c.name;
        }
        EXPECT_EQ(Replaced(c.bytes, "标题=期中", "标题=期末"), ReadFileBytes(IniPathIn(folder)))
            << c.name;
    }
}

// A teacher who marks Text.ini read-only means "do not change it": the save says it did not
// save, and the file keeps its bytes and its mark.
TEST(SettingsFile, AReadOnlyFileIsNeverReplaced)
{
    const std::string folder = FreshFolder("readonly");
    const std::string ini = IniPathIn(folder);
    WriteFileBytes(ini, IniText(SampleSettings()));
    const std::string before = ReadFileBytes(ini);
    ASSERT_TRUE(::SetFileAttributesA(ini.c_str(), FILE_ATTRIBUTE_READONLY));
    const DWORD attributes = ::GetFileAttributesA(ini.c_str());
    {
        Board board(folder);
        ASSERT_TRUE(board.WaitForWindow());
        HWND dialog = OpenSettingsDialog(board);
        ASSERT_TRUE(dialog);
        SetItemText(dialog, IDC_SET_TITLE, "期末");
        Click(dialog, IDOK);
        EXPECT_EQ(kNotSavedNotice, sound_e2e::TakeNotice(board));
        EXPECT_TRUE(::IsWindowVisible(dialog)) << "the dialog stays open";
    }
    EXPECT_EQ(before, ReadFileBytes(ini));
    EXPECT_EQ(attributes, ::GetFileAttributesA(ini.c_str()));
    EXPECT_EQ(std::vector<std::string>{"Text.ini"}, FilesIn(folder));
    ::SetFileAttributesA(ini.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// The board shows the first 1,022 bytes of a 10,000-byte motto; a save of the title alone
// leaves all of it in the file, and every other line as it was.
TEST(SettingsFile, ALongValueIsKeptWhole)
{
    std::string motto;
    while (motto.size() < 10000) motto += "学而时习之，";
    const std::string folder = FreshFolder("long");
    const std::string before = IniText(With(SampleSettings(), "撰写", motto));
    WriteFileBytes(IniPathIn(folder), before);
    {
        Board board(folder);
        ASSERT_TRUE(board.WaitForWindow());
        EXPECT_EQ(kRestartNotice, SaveTyped(board, IDC_SET_TITLE, "期末"));
    }
    EXPECT_EQ(Replaced(before, "标题=期中", "标题=期末"), ReadFileBytes(IniPathIn(folder)));
}

namespace {

// The "[name]" lines of an INI text.
size_t SectionLines(const std::string& text)
{
    size_t count = 0;
    size_t begin = 0;
    while (begin < text.size()) {
        if (text[begin] == '[') ++count;
        begin = text.find_first_of("\r\n", begin);
        if (begin == std::string::npos) break;
        ++begin;
    }
    return count;
}

}  // namespace

// A motto pasted with a lone carriage return before a bracketed line, and other boxes with a
// line break in them: each value is written up to its break, so the file keeps one section with
// every key in it, the bell's among them.
TEST(SettingsFile, AValueWithALineBreakIsWrittenUpToItAndTheFileKeepsOneSection)
{
    struct Box {
        int id;
        const char* key;
        const char* typed;
        const char* saved;
    };
    const Box boxes[] = {
        {IDC_SET_OWN_MOTTO, "撰写", "书山有路勤为径\r[学海无涯]", "书山有路勤为径"},
        {IDC_SET_SIGNATURE, "签名", "初三二班\r\n[班主任]\r\n", "初三二班"},
        {IDC_SET_MOTTO_HEADING, "勉励字头", "\n[勉励]", ""},
        {IDC_SET_TITLE, "标题", "高考\r[高考]", "高考"},
    };
    const std::string folder = FreshFolder("line-break");
    WriteFileBytes(IniPathIn(folder), IniText(SampleSettings()));
    {
        Board board(folder);
        ASSERT_TRUE(board.WaitForWindow());
        HWND dialog = OpenSettingsDialog(board);
        ASSERT_TRUE(dialog);
        for (const Box& box : boxes) SetItemText(dialog, box.id, box.typed);
        ASSERT_EQ(boxes[0].typed, ItemText(dialog, boxes[0].id)) << "the box holds the break";
        Click(dialog, IDOK);
        EXPECT_EQ(kRestartNotice, sound_e2e::TakeNotice(board));
        ASSERT_TRUE(WaitUntilGone(dialog));
    }
    const std::string after = ReadFileBytes(IniPathIn(folder));
    EXPECT_EQ(1u, SectionLines(after)) << after;
    IniEntries expected = SampleSettings();
    for (const Box& box : boxes) expected = With(expected, box.key, box.saved);
    for (const auto& [key, value] : expected)
        EXPECT_EQ(value, IniValue(folder, key.c_str())) << key;
}

// Saves killed half-way leave their files; the next save removes those, and only those: a
// file of another name, or of a board that is still saving, stays.
TEST(SettingsFile, ASaveRemovesTheLeftoversOfKilledSavesAndNothingElse)
{
    // A process that has ended; the handle keeps its id from being given to another.
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION ended{};
    char command[] = "cmd.exe /c exit 0";
    ASSERT_TRUE(::CreateProcessA(nullptr, command, nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                                 nullptr, nullptr, &startup, &ended));
    ::CloseHandle(ended.hThread);
    ASSERT_EQ(WAIT_OBJECT_0, ::WaitForSingleObject(ended.hProcess, 20000));
    const std::string dead = std::to_string(ended.dwProcessId);
    const std::string alive = std::to_string(::GetCurrentProcessId());

    const std::string folder = FreshFolder("leftovers");
    WriteFileBytes(IniPathIn(folder), IniText(SampleSettings()));
    const std::vector<std::string> leftovers = {"Text.ini.Taviro-save-" + dead + ".tmp"};
    const std::vector<std::string> others = {"Text.ini.Taviro-save-" + alive + ".tmp",
                                             "Tav1A2B.tmp", "Text.ini.Taviro-save-12x.tmp",
                                             "notes.tmp"};
    WriteFileBytes(folder + "\\" + leftovers[0], "");
    for (const std::string& name : others) WriteFileBytes(folder + "\\" + name, "kept");
    {
        Board board(folder);
        ASSERT_TRUE(board.WaitForWindow());
        EXPECT_EQ(kRestartNotice, SaveTyped(board, IDC_SET_TITLE, "期末"));
    }
    ::CloseHandle(ended.hProcess);
    std::vector<std::string> expected = others;
    expected.push_back("Text.ini");
    std::vector<std::string> found = FilesIn(folder);
    std::sort(expected.begin(), expected.end());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(expected, found);
    for (const std::string& name : others) EXPECT_EQ("kept", ReadFileBytes(folder + "\\" + name));
}
