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

const char kFallbackBlock[] = "\t网络错误，请手动撰写\r\n\t\t\t\t\t三年二班";
const char kSampleBlock[] = "\t坚持下去。\r\n\tKeep going.\r\n\t\t\t\t\t三年二班";

// What a board fetching from `url` showed: the text of each message it brought (each
// dismissed) and its motto block once the fetch was judged.
struct Shown {
    std::vector<std::string> messages;
    std::string motto;
    DWORD boardAfterMs = 0;
    DWORD mottoAfterMs = 0;
};

// Dismisses the process's message boxes, noting their texts.
void DismissMessages(DWORD processId, std::vector<std::string>* texts)
{
    for (HWND box : MessageBoxesOf(processId)) {
        texts->push_back(MessageBoxText(box));
        ::SendMessageTimeoutA(box, WM_COMMAND, IDOK, 0, SMTO_ABORTIFHUNG, 5000, nullptr);
    }
}

Shown StartFetchingFrom(const std::string& url, DWORD timeoutMs = 20000)
{
    BoardOptions options;
    options.mottoUrl = url;
    const DWORD started = ::GetTickCount();
    Board board(FolderWithAuto("fetch", "1"), options);
    const DWORD id = board.ProcessId();
    Shown shown;
    if (!board.WaitForWindow(timeoutMs)) return shown;
    shown.boardAfterMs = ::GetTickCount() - started;
    // A failure brings its message just after the fallback text.
    WaitUntil(
        [&] {
            DismissMessages(id, &shown.messages);
            shown.motto = ItemText(board.Window(), IDC_MOTTO);
            return shown.motto != "" && (shown.motto != kFallbackBlock || !shown.messages.empty());
        },
        timeoutMs);
    shown.mottoAfterMs = ::GetTickCount() - started;
    return shown;
}

bool AllConnectionsClosed(const LoopbackServer& server, DWORD timeoutMs = 5000)
{
    return WaitFor([&] { return server.OpenConnections() == 0 ? HWND(1) : nullptr; }, timeoutMs) !=
           nullptr;
}

std::string RawAnswer(const std::string& statusLine, const std::string& headers,
                      const std::string& body)
{
    return statusLine + "\r\n" + headers + "Content-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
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
        WaitUntil([&] { return ItemText(board.Window(), IDC_MOTTO) == c.motto; }, 10000);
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
    WaitUntil([&] { return !ItemText(board.Window(), IDC_MOTTO).empty(); }, 10000);
    EXPECT_EQ("\tn\r\n\ta??z\r\n\t\t\t\t\t三年二班", ItemText(board.Window(), IDC_MOTTO));
}

