// Text.ini that the board cannot use: held by another program at start, or in a folder too
// deep for the file functions it uses. The teacher is told, and the file is never written
// over nor written elsewhere.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "resource.h"
#include "tests/e2e/http_server.h"
#include "tests/e2e/settings_support.h"
#include "tests/e2e/sound_support.h"

namespace {

using namespace settings_e2e;

const char kUnreadNotice[] =
    "Text.ini未能读取，\r\n现用默认设置，\r\n修改不会保存。\r\n文件空闲后请重启。";
const char kTooDeepNotice[] =
    "文件夹路径太长，\r\n无法读写Text.ini。\r\n请把程序放到\r\n路径较短的文件夹。";
const char kRestartNotice[] = "重启程序，设置生效";

std::string BoardExePath() { return std::getenv("TAVIRO_EXE"); }

// Another program holding the file without sharing (tests/e2e/holder), until Release.
class HeldFile {
public:
    explicit HeldFile(const std::string& path)
    {
        static int count = 0;
        const std::string stem = "TaviroHolder" + std::to_string(::GetCurrentProcessId()) + "_" +
                                 std::to_string(++count);
        m_held = ::CreateEventA(nullptr, TRUE, FALSE, (stem + "held").c_str());
        m_release = ::CreateEventA(nullptr, TRUE, FALSE, (stem + "release").c_str());
        std::string exe = BoardExePath();
        exe = exe.substr(0, exe.find_last_of('\\') + 1) + "file_holder.exe";
        std::string commandLine =
            "\"" + exe + "\" \"" + path + "\" " + stem + "held " + stem + "release";
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        if (::CreateProcessA(exe.c_str(), &commandLine[0], nullptr, nullptr, FALSE,
                             CREATE_NO_WINDOW, nullptr, nullptr, &startup, &m_process))
            ::CloseHandle(m_process.hThread);
    }
    ~HeldFile()
    {
        Release();
        ::CloseHandle(m_held);
        ::CloseHandle(m_release);
    }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    bool Holding() const
    {
        if (!m_process.hProcess) return false;
        const HANDLE either[] = {m_held, m_process.hProcess};
        return ::WaitForMultipleObjects(2, either, FALSE, 10000) == WAIT_OBJECT_0;
    }

    // Lets go of the file; true once the holder has ended.
    bool Release()
    {
        if (!m_process.hProcess) return true;
        ::SetEvent(m_release);
        const bool ended = ::WaitForSingleObject(m_process.hProcess, 10000) == WAIT_OBJECT_0;
        ::CloseHandle(m_process.hProcess);
        m_process.hProcess = nullptr;
        return ended;
    }

private:
    HANDLE m_held = nullptr;
    HANDLE m_release = nullptr;
    PROCESS_INFORMATION m_process{};
};

// A teacher's file: everything the report lost.
IniEntries TeacherSettings()
{
    IniEntries entries = SampleSettings();
    const std::pair<const char*, const char*> teacher[] = {
        {"标题", "高考"},       {"日", "7"},         {"显示牌", "红色"}, {"自动", "0"},
        {"撰写", "老师的格言"}, {"签名", "初三二班"}};
    for (const auto& [key, value] : teacher) entries = With(entries, key, value);
    return entries;
}

// Presses 保存 in an open settings dialog; the notice it brings.
std::string PressSave(const Board& board, HWND dialog)
{
    Click(dialog, IDOK);
    return sound_e2e::TakeNotice(board);
}

// The notice a board shows before its window, dismissed; "" when none came.
std::string NoticeBeforeTheBoard(const Board& board)
{
    const DWORD id = board.ProcessId();
    HWND notice = WaitFor([id] { return FindDialog(id, kNoticeCaption); }, 20000);
    if (!notice) return "";
    const std::string text = ItemText(notice, IDC_MSG_TEXT);
    PressEscape(notice);
    WaitUntilGone(notice);
    return text;
}

// The board's window while it starts: the dialog manager makes it, hidden, and the board's start
// reads Text.ini as its first step, before the window shows.
HWND StartingBoardWindow(DWORD processId)
{
    for (HWND window : TopWindowsOf(processId))
        if (::GetDlgItem(window, IDC_BOARD_DAYS) && ::GetDlgItem(window, IDC_MOTTO_HEADING))
            return window;
    return nullptr;
}

}  // namespace

