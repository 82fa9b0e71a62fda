// Runs first, alone (scripts/e2e.sh): one board that touches every system
// library it loads on first use, so a board that dies on such a call fails
// the run within seconds instead of failing every later test.
#include <winsock2.h>

#include <gtest/gtest.h>

#include "core/local_time.h"
#include "core/settings_keys.h"
#include "resource.h"
#include "tests/e2e/e2e_support.h"
#include "tests/e2e/http_server.h"
#include "tests/e2e/sound_support.h"

using namespace settings_e2e;

namespace {

const char kSampleBlock[] = "\t坚持下去。\r\n\tKeep going.\r\n\t\t\t\t\t三班";

}  // namespace

TEST(EveryLibrary, TheBoardFetchesItsMottoShowsItsIconAndOpensEachDialog)
{
    LoopbackServer server(LoopbackServer::Mode::Reply, SampleReply());
    IniEntries entries = With(SampleSettings(), KeyName(kAutoMotto), "1");
    for (const auto& [key, value] : IniEntries{{"播放", "1"},
                                               {"定时", "每天"},
                                               {"声时", "08"},
                                               {"声分", "00"},
                                               {"声秒", "00"},
                                               {"声音文件", ".\\bell.wav"}})
        entries = With(entries, key, value);
    const std::string folder = sound_e2e::FolderWith("first", entries);
    WriteFileBytes(folder + "\\bell.wav", sound_e2e::SampleWave());
    BoardOptions options;
    options.proxy = server.Proxy();
    // Half a minute before the bell (an emulated start with its fetch takes seconds), months
    // before the target.
    options.clockOffset = OffsetTo(CTime::GetCurrentTime().GetYear() + 1, 3, 11, 7, 59, 30);
    Board board(folder, options);
    ASSERT_TRUE(board.WaitForWindow()) << "the board shows";
    // The sentence is fetched before the board shows.
    EXPECT_EQ(kSampleBlock, ItemText(board.Window(), IDC_MOTTO)) << "wininet fetched the motto";
    // Two ticks later the board still runs.
    ASSERT_TRUE(WaitForRepaints(board.Item(IDC_BOARD_SECONDS), 2)) << "the board ticks on";
    HWND icon = NotifyIconWindowOf(board.ProcessId());
    ASSERT_NE(nullptr, icon) << "shell32 took the icon's window";
    DoubleClickIcon(icon);
    EXPECT_TRUE(::IsIconic(board.Window())) << "the icon's double click minimises";
    DoubleClickIcon(icon);
    EXPECT_NE(nullptr, WaitFor(
                           [&]() -> HWND {
                               const std::vector<HWND> players =
                                   sound_e2e::MciWindowsOf(board.Window());
                               return players.empty() ? nullptr : players.front();
                           },
                           60000))
        << "msvfw32's player rings the bell at 8:00";

    const sound_e2e::OpenedDialogs dialogs = sound_e2e::OpenSoundDialog(board);
    ASSERT_NE(nullptr, dialogs.settings) << "the settings dialog opens";
    ASSERT_NE(nullptr, dialogs.sound) << "the sound dialog opens";
    Click(dialogs.sound, IDC_SND_USE_FILE);
    HWND chooser = sound_e2e::WaitForFileChooser(board);
    ASSERT_NE(nullptr, chooser) << "comdlg32's file chooser opens";
    PostCommand(chooser, IDCANCEL);
    ASSERT_TRUE(WaitUntilGone(chooser));
    Click(dialogs.sound, IDC_SND_RECORD_OWN);
    Click(dialogs.sound, IDC_SND_RECORD);
    EXPECT_TRUE(sound_e2e::WaitForText(dialogs.sound, IDC_SND_ELAPSED, "  0秒")) << "winmm records";
    PressEscape(dialogs.sound);
    ASSERT_TRUE(WaitUntilGone(dialogs.sound));

    PressOn(::GetDlgItem(dialogs.settings, IDC_SET_DISPLAY_COLOUR));
    HWND colours = WaitForColourDialog(board);
    ASSERT_NE(nullptr, colours) << "comdlg32's colour dialog opens";
    PostCommand(colours, IDCANCEL);
    ASSERT_TRUE(WaitUntilGone(colours));
    PressEscape(dialogs.settings);
    ASSERT_TRUE(WaitUntilGone(dialogs.settings));

    board.Close();
    DWORD exitCode = 99;
    ASSERT_TRUE(board.WaitForExit(10000, &exitCode));
    EXPECT_EQ(0u, exitCode);
}