// The network comes up late (the board started at logon): the board shows at once and ticks,
// tries again quietly, and shows the sentence once the server answers.
TEST(WebMotto, ANetworkThatComesUpLateGivesTheSentenceWithoutAMessage)
{
    const int port = LoopbackServer::ClosedPort();
    BoardOptions options;
    options.mottoUrl = "http://127.0.0.1:" + std::to_string(port) + "/dsapi/";
    const DWORD started = ::GetTickCount();
    Board board(FolderWithAuto("late", "1"), options);
    ASSERT_TRUE(board.WaitForWindow(5000));
    EXPECT_LT(::GetTickCount() - started, 1500u) << "the board does not wait for the network";
    EXPECT_TRUE(::IsWindowVisible(board.Window()));
    std::vector<std::string> messages;
    // Connections are refused for the first 20 s; the board ticks meanwhile.
    WaitUntil(
        [&] {
            DismissMessages(board.ProcessId(), &messages);
            return ::GetTickCount() - started > 20000;
        },
        25000);
    EXPECT_TRUE(WaitForRepaints(board.Item(IDC_BOARD_SECONDS), 2));
    EXPECT_EQ("", ItemText(board.Window(), IDC_MOTTO));
    LoopbackServer server(LoopbackServer::Mode::Reply, SampleReply(), port);
    const bool shown = WaitUntil(
        [&] {
            DismissMessages(board.ProcessId(), &messages);
            return ItemText(board.Window(), IDC_MOTTO) == kSampleBlock;
        },
        60000 - (::GetTickCount() - started));
    EXPECT_TRUE(shown) << "the sentence within a minute of the start";
    EXPECT_EQ(1, server.Requests());
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// A network that never comes: the board stays and ticks, and after ten minutes of quiet tries
// (the clock moved on) it shows the fallback text and one message.
TEST(WebMotto, ANetworkThatNeverComesGivesOneMessageAfterTheRetries)
{
    BoardOptions options;
    options.mottoUrl =
        "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/dsapi/";
    Board board(FolderWithAuto("closed", "1"), options);
    const DWORD id = board.ProcessId();
    ASSERT_TRUE(board.WaitForWindow(5000));
    EXPECT_TRUE(WaitForRepaints(board.Item(IDC_BOARD_SECONDS), 3));
    EXPECT_TRUE(MessageBoxesOf(id).empty()) << "no message while the board still tries";
    EXPECT_EQ("", ItemText(board.Window(), IDC_MOTTO));

    ClockShift tenMinutesLater(11 * 60);
    HWND box = WaitFor([id] {
        auto boxes = MessageBoxesOf(id);
        return boxes.empty() ? nullptr : boxes.front();
    });
    ASSERT_NE(nullptr, box);
    EXPECT_EQ("尝试连接到服务器失败。\r\n", MessageBoxText(box)) << "the system's own words";
    EXPECT_TRUE(::IsWindowVisible(board.Window())) << "the message does not hide the board";
    EXPECT_TRUE(WaitForRepaints(board.Item(IDC_BOARD_SECONDS), 2)) << "ticking behind the message";
    EXPECT_EQ(kFallbackBlock, ItemText(board.Window(), IDC_MOTTO));
    ::PostMessageA(box, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(WaitUntil([id] { return MessageBoxesOf(id).empty(); }, 5000));
    // Tries start on the board's tick: three more ticks would have shown a second message.
    EXPECT_TRUE(WaitForRepaints(board.Item(IDC_BOARD_SECONDS), 3)) << "ticking after the message";
    EXPECT_TRUE(MessageBoxesOf(id).empty()) << "one message, not one per try";
}

TEST(WebMotto, AnEndlessReplyGivesOneMessageAndASilentServerIsLetGoAtTheEnd)
{
    LoopbackServer endless(LoopbackServer::Mode::Endless, "");
    const Shown shown = StartFetchingFrom(endless.Url(), 60000);
    EXPECT_LT(shown.boardAfterMs, 5000u);
    EXPECT_EQ(std::vector<std::string>{"每日一句服务器的回复里没有句子。"}, shown.messages);
    EXPECT_EQ(kFallbackBlock, shown.motto);
    EXPECT_TRUE(AllConnectionsClosed(endless)) << "the download was cancelled, not left running";

    LoopbackServer silent(LoopbackServer::Mode::Silent, "");
    BoardOptions options;
    options.mottoUrl = silent.Url();
    Board board(FolderWithAuto("silent", "1"), options);
    ASSERT_TRUE(board.WaitForWindow(5000));
    EXPECT_TRUE(WaitUntil([&] { return silent.OpenConnections() > 0; }, 10000));
    EXPECT_TRUE(WaitForRepaints(board.Item(IDC_BOARD_SECONDS), 2)) << "ticking while it waits";
    board.Close();
    EXPECT_TRUE(board.WaitForExit(10000)) << "an ending board does not wait out the fetch";
    EXPECT_TRUE(AllConnectionsClosed(silent)) << "nothing left running at the end";
}

TEST(WebMotto, AnAnswerWithoutASentenceGivesOneMessageAndTheFallback)
{
    struct Case {
        const char* what;
        std::string answer;
        const char* message;
    };
    const char* const kNoSentence = "每日一句服务器的回复里没有句子。";
    const Case cases[] = {
        {"404 with a sentence in its body", RawAnswer("HTTP/1.1 404 Not Found", "", SampleReply()),
         "每日一句服务器没有给出句子（HTTP 404）。"},
        {"500", RawAnswer("HTTP/1.1 500 Internal Server Error", "", "oops"),
         "每日一句服务器没有给出句子（HTTP 500）。"},
        {"a login page",
         RawAnswer("HTTP/1.1 200 OK", "Content-Type: text/html\r\n",
                   "<html><body><form action=\"/login\">Campus login</form></body></html>"),
         kNoSentence},
        {"an empty 200", RawAnswer("HTTP/1.1 200 OK", "", ""), kNoSentence},
        {"a reply cut off before content", RawAnswer("HTTP/1.1 200 OK", "", "{\"id\":\"7\",\"cont"),
         kNoSentence},
        {"a gzip body nobody asked for",
         RawAnswer("HTTP/1.1 200 OK", "Content-Encoding: gzip\r\n",
                   std::string("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03\xab\xae\x05\x00", 14)),
         kNoSentence},
    };
    for (const Case& c : cases) {
        LoopbackServer server(LoopbackServer::Mode::Raw, c.answer);
        const Shown shown = StartFetchingFrom(server.Url());
        EXPECT_EQ(std::vector<std::string>{c.message}, shown.messages) << c.what;
        EXPECT_EQ(kFallbackBlock, shown.motto) << c.what;
    }
}

TEST(WebMotto, ARedirectIsFollowedButALoopEndsAfterFiveWithOneMessage)
{
    LoopbackServer service(LoopbackServer::Mode::Reply, SampleReply());
    LoopbackServer mirror(
        LoopbackServer::Mode::Raw,
        RawAnswer("HTTP/1.1 302 Found", "Location: " + service.Url() + "\r\n", ""));
    const Shown redirected = StartFetchingFrom(mirror.Url());
    EXPECT_TRUE(redirected.messages.empty());
    EXPECT_EQ(kSampleBlock, redirected.motto);

    LoopbackServer loop(LoopbackServer::Mode::Raw,
                        RawAnswer("HTTP/1.1 301 Moved Permanently", "Location: /dsapi/\r\n", ""));
    const Shown looped = StartFetchingFrom(loop.Url());
    EXPECT_EQ(std::vector<std::string>{"每日一句的网址转向太多次，已停止获取。"}, looped.messages);
    EXPECT_EQ(kFallbackBlock, looped.motto);
    const int asked = loop.Requests();
    EXPECT_EQ(6, asked) << "the first request and five redirects; requests:" << loop.RequestLog();
    Pause(1000);
    EXPECT_EQ(asked, loop.Requests()) << "no request after the message";
}

TEST(WebMotto, ASentenceThatHasArrivedIsShownAtOnceWhileTheServerKeepsTheConnection)
{
    // The answer promises more bytes than it sends and never closes.
    LoopbackServer server(LoopbackServer::Mode::RawHeldOpen,
                          "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n" + SampleReply());
    const Shown shown = StartFetchingFrom(server.Url());
    EXPECT_TRUE(shown.messages.empty());
    EXPECT_EQ(kSampleBlock, shown.motto);
    EXPECT_LT(shown.mottoAfterMs, 15000u) << "well before the read limit";
    EXPECT_TRUE(AllConnectionsClosed(server)) << "the board let go of the connection";
}

// A redirect to https:// where nothing completes the handshake: the try is given up within the
// fetch's 30 s, counted here from the moment the handshake began, and tried again; once the
// tries are over (the clock moved on), one message.
TEST(WebMotto, AHandshakeThatNeverEndsIsGivenUpAtTheDeadline)
{
    LoopbackServer silent(LoopbackServer::Mode::Silent, "");
    LoopbackServer mirror(
        LoopbackServer::Mode::Raw,
        RawAnswer("HTTP/1.1 302 Found",
                  "Location: https://127.0.0.1:" + std::to_string(silent.Port()) + "/dsapi/\r\n",
                  ""));
    BoardOptions options;
    options.mottoUrl = mirror.Url();
    Board board(FolderWithAuto("handshake", "1"), options);
    const DWORD id = board.ProcessId();
    ASSERT_TRUE(board.WaitForWindow(5000));
    ASSERT_TRUE(WaitUntil([&] { return silent.OpenConnections() > 0; }, 10000));
    const DWORD handshakeBegan = ::GetTickCount();
    ASSERT_TRUE(WaitUntil([&] { return mirror.Requests() >= 2; }, 40000));
    // 30 s, then a 2 s gap before the next try.
    EXPECT_LT(::GetTickCount() - handshakeBegan, 33500u);
    EXPECT_TRUE(MessageBoxesOf(id).empty());

    ClockShift tenMinutesLater(11 * 60);
    std::vector<std::string> messages;
    WaitUntil(
        [&] {
            DismissMessages(id, &messages);
            return !messages.empty();
        },
        40000);
    // Tries start on the board's tick: two more ticks would have shown a second message.
    EXPECT_TRUE(WaitForRepaints(board.Item(IDC_BOARD_SECONDS), 2)) << "ticking after the message";
    DismissMessages(id, &messages);
    EXPECT_EQ(1u, messages.size());
    EXPECT_EQ(kFallbackBlock, ItemText(board.Window(), IDC_MOTTO));
}
