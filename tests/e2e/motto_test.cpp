// The sentence of the day: fetched from a loopback stand-in for the service,
// with the failure message and the fallback text.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "core/fetch_bounds.h"
#include "core/settings_keys.h"
#include "resource.h"
#include "tests/e2e/e2e_support.h"
#include "tests/e2e/http_server.h"

namespace {

using namespace fetch_bounds;

DWORD Ms(std::chrono::milliseconds duration) { return static_cast<DWORD>(duration.count()); }

// What a start takes around its fetch, on a slow machine: the process, the window, a message.
const DWORD kStartAroundFetchMs = 5000;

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
// dismissed), whether its board had shown by then, and its motto block as it first showed.
struct Shown {
    std::vector<std::string> messages;
    bool boardBeforeAMessage = false;
    std::string motto;
    DWORD boardAfterMs = 0;
};

// Dismisses the process's message boxes, noting their texts.
void DismissMessages(DWORD processId, std::vector<std::string>* texts)
{
    for (HWND box : MessageBoxesOf(processId)) {
        texts->push_back(MessageBoxText(box));
        ::SendMessageTimeoutA(box, WM_COMMAND, IDOK, 0, SMTO_ABORTIFHUNG, 5000, nullptr);
    }
}

// The board reaches its service through `proxy`.
Shown StartFetchingThrough(const std::string& proxy, DWORD timeoutMs = 20000)
{
    BoardOptions options;
    options.proxy = proxy;
    const DWORD started = ::GetTickCount();
    Board board(FolderWithAuto("fetch", "1"), options);
    const DWORD id = board.ProcessId();
    Shown shown;
    // A failure's message comes before the board, which shows once it is dismissed.
    HWND window = WaitFor(
        [&] {
            HWND found = BoardWindowOf(id);
            if (found && !MessageBoxesOf(id).empty()) shown.boardBeforeAMessage = true;
            DismissMessages(id, &shown.messages);
            return found;
        },
        timeoutMs);
    if (!window) return shown;
    shown.boardAfterMs = ::GetTickCount() - started;
    shown.motto = ItemText(window, IDC_MOTTO);
    // The board ticks, and no later message comes.
    WaitForRepaints(::GetDlgItem(window, IDC_BOARD_SECONDS), 2);
    DismissMessages(id, &shown.messages);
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

// The sentence is in the motto block when the board first shows. The board asks the service's
// own address, through the proxy the system names, as a school's PC does.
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
        options.proxy = server.Proxy();
        Board board(FolderWithAuto("motto", c.autoValue), options);
        ASSERT_TRUE(board.WaitForWindow()) << c.autoValue;
        EXPECT_EQ(c.motto, ItemText(board.Window(), IDC_MOTTO)) << "自动=" << c.autoValue;
        EXPECT_EQ(c.requests, server.Requests()) << "自动=" << c.autoValue;
        if (c.requests > 0) {
            const std::string log = server.RequestLog();
            EXPECT_TRUE(log.find("GET http://open.iciba.com/dsapi/ HTTP/1.") != std::string::npos ||
                        log.find("GET http://open.iciba.com:80/dsapi/ HTTP/1.") !=
                            std::string::npos)
                << log;
        }
    }
}

TEST(WebMotto, AReplyOutsideTheCodePageShowsTheDefaultCharacter)
{
    // "😀" has no GBK form; each half of its UTF-16 pair becomes the default character.
    LoopbackServer server(LoopbackServer::Mode::Reply,
                          "{\"content\":\"a\xF0\x9F\x98\x80z\",\"note\":\"n\"}");
    BoardOptions options;
    options.proxy = server.Proxy();
    Board board(FolderWithAuto("emoji", "1"), options);
    ASSERT_TRUE(board.WaitForWindow());
    EXPECT_EQ("\tn\r\n\ta??z\r\n\t\t\t\t\t三年二班", ItemText(board.Window(), IDC_MOTTO));
}

// With the network unplugged: one message in the system's words, while no board shows; once it
// is dismissed the board shows the fallback text, and asks no more.
TEST(WebMotto, WithoutANetworkOneMessageComesBeforeTheBoard)
{
    const int port = LoopbackServer::ClosedPort();
    BoardOptions options;
    options.proxy = "http://127.0.0.1:" + std::to_string(port);
    Board board(FolderWithAuto("closed", "1"), options);
    const DWORD id = board.ProcessId();
    HWND box = WaitFor([id] {
        auto boxes = MessageBoxesOf(id);
        return boxes.empty() ? nullptr : boxes.front();
    });
    ASSERT_NE(nullptr, box);
    EXPECT_EQ("尝试连接到服务器失败。\r\n", MessageBoxText(box)) << "the system's own words";
    EXPECT_EQ(nullptr, BoardWindowOf(id)) << "the board waits behind the message";
    EXPECT_EQ(1u, MessageBoxesOf(id).size());
    ::PostMessageA(box, WM_COMMAND, IDOK, 0);

    ASSERT_TRUE(board.WaitForWindow(10000)) << "the board shows once the message is dismissed";
    EXPECT_EQ(kFallbackBlock, ItemText(board.Window(), IDC_MOTTO));
    // The network comes back: the board does not ask again.
    LoopbackServer server(LoopbackServer::Mode::Reply, SampleReply(), port);
    EXPECT_TRUE(WaitForRepaints(board.Item(IDC_BOARD_SECONDS), 3)) << "ticking";
    EXPECT_TRUE(MessageBoxesOf(id).empty()) << "one message";
    EXPECT_EQ(0, server.Requests()) << "no quiet tries";
    EXPECT_EQ(kFallbackBlock, ItemText(board.Window(), IDC_MOTTO));
}

