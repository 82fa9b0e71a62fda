// Text.ini when things go wrong during a save: the board killed half-way, a
// file that cannot be replaced.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "resource.h"
#include "tests/e2e/sound_support.h"

namespace {

using namespace settings_e2e;

const char kNotSavedNotice[] = "设置未能保存，\r\n请检查Text.ini。";

std::string IniPathIn(const std::string& folder) { return folder + "\\Text.ini"; }

// The names of the files in a folder, "." and ".." left out.
std::vector<std::string> FilesIn(const std::string& folder)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA found{};
    HANDLE search = ::FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        const std::string name = found.cFileName;
        if (name != "." && name != "..") names.push_back(name);
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
    return names;
}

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
        ASSERT_TRUE(board.WaitForWindow());
        HWND dialog = nullptr;
        if (c.soundDialog) {
            dialog = sound_e2e::OpenSoundDialog(board).sound;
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
        EXPECT_EQ(kNotSavedNotice, sound_e2e::TakeNotice(board));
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
