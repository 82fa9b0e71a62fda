// A small HTTP server on 127.0.0.1 inside the test program, standing in for the
// daily-sentence service: fixed replies, slow or endless ones, and a count of
// the requests it got.
#pragma once
#include <winsock2.h>

#include <atomic>
#include <string>
#include <thread>

class LoopbackServer {
public:
    enum class Mode { Reply, Endless, Silent };

    LoopbackServer(Mode mode, const std::string& body);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return m_port; }
    std::string Url() const;
    int Requests() const { return m_requests.load(); }
    // A loopback port on which nothing listens.
    static int ClosedPort();

private:
    void Serve();
    void Answer(SOCKET client);

    Mode m_mode;
    std::string m_body;
    SOCKET m_listener = INVALID_SOCKET;
    int m_port = 0;
    std::atomic<int> m_requests{0};
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
};

// The service's sample reply: {"content":"Keep going.","note":"坚持下去。"} in UTF-8.
std::string SampleReply();
// The server every board of the tests asks unless a test names another.
LoopbackServer& DefaultMottoServer();