// An endless reply is read up to its limit, a silent server up to the deadline: each gives one
// message, then the board with the fallback, and no connection is left open.
TEST(WebMotto, AnEndlessReplyOrASilentServerGivesOneMessageWithinTheBounds)
{
    LoopbackServer endless(LoopbackServer::Mode::Endless, "");
    const Shown fromEndless = StartFetchingThrough(endless.Proxy(), 60000);
    EXPECT_EQ(std::vector<std::string>{"每日一句服务器的回复里没有句子。"}, fromEndless.messages);
    EXPECT_FALSE(fromEndless.boardBeforeAMessage);
    EXPECT_EQ(kFallbackBlock, fromEndless.motto);
    EXPECT_TRUE(AllConnectionsClosed(endless)) << "the download was cancelled, not left running";

    LoopbackServer silent(LoopbackServer::Mode::Silent, "");
    const Shown fromSilent = StartFetchingThrough(silent.Proxy(), 60000);
    ASSERT_EQ(1u, fromSilent.messages.size());
    EXPECT_FALSE(fromSilent.boardBeforeAMessage);
    EXPECT_LT(fromSilent.boardAfterMs, Ms(kWholeFetch) + kStartAroundFetchMs)
        << "the fetch's own deadline, not the network's";
    EXPECT_EQ(kFallbackBlock, fromSilent.motto);
    EXPECT_TRUE(AllConnectionsClosed(silent)) << "nothing left running";
    EXPECT_EQ(1, silent.Requests());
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
        const Shown shown = StartFetchingThrough(server.Proxy());
        EXPECT_EQ(std::vector<std::string>{c.message}, shown.messages) << c.what;
        EXPECT_EQ(kFallbackBlock, shown.motto) << c.what;
    }
}

TEST(WebMotto, ARedirectIsFollowedButALoopEndsAtItsBoundWithOneMessage)
{
    LoopbackServer service(LoopbackServer::Mode::Reply, SampleReply());
    LoopbackServer mirror(
        LoopbackServer::Mode::Raw,
        RawAnswer("HTTP/1.1 302 Found", "Location: " + service.Url() + "\r\n", ""));
    const Shown redirected = StartFetchingThrough(mirror.Proxy());
    EXPECT_TRUE(redirected.messages.empty());
    EXPECT_EQ(kSampleBlock, redirected.motto);

    LoopbackServer loop(LoopbackServer::Mode::Raw,
                        RawAnswer("HTTP/1.1 301 Moved Permanently", "Location: /dsapi/\r\n", ""));
    const Shown looped = StartFetchingThrough(loop.Proxy());
    EXPECT_EQ(std::vector<std::string>{"每日一句的网址转向太多次，已停止获取。"}, looped.messages);
    EXPECT_EQ(kFallbackBlock, looped.motto);
    const int asked = loop.Requests();
    EXPECT_EQ(kRedirects + 1, asked)
        << "the first request and every redirect followed; requests:" << loop.RequestLog();
    Pause(1000);
    EXPECT_EQ(asked, loop.Requests()) << "no request after the message";
}

TEST(WebMotto, ASentenceThatHasArrivedIsShownAtOnceWhileTheServerKeepsTheConnection)
{
    // The answer promises more bytes than it sends and never closes.
    LoopbackServer server(LoopbackServer::Mode::RawHeldOpen,
                          "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n" + SampleReply());
    const Shown shown = StartFetchingThrough(server.Proxy());
    EXPECT_TRUE(shown.messages.empty());
    EXPECT_EQ(kSampleBlock, shown.motto);
    EXPECT_LT(shown.boardAfterMs, Ms(std::min<std::chrono::seconds>(kEachCall, kReading)))
        << "before a call's limit or the reading's could end it";
    EXPECT_TRUE(AllConnectionsClosed(server)) << "the board let go of the connection";
}

// A redirect to https:// where nothing completes the handshake: the fetch is given up at its
// deadline, with one message, and the board shows; nothing is tried again.
TEST(WebMotto, AHandshakeThatNeverEndsIsGivenUpAtTheDeadline)
{
    LoopbackServer silent(LoopbackServer::Mode::Silent, "");
    LoopbackServer mirror(
        LoopbackServer::Mode::Raw,
        RawAnswer("HTTP/1.1 302 Found",
                  "Location: https://127.0.0.1:" + std::to_string(silent.Port()) + "/dsapi/\r\n",
                  ""));
    const Shown shown = StartFetchingThrough(mirror.Proxy(), 60000);
    ASSERT_EQ(1u, shown.messages.size());
    EXPECT_FALSE(shown.boardBeforeAMessage);
    EXPECT_LT(shown.boardAfterMs, Ms(kWholeFetch) + kStartAroundFetchMs);
    EXPECT_EQ(kFallbackBlock, shown.motto);
    EXPECT_EQ(1, mirror.Requests());
}