// Held at start and released later: the board shows the defaults and says once that it could
// not read the file; its saves are refused with that notice, also once the file is free, so
// the teacher's file keeps every byte; 重启 then reads it, and a save keeps every value.
TEST(SettingsAccess, AFileHeldAtStartIsNotWrittenUntilARestartReadsIt)
{
    const std::string folder = FreshFolder("held");
    const std::string path = folder + "\\Text.ini";
    WriteFileBytes(path, IniText(TeacherSettings()));
    const std::string before = ReadFileBytes(path);
    {
        HeldFile held(path);
        ASSERT_TRUE(held.Holding());
        Board board(folder);
        EXPECT_EQ(kUnreadNotice, NoticeBeforeTheBoard(board));
        ASSERT_TRUE(board.WaitForWindow());
        EXPECT_EQ("中考Taviro", ItemText(board.Window(), IDC_TITLE)) << "the defaults";

        HWND dialog = OpenSettingsDialog(board);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(kUnreadNotice, sound_e2e::TakeNotice(board)) << "its opening could not read it";
        EXPECT_EQ(kUnreadNotice, PressSave(board, dialog));
        ASSERT_TRUE(held.Release());
        EXPECT_EQ(kUnreadNotice, PressSave(board, dialog)) << "free now, but never read";
        EXPECT_TRUE(::IsWindowVisible(dialog)) << "the dialog stays open";
        PressEscape(dialog);
        ASSERT_TRUE(WaitUntilGone(dialog));
        EXPECT_EQ(before, ReadFileBytes(path));
        EXPECT_EQ(std::vector<std::string>{"Text.ini"}, FilesIn(folder));

        PostCommand(board.Window(), ID_MENU_RESTART);
        ASSERT_TRUE(board.WaitForExit(10000));
        Successors successors(board.ProcessId());
        HWND successor = successors.WaitForFirst();
        ASSERT_NE(nullptr, successor);
        EXPECT_EQ("高考Taviro", ItemText(successor, IDC_TITLE)) << "重启 reads the file afresh";
    }
    Board board(folder);
    ASSERT_TRUE(board.WaitForWindow());
    HWND dialog = OpenSettingsDialog(board);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(kRestartNotice, PressSave(board, dialog));
    for (const auto& [key, value] : TeacherSettings())
        if (key.rfind("声", 0) != 0) {
            EXPECT_EQ(value, IniValue(folder, key.c_str())) << key;
        }
}

// Held for a moment only: the start waits for it and reads the teacher's board, silently. The hold
// lasts until the board's window exists, so however slowly the process starts its first try finds
// the file held, and a moment more, well inside the few seconds the board waits.
TEST(SettingsAccess, AFileHeldForAMomentIsReadOnceFree)
{
    const std::string folder = FreshFolder("moment");
    const std::string path = folder + "\\Text.ini";
    WriteFileBytes(path, IniText(TeacherSettings()));
    HeldFile held(path);
    ASSERT_TRUE(held.Holding());
    Board board(folder);
    const DWORD id = board.ProcessId();
    HWND starting = WaitFor([id] { return StartingBoardWindow(id); });
    ASSERT_NE(nullptr, starting);
    Pause(1000);
    EXPECT_FALSE(::IsWindowVisible(starting)) << "the board waits for the file";
    ASSERT_TRUE(held.Release());
    // A board that gave up at its first try would say so instead of showing.
    WaitFor([id] {
        HWND notice = FindDialog(id, kNoticeCaption);
        return notice ? notice : BoardWindowOf(id);
    });
    ASSERT_EQ(nullptr, FindDialog(id, kNoticeCaption)) << "read once free, without a notice";
    ASSERT_TRUE(board.WaitForWindow());
    EXPECT_EQ("高考Taviro", ItemText(board.Window(), IDC_TITLE));
}

