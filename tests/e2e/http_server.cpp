#include "tests/e2e/http_server.h"

#include <ws2tcpip.h>

#include <chrono>
#include <map>

namespace {

struct WinsockStartup {
    WinsockStartup()
    {
        WSADATA data;
        ::WSAStartup(MAKEWORD(2, 2), &data);
    }
};

// The function-local static runs WSAStartup once, on the first call, even if several threads
// arrive together. It has to come before the first socket call.
void EnsureWinsock() { static WinsockStartup startup; }

// The ports ClosedPort gave out, each held by a socket that is bound but never listens.
struct HeldPorts {
    std::mutex lock;
    std::map<int, SOCKET> sockets;
};

HeldPorts& Held()
{
    static HeldPorts held;
    return held;
}

// A held port is let go just before a server binds it.
void LetGo(int port)
{
    HeldPorts& held = Held();
    std::lock_guard<std::mutex> hold(held.lock);
    const auto found = held.sockets.find(port);
    if (found == held.sockets.end()) return;
    ::closesocket(found->second);
    held.sockets.erase(found);
}

// On `*port`, or on a free port when it is 0.
SOCKET BindLoopback(int* port)
{
    SOCKET s = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<u_short>(*port));
    ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
    // Binding to port 0 lets the system choose, so the address is read back to learn the number.
    int length = sizeof address;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    *port = ntohs(address.sin_port);
    return s;
}

// False when the client has gone.
bool SendAll(SOCKET client, const std::string& bytes)
{
    // One send may take only part of the bytes: if 60 of 100 go out, the next pass offers the
    // remaining 40 from offset 60.
    size_t sent = 0;
    while (sent < bytes.size()) {
        const int n = ::send(client, bytes.data() + sent, static_cast<int>(bytes.size() - sent), 0);
        if (n <= 0) return false;
        sent += n;
    }
    return true;
}

}  // namespace

LoopbackServer::LoopbackServer(Mode mode, const std::string& body, int port)
    : m_mode(mode), m_body(body), m_port(port)
{
    EnsureWinsock();
    LetGo(m_port);
    m_listener = BindLoopback(&m_port);
    ::listen(m_listener, 8);
    // Started last: Serve uses the listener at once, and m_answers, declared after m_thread, is
    // already constructed here.
    m_thread = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer()
{
    // Set before the wake-up connection, or the accepting thread would take that for a client and
    // block in accept again.
    m_stopping = true;
    // A connection of our own wakes the accepting thread so it can see the stop.
    SOCKET wake = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<u_short>(m_port));
    ::connect(wake, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::closesocket(wake);
    ::closesocket(m_listener);
    // Joined before the answers, so nothing adds to m_answers while the loop below walks it.
    if (m_thread.joinable()) m_thread.join();
    // An answer still reading or holding a connection sees the stop within a
    // tenth of a second; none may outlive the members it uses.
    for (std::thread& answer : m_answers) answer.join();
}

int LoopbackServer::Requests() const
{
    std::lock_guard<std::mutex> hold(m_logLock);
    return static_cast<int>(m_log.size());
}

std::string LoopbackServer::RequestLog() const
{
    std::lock_guard<std::mutex> hold(m_logLock);
    std::string log;
    for (const std::string& line : m_log) log += "\n  " + line;
    return log;
}

std::string LoopbackServer::Url() const { return Proxy() + "/dsapi/"; }

std::string LoopbackServer::Proxy() const { return "http://127.0.0.1:" + std::to_string(m_port); }

int LoopbackServer::ClosedPort()
{
    EnsureWinsock();
    int port = 0;
    SOCKET s = BindLoopback(&port);
    HeldPorts& held = Held();
    std::lock_guard<std::mutex> hold(held.lock);
    held.sockets[port] = s;
    return port;
}

void LoopbackServer::Serve()
{
    while (!m_stopping) {
        SOCKET client = ::accept(m_listener, nullptr, nullptr);
        if (client == INVALID_SOCKET) return;
        if (m_stopping) {
            ::closesocket(client);
            return;
        }
        // Counted before the answering thread exists, so its decrement cannot come first.
        ++m_open;
        m_answers.emplace_back([this, client] { Answer(client); });
    }
}

void LoopbackServer::Answer(SOCKET client)
{
    std::string request;
    char chunk[1024];
    // The whole text is searched each time, so a blank line split between two reads is still
    // found.
    while (request.find("\r\n\r\n") == std::string::npos && WaitReadable(client)) {
        const int n = ::recv(client, chunk, sizeof chunk, 0);
        if (n <= 0) break;
        request.append(chunk, n);
    }
    // A request cut short by the server's end is neither logged nor answered.
    if (!m_stopping) {
        // Logged before replying, so a client that has its answer is already in Requests().
        Log(request);
        Reply(client);
    }
    ::closesocket(client);
    --m_open;
}

void LoopbackServer::Log(const std::string& request)
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - m_started)
                        .count();
    std::lock_guard<std::mutex> hold(m_logLock);
    // A request for "GET /dsapi/ HTTP/1.1" 1234 ms after the start gives "1234 ms: GET /dsapi/
    // HTTP/1.1"; without a line break the whole text is kept.
    m_log.push_back(std::to_string(ms) + " ms: " + request.substr(0, request.find("\r\n")));
}

void LoopbackServer::Reply(SOCKET client)
{
    if (m_mode == Mode::Silent) {
        HoldOpen(client);
    } else if (m_mode == Mode::Endless) {
        // Without a Content-Length the client can't tell where the body ends until the connection
        // closes.
        SendAll(client, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n\r\n");
        while (!m_stopping && SendAll(client, "{\"content\":\"x\",")) ::Sleep(200);
    } else if (m_mode == Mode::Raw) {
        SendAll(client, m_body);
    } else if (m_mode == Mode::RawHeldOpen) {
        SendAll(client, m_body);
        HoldOpen(client);
    } else {
        SendAll(client, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                            std::to_string(m_body.size()) + "\r\nConnection: close\r\n\r\n" +
                            m_body);
    }
    ::shutdown(client, SD_SEND);
}

void LoopbackServer::HoldOpen(SOCKET client)
{
    char chunk[1024];
    while (WaitReadable(client))
        if (::recv(client, chunk, sizeof chunk, 0) <= 0) return;
}

bool LoopbackServer::WaitReadable(SOCKET client) const
{
    while (!m_stopping) {
        // select overwrites the set, so it is filled again on each pass.
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(client, &readable);
        timeval wait{0, 100000};
        const int ready = ::select(0, &readable, nullptr, nullptr, &wait);
        // 0 is a timeout and loops to check the stop flag; 1 means data or a close, and a negative
        // result is a failure.
        if (ready != 0) return ready > 0;
    }
    return false;
}

std::string SampleReply()
{
    // "坚持下去。" in UTF-8, whatever the source's execution character set.
    return "{\"content\":\"Keep "
           "going.\",\"note\":\"\xE5\x9D\x9A\xE6\x8C\x81\xE4\xB8\x8B\xE5\x8E\xBB"
           "\xE3\x80\x82\"}";
}

LoopbackServer& DefaultMottoServer()
{
    static LoopbackServer server(LoopbackServer::Mode::Reply, SampleReply());
    return server;
}
