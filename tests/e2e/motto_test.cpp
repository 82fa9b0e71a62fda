// The sentence of the day: fetched from a loopback stand-in for the service,
// with the failure message and the fallback text.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/settings_keys.h"
#include "resource.h"
#include "tests/e2e/e2e_support.h"
#include "tests/e2e/http_server.h"

namespace {

std::string FolderWithAuto(const std::string& name, const std::string& autoValue)
{
    const std::string folder = FreshFolder(name);
    WriteFileBytes(folder + "\\Text.ini", IniText({{KeyName(kAutoMotto), autoValue},
                                                   {KeyName(kOwnMotto), "好好学习"},
                                                   {KeyName(kSignature), "三年二班"},
                                                   {KeyName(kMode), "1"}}));
    return folder;
}

// Message boxes of a process: dialogs captioned as the program.
std::vector<HWND> MessageBoxesOf(DWORD processId)
{
    std::vector<HWND> boxes;
    for (HWND window : TopWindowsOf(processId))
        if (::IsWindowVisible(window) && WindowText(window) == "Taviro") boxes.push_back(window);
    return boxes;
}

}  // namespace

TEST(WebMotto, TheDailySentenceAndTheSignatureFillTheMottoBlock)
{
    struct Case {
        const char* autoValue;
        const char* motto;
        int requests;
    };
    const Case cases[] = {
        {"1", "\t坚持下去。\r\n\tKeep going.\r\n\t\t\t\t\t三年二班", 1},
        {"2", "\t坚持下去。\r\n\tKeep going.\r\n\t\t\t\t\t三年二班", 1},
        {"0", "\t好好学习\r\n\t\t\t\t\t三年二班", 0},
    };
    for (const Case& c : cases) {
        LoopbackServer server(LoopbackServer::Mode::Reply, SampleReply());
        BoardOptions options;
        options.mottoUrl = server.Url();
        Board board(FolderWithAuto("motto", c.autoValue), options);
        ASSERT_TRUE(board.WaitForWindow()) << c.autoValue;
        EXPECT_EQ(c.motto, ItemText(board.Window(), IDC_MOTTO)) << "自动=" << c.autoValue;
        EXPECT_EQ(c.requests, server.Requests()) << "自动=" << c.autoValue;
    }
}

TEST(WebMotto, AReplyOutsideTheCodePageShowsTheDefaultCharacter)
{
    // "😀" has no GBK form; each half of its UTF-16 pair becomes the default character.
    LoopbackServer server(LoopbackServer::Mode::Reply,
                          "{\"content\":\"a\xF0\x9F\x98\x80z\",\"note\":\"n\"}");
    BoardOptions options;
    options.mottoUrl = server.Url();
    Board board(FolderWithAuto("emoji", "1"), options);
    ASSERT_TRUE(board.WaitForWindow());
    EXPECT_EQ("\tn\r\n\ta??z\r\n\t\t\t\t\t三年二班", ItemText(board.Window(), IDC_MOTTO));
}

TEST(WebMotto, AClosedPortGivesOneMessageAndThenTheFallbackBlock)
{
    BoardOptions options;
    options.mottoUrl = "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/dsapi/";
    Board board(FolderWithAuto("closed", "1"), options);
    const DWORD id = board.ProcessId();
    HWND box = WaitFor([id] {
        auto boxes = MessageBoxesOf(id);
        return boxes.empty() ? nullptr : boxes.front();
    });
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(1u, MessageBoxesOf(id).size());
    EXPECT_EQ(nullptr, BoardWindowOf(id)) << "the board appears only after the message";
    ::PostMessageA(box, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(board.WaitForWindow());
    EXPECT_EQ("\t网络错误，请手动撰写\r\n\t\t\t\t\t三年二班", ItemText(board.Window(), IDC_MOTTO));
    EXPECT_TRUE(MessageBoxesOf(id).empty());
}

TEST(WebMotto, ASlowOrEndlessReplyDoesNotKeepTheBoardAway)
{
    // Both boards wait out their deadline side by side.
    const LoopbackServer::Mode modes[] = {LoopbackServer::Mode::Endless, LoopbackServer::Mode::Silent};
    std::vector<std::unique_ptr<LoopbackServer>> servers;
    std::vector<std::unique_ptr<Board>> boards;
    const DWORD started = ::GetTickCount();
    for (LoopbackServer::Mode mode : modes) {
        servers.push_back(std::make_unique<LoopbackServer>(mode, ""));
        BoardOptions options;
        options.mottoUrl = servers.back()->Url();
        boards.push_back(std::make_unique<Board>(FolderWithAuto("slow", "1"), options));
    }
    for (size_t i = 0; i < boards.size(); ++i) {
        const DWORD id = boards[i]->ProcessId();
        // A failure is told in a message; dismiss it if one comes.
        HWND shown = WaitFor(
            [id] {
                for (HWND box : MessageBoxesOf(id)) ::PostMessageA(box, WM_COMMAND, IDOK, 0);
                return BoardWindowOf(id);
            },
            70000);
        const char* name = modes[i] == LoopbackServer::Mode::Silent ? "silent" : "endless";
        ASSERT_NE(nullptr, shown) << name;
        EXPECT_LT(::GetTickCount() - started, 60000u) << name;
    }
}