// A hold that begins while the settings dialog is open: the sound dialog opened meanwhile waits
// for the file as the start does, and reads it once a short hold has ended. After a longer one
// it says it could not read it and shows the defaults; its OK writes nothing, also once the
// hold has ended, and the settings dialog's save, which rests on its own reading, keeps every
// byte: the teacher's bell is not wiped.
TEST(SettingsAccess, AHoldThatBeginsWhileADialogIsOpenCostsNoSetting)
{
    const std::string folder = FreshFolder("held-later");
    const std::string path = folder + "\\Text.ini";
    IniEntries entries = TeacherSettings();
    const std::pair<const char*, const char*> bell[] = {
        {"定时", "工作日[周一至周五]"}, {"声时", "7"}, {"声分", "30"}, {"声秒", "15"}};
    for (const auto& [key, value] : bell) entries = With(entries, key, value);
    WriteFileBytes(path, IniText(entries));
    const std::string before = ReadFileBytes(path);
    Board board(folder);
    ASSERT_TRUE(board.WaitForWindow());
    HWND settings = OpenSettingsDialog(board);
    ASSERT_TRUE(settings);
    EXPECT_EQ("老师的格言", ItemText(settings, IDC_SET_OWN_MOTTO)) << "read while free";
    {
        HeldFile held(path);
        ASSERT_TRUE(held.Holding());
        Click(settings, IDC_SET_SOUND);
        Pause(1000);
        ASSERT_TRUE(held.Release());
        HWND sound = WaitForWindowOf(board, sound_e2e::kSoundCaption);
        ASSERT_TRUE(sound);
        EXPECT_EQ("7", ItemText(sound, IDC_SND_HOUR)) << "read once the short hold ended";
        const DWORD id = board.ProcessId();
        EXPECT_FALSE(WaitFor([id] { return FindDialog(id, kNoticeCaption); }, 2000))
            << "nothing to tell";
        PressEscape(sound);
        ASSERT_TRUE(WaitUntilGone(sound));
    }
    {
        HeldFile held(path);
        ASSERT_TRUE(held.Holding());
        HWND sound = sound_e2e::ReopenSoundDialog(board, settings);
        ASSERT_TRUE(sound);
        EXPECT_EQ(kUnreadNotice, sound_e2e::TakeNotice(board)) << "told as it opens";
        EXPECT_EQ("6", ItemText(sound, IDC_SND_HOUR)) << "the defaults, as the notice says";
        ASSERT_TRUE(held.Release());
        Click(sound, IDOK);
        EXPECT_EQ(kUnreadNotice, sound_e2e::TakeNotice(board)) << "free now, but never read";
        EXPECT_TRUE(::IsWindowVisible(sound)) << "the dialog stays open";
        PressEscape(sound);
        ASSERT_TRUE(WaitUntilGone(sound));
    }
    EXPECT_EQ(kRestartNotice, PressSave(board, settings));
    ASSERT_TRUE(WaitUntilGone(settings));
    EXPECT_EQ(before, ReadFileBytes(path));
    EXPECT_EQ(std::vector<std::string>{"Text.ini"}, FilesIn(folder));
}

