// A small HTTP server on 127.0.0.1 inside the test program, standing in for the
// daily-sentence service: fixed replies, slow or endless ones, whole answers
// written out byte for byte, and a count of the requests and open connections.
#pragma once
#include <winsock2.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LoopbackServer {
public:
    // Reply: a 200 with the body. Endless: a 200 whose body never ends.
    // Silent: never answers. Raw: the body is the whole answer, status line
    // and headers included, then the connection closes. RawHeldOpen: the same,
    // but the connection stays open until the client closes it.
    enum class Mode { Reply, Endless, Silent, Raw, RawHeldOpen };

    // On `port` (one that ClosedPort gave, for a server that comes up late), or a free one.
    LoopbackServer(Mode mode, const std::string& body, int port = 0);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return m_port; }
    std::string Url() const;
    // This server as the proxy a board reaches the service through.
    std::string Proxy() const;
    int Requests() const;
    // Each request's first line and when it came, for a failure's message.
    std::string RequestLog() const;
    // Connections accepted and not yet closed by either side.
    int OpenConnections() const { return m_open.load(); }
    // A loopback port on which nothing listens. It stays taken (bound, never
    // listening) until a server is made on it, so that a server of another test
    // program running beside this one cannot be given it and answer this one's
    // board.
    static int ClosedPort();

private:
    void Serve();
    void Answer(SOCKET client);
    void Log(const std::string& request);
    // The mode's answer, then the end of the server's side of the connection.
    void Reply(SOCKET client);
    // Waits until the client closes the connection or the server stops.
    void HoldOpen(SOCKET client);
    // Until the client sent something or closed (true), or the server stops or
    // the connection fails (false); the stop is seen within a tenth of a second.
    bool WaitReadable(SOCKET client) const;

    Mode m_mode;
    std::string m_body;
    SOCKET m_listener = INVALID_SOCKET;
    int m_port = 0;
    const std::chrono::steady_clock::time_point m_started = std::chrono::steady_clock::now();
    mutable std::mutex m_logLock;
    std::vector<std::string> m_log;  // one line a request
    std::atomic<int> m_open{0};
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
    // One a connection, joined when the server ends: an answer still running
    // after it would use a freed log and lock. Only the accepting thread adds.
    std::vector<std::thread> m_answers;
};

// The service's sample reply: {"content":"Keep going.","note":"坚持下去。"} in UTF-8.
std::string SampleReply();
// The proxy every board of the tests goes through unless a test names another.
LoopbackServer& DefaultMottoServer();