namespace {

// The first bytes of a file, which may be far too large (or endless) to read whole.
std::string HeadOf(const std::string& path)
{
    HANDLE file = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return "";
    std::string head(4096, '\0');
    DWORD read = 0;
    if (!::ReadFile(file, &head[0], static_cast<DWORD>(head.size()), &read, nullptr)) read = 0;
    ::CloseHandle(file);
    head.resize(read);
    return head;
}

// The file's size and the time it was last written.
std::pair<ULONGLONG, ULONGLONG> SizeAndTimeOf(const std::string& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return {0, 0};
    const auto join = [](DWORD high, DWORD low) { return (ULONGLONG{high} << 32) | low; };
    return {join(data.nFileSizeHigh, data.nFileSizeLow),
            join(data.ftLastWriteTime.dwHighDateTime, data.ftLastWriteTime.dwLowDateTime)};
}

// The teacher's file, grown to 300 MB: the system gives the size at once and the disk keeps
// only the first bytes.
bool MakeHugeFile(const std::string& path)
{
    WriteFileBytes(path, IniText(TeacherSettings()));
    HANDLE file = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    LARGE_INTEGER size{};
    size.QuadPart = 300LL << 20;
    const bool grown = ::SetFilePointerEx(file, size, nullptr, FILE_BEGIN) && ::SetEndOfFile(file);
    ::CloseHandle(file);
    return grown;
}

// Text.ini as a link to /dev/zero, which reads without end and says it holds nothing. Z: is the
// root of the Unix file system; Wine gives no exit code of the Linux program it starts.
bool MakeEndlessFile(const std::string& path)
{
    std::string unixPath = path.substr(2);
    for (char& ch : unixPath)
        if (ch == '\\') ch = '/';
    std::string commandLine = "\"Z:\\bin\\ln\" -s /dev/zero \"" + unixPath + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessA("Z:\\bin\\ln", &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                          nullptr, &startup, &process))
        return false;
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    const std::string folder = path.substr(0, path.find_last_of('\\'));
    return WaitUntil([&] { return !FilesIn(folder).empty(); }, 10000);
}

}  // namespace

// A Text.ini far too large to be a settings file is read as one that cannot be read, and never
// whole: the board shows the defaults with the notice, its dialogs say so as they open, their
// saves write nothing, and the file is untouched.
TEST(SettingsAccess, AFileFarTooLargeIsNeitherReadNorWritten)
{
    struct Case {
        const char* name;
        bool (*make)(const std::string& path);
    };
    const Case cases[] = {{"300 MB", MakeHugeFile}, {"a link to /dev/zero", MakeEndlessFile}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = FreshFolder("huge");
        const std::string path = folder + "\\Text.ini";
        ASSERT_TRUE(c.make(path));
        const std::string head = HeadOf(path);
        const auto sizeAndTime = SizeAndTimeOf(path);
        {
            Board board(folder);
            EXPECT_EQ(kUnreadNotice, NoticeBeforeTheBoard(board));
            ASSERT_TRUE(board.WaitForWindow());
            EXPECT_EQ("中考Taviro", ItemText(board.Window(), IDC_TITLE)) << "the defaults";
            sound_e2e::OpenedDialogs dialogs;
            dialogs.settings = OpenSettingsDialog(board);
            ASSERT_TRUE(dialogs.settings);
            EXPECT_EQ(kUnreadNotice, sound_e2e::TakeNotice(board));
            dialogs.sound = sound_e2e::ReopenSoundDialog(board, dialogs.settings);
            ASSERT_TRUE(dialogs.sound);
            EXPECT_EQ(kUnreadNotice, sound_e2e::TakeNotice(board));
            SetItemText(dialogs.sound, IDC_SND_HOUR, "7");
            Click(dialogs.sound, IDOK);
            EXPECT_EQ(kUnreadNotice, sound_e2e::TakeNotice(board));
            PressEscape(dialogs.sound);
            ASSERT_TRUE(WaitUntilGone(dialogs.sound));
            SetItemText(dialogs.settings, IDC_SET_TITLE, "期末");
            EXPECT_EQ(kUnreadNotice, PressSave(board, dialogs.settings));
            PressEscape(dialogs.settings);
            ASSERT_TRUE(WaitUntilGone(dialogs.settings));
            EXPECT_FALSE(board.ReportIfDead());
        }
        EXPECT_EQ(head, HeadOf(path));
        EXPECT_EQ(sizeAndTime, SizeAndTimeOf(path));
        EXPECT_EQ(std::vector<std::string>{"Text.ini"}, FilesIn(folder));
        ::DeleteFileA(path.c_str());
    }
}

namespace {

// A folder whose path is well over what the ANSI file functions take.
std::string DeepFolder()
{
    std::string folder = FreshFolder("deep");
    const std::string part = "\\" + std::string(40, 'd');
    while (folder.size() < 300) {
        folder += part;
        const std::wstring wide = L"\\\\?\\" + std::wstring(folder.begin(), folder.end());
        ::CreateDirectoryW(wide.c_str(), nullptr);
    }
    return folder;
}

bool DeepFileExists(const std::string& path)
{
    const std::wstring wide = L"\\\\?\\" + std::wstring(path.begin(), path.end());
    return ::GetFileAttributesW(wide.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A copy of the built board at a path too long for the ANSI functions.
bool CopyBoardTo(const std::string& exe)
{
    const std::string built = BoardExePath();
    const std::wstring from(built.begin(), built.end());
    const std::wstring to = L"\\\\?\\" + std::wstring(exe.begin(), exe.end());
    return ::CopyFileW(from.c_str(), to.c_str(), FALSE) != FALSE;
}

// Starts the board as a shell in that folder would (`wine ./Taviro.exe`): no Win32 call takes
// a folder or an exe this deep. Z: is the root of the Unix file system. When Wine ends, the
// shell writes its exit code into `ended`.
bool StartFromShell(const std::string& folder, const std::string& exe, const std::string& ended)
{
    const auto unixPath = [](std::string path) {
        path.erase(0, 2);
        for (char& ch : path)
            if (ch == '\\') ch = '/';
        return "'" + path + "'";
    };
    char loader[1024] = {};
    if (!::GetEnvironmentVariableA("WINELOADER", loader, sizeof loader)) return false;
    // The board fetches the sentence before it shows: from the tests' server, as every board.
    std::string commandLine = "/bin/sh -c \"cd " + unixPath(folder) + " && http_proxy='" +
                              DefaultMottoServer().Proxy() + "' no_proxy=127.0.0.1 '" +
                              std::string(loader) + "' " + unixPath(exe) + "; echo $? > " +
                              unixPath(ended) + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION shell{};
    if (!::CreateProcessA("Z:\\bin\\sh", &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                          nullptr, &startup, &shell))
        return false;
    ::CloseHandle(shell.hThread);
    ::CloseHandle(shell.hProcess);
    return true;
}

// Wine 10 under emulation starts no program in a folder this deep: it cannot open it as the
// working folder, falls back to the Windows folder, finds no ./Taviro.exe there and ends.
const char kWineStartsNothingThere[] =
    "this Wine starts no program whose working folder is this deep";

// The process of another program showing a dialog with this caption; 0 when none comes, or
// when Wine has ended (its code written into `ended`) before it came.
DWORD WaitForProcessWithDialog(const std::string& caption, const std::string& ended)
{
    DWORD found = 0;
    WaitFor([&] {
        if (FileExists(ended)) return reinterpret_cast<HWND>(1);
        HWND window = ::FindWindowA("#32770", caption.c_str());
        DWORD owner = 0;
        if (window) ::GetWindowThreadProcessId(window, &owner);
        if (owner == ::GetCurrentProcessId()) return HWND();
        found = owner;
        return window;
    });
    return found;
}

// Text.ini where a cut path or a missing folder would put it.
std::string WindowsFolderFile()
{
    char windows[MAX_PATH] = {};
    ::GetWindowsDirectoryA(windows, MAX_PATH);
    return std::string(windows) + "\\Text.ini";
}

}  // namespace

// A copy of the board in a folder too deep to name: it says which path is too long and what to
// do, shows the defaults, and writes no file, neither in the folder it was started in nor
// anywhere else; saves, the logon start and 重启 are refused with a notice, and the board
// keeps running.
TEST(SettingsAccess, ABoardTooDeepIsToldAndNothingIsWritten)
{
    const std::string deep = DeepFolder();
    const std::string exe = deep + "\\Taviro.exe";
    ASSERT_TRUE(CopyBoardTo(exe));
    const std::string elsewhere = WindowsFolderFile();
    const bool existedElsewhere = FileExists(elsewhere);
    const std::string elsewhereBefore = existedElsewhere ? ReadFileBytes(elsewhere) : "";
    DeleteRunValue();
    const std::string ended = FreshFolder("shell") + "\\ended";
    ASSERT_TRUE(StartFromShell(deep, exe, ended));
    const DWORD id = WaitForProcessWithDialog("Taviro", ended);
    if (id == 0 && FileExists(ended)) GTEST_SKIP() << kWineStartsNothingThere;
    ASSERT_NE(0u, id) << "started from " << exe;
    Board board(id);
    HWND box = WaitFor([id] { return FindDialog(id, "Taviro"); }, 20000);
    ASSERT_NE(nullptr, box) << "the board tells the teacher at start";
    const std::string told = MessageBoxText(box);
    EXPECT_NE(std::string::npos, told.find(exe.substr(exe.size() - 60))) << told;
    EXPECT_NE(std::string::npos, told.find("较短的文件夹")) << told;
    PostCommand(box, IDOK);
    ASSERT_TRUE(board.WaitForWindow());
    EXPECT_EQ("中考Taviro", ItemText(board.Window(), IDC_TITLE));

    HWND dialog = OpenSettingsDialog(board);
    ASSERT_TRUE(dialog);
    SetChecked(dialog, IDC_SET_RUN_AT_STARTUP, true);
    EXPECT_EQ(kTooDeepNotice, PressSave(board, dialog));
    PressEscape(dialog);
    ASSERT_TRUE(WaitUntilGone(dialog));
    EXPECT_FALSE(ReadRunValue(nullptr)) << "no logon start with a cut path";

    PostCommand(board.Window(), ID_MENU_RESTART);
    EXPECT_EQ(kTooDeepNotice, sound_e2e::TakeNotice(board));
    EXPECT_TRUE(BoardProcessesExcept(id).empty()) << "no successor";
    EXPECT_TRUE(::IsWindow(board.Window())) << "the board keeps running";

    EXPECT_FALSE(DeepFileExists(deep + "\\Text.ini"));
    EXPECT_EQ(existedElsewhere, FileExists(elsewhere));
    if (existedElsewhere) {
        EXPECT_EQ(elsewhereBefore, ReadFileBytes(elsewhere));
    }
}

// At midnight a board too deep to start its successor keeps running instead of ending, quietly:
// it said why at its start.
TEST(SettingsAccess, ABoardTooDeepKeepsRunningAtMidnight)
{
    const std::string deep = DeepFolder();
    const std::string exe = deep + "\\Taviro.exe";
    ASSERT_TRUE(CopyBoardTo(exe));
    const std::string ended = FreshFolder("shell") + "\\ended";
    ASSERT_TRUE(StartFromShell(deep, exe, ended));
    const DWORD id = WaitForProcessWithDialog("Taviro", ended);
    if (id == 0 && FileExists(ended)) GTEST_SKIP() << kWineStartsNothingThere;
    ASSERT_NE(0u, id);
    Board board(id);
    HWND box = WaitFor([id] { return FindDialog(id, "Taviro"); });
    ASSERT_NE(nullptr, box);
    PostCommand(box, IDOK);
    ASSERT_TRUE(board.WaitForWindow());
    const RECT days = WindowRectOf(board.Item(IDC_BOARD_DAYS));
    const Capture before = SettledCapture(days);
    ClockShift beforeMidnight(OffsetTo(2027, 5, 20, 23, 59, 57));
    ASSERT_TRUE(WaitUntil([&] { return !SettledCapture(days).SameAs(before); }, 10000))
        << "the board's clock moved";
    EXPECT_TRUE(WaitForRepaints(board.Item(IDC_BOARD_SECONDS), 6)) << "ticking past midnight";
    EXPECT_FALSE(board.ReportIfDead());
    EXPECT_TRUE(BoardProcessesExcept(id).empty()) << "no successor";
    EXPECT_EQ(nullptr, FindDialog(id, kNoticeCaption)) << "nobody is there at midnight to read one";
}
