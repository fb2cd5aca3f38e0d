/*
 * Runs an HTTP client against a real socket server in the same process and checks results, errors,
 * the body limit, the address rules and early destruction. The client works on other threads and
 * hands results over through a queue, which the fixture pumps to play the part of the main thread.
 * The server chooses its answer by the request path and runs each connection on its own thread, so
 * the state it shares with the tests is atomic.
 */
#include "engine/net/HttpClient.h"

#include "engine/platform/MainThreadQueue.h"

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace eng;

namespace {

/// A small HTTP/1.1 server on 127.0.0.1, one thread per connection, one response per connection.
class LocalServer {
public:
    using Handler = std::function<void(const std::string& path, int fd)>;

    explicit LocalServer(Handler handler) : _handler(std::move(handler)) {
        _listen = socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        setsockopt(_listen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        // The port stays 0, which asks the system for a free one; getsockname then reads back
        // which port it chose. Test runs side by side do not compete for a fixed number.
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        getsockname(_listen, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
        // Listening begins before the constructor returns, so a client can connect at once even if
        // the accept thread has not run yet.
        listen(_listen, 16);
        _accept = std::thread([this] { AcceptLoop(); });
    }
    ~LocalServer() {
        // The accept thread is joined first because it is the one that adds to the connection
        // list; only then can the list be walked. Joining the connections waits for handlers that
        // are still running.
        _stop = true;
        _accept.join();
        for (auto& t : _connections)
            t.join();
        close(_listen);
    }
    int port = 0;

private:
    void AcceptLoop() {
        while (!_stop) {
            pollfd p{_listen, POLLIN, 0};
            // The 10 ms timeout brings the loop back to check the stop flag; a plain blocking
            // accept would not notice it.
            if (poll(&p, 1, 10) <= 0) continue;
            int fd = accept(_listen, nullptr, nullptr);
            if (fd < 0) continue;
            _connections.emplace_back([this, fd] {
                std::string request;
                char buf[4096];
                ssize_t n;
                // The headers may arrive in several pieces, so reading goes on up to the blank
                // line that ends them. The search comes before the read, since another read after
                // a complete request could block. A closed or failed connection also ends the
                // loop.
                while (request.find("\r\n\r\n") == std::string::npos && (n = read(fd, buf, sizeof buf)) > 0)
                    request.append(buf, size_t(n));
                // The path lies between the first two spaces. In "GET /ok HTTP/1.1" the first is
                // at 3 and the second at 7, so three characters from 4 on give "/ok".
                const size_t start = request.find(' ') + 1;
                _handler(request.substr(start, request.find(' ', start) - start), fd);
                shutdown(fd, SHUT_RDWR);
                close(fd);
            });
        }
    }

    // Called from several connection threads, possibly at the same time, so whatever it shares has
    // to be synchronised.
    Handler _handler;
    int _listen = -1;
    std::atomic<bool> _stop{false};
    std::thread _accept;
    std::vector<std::thread> _connections;
};

void Send(int fd, const std::string& data) {
    for (size_t sent = 0; sent < data.size();) {
        // One call may take only part of the data, hence the loop. MSG_NOSIGNAL turns writing to a
        // client that hung up into an error return, where SIGPIPE would end the whole test
        // process.
        ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += size_t(n);
    }
}

void Respond(int fd, int status, const std::string& body) {
    Send(fd, "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Type: text/plain\r\nContent-Length: " +
                 std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
}

// Sends a body without announcing its length, so the client can find out that it is too large only
// while receiving.
void RespondChunked(int fd, size_t total) {
    Send(fd, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n");
    for (size_t offset = 0; offset < total;) {
        size_t size = std::min<size_t>(64 * 1024, total - offset);
        char head[32];
        // Each chunk starts with its size in hexadecimal: a total of 1001 goes out as one chunk
        // headed 3e9.
        std::snprintf(head, sizeof head, "%zx\r\n", size);
        Send(fd, head + std::string(size, 'c') + "\r\n");
        offset += size;
    }
    // A chunk of size zero marks the end of the body.
    Send(fd, "0\r\n\r\n");
}

/// A local web server and a client allowed to reach it.
struct HttpClientTest : ::testing::Test {
    std::atomic<bool> release{false};
    std::atomic<int> hits{0};
    std::optional<LocalServer> server;
    MainThreadQueue queue;
    // Optional so that a test can destroy the client while its requests are still running.
    std::optional<HttpClient> client;
    std::thread::id main = std::this_thread::get_id();

    void SetUp() override {
        // The paths /size/ and /chunked/ carry the wanted body length: /chunked/1000 answers with
        // 1000 bytes.
        server.emplace([this](const std::string& path, int fd) {
            ++hits;
            if (path == "/ok")
                Respond(fd, 200, "<p>Last updated: 01.06.2018</p>");
            else if (path == "/slow") {
                // Holds the answer back for up to 300 times 10 ms, about three seconds, unless the
                // fixture releases it earlier.
                for (int i = 0; i < 300 && !release; ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                Respond(fd, 200, "late");
            } else if (path.rfind("/size/", 0) == 0)
                Respond(fd, 200, std::string(std::stoul(path.substr(6)), 'b'));
            else if (path.rfind("/chunked/", 0) == 0)
                RespondChunked(fd, std::stoul(path.substr(9)));
            else
                Respond(fd, 404, "not here");
        });
        client.emplace(queue);
        client->SetAllowLocalHttp(true);
    }
    void TearDown() override {
        // Released first, because the server's destructor joins its connection threads and would
        // otherwise sit out the rest of a slow answer.
        release = true;
        client.reset();
        server.reset();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(server->port) + path;
    }

    /// Fetches `url` and runs frames until its result arrives (the bound only guards against a hang); a
    /// `prepare` step runs on the worker first.
    HttpResult Fetch(const std::string& url, HttpClient::Prepare prepare = nullptr) {
        std::optional<HttpResult> got;
        client->Get(
            url,
            [&](const HttpResult& r) {
                EXPECT_EQ(std::this_thread::get_id(), main);
                got = r;
            },
            std::move(prepare));
        for (int frame = 0; !got && frame < 3000; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            // The callback runs in here, on the test's own thread, which is what the thread check
            // inside it confirms.
            queue.RunPending();
        }
        EXPECT_TRUE(got) << "no result for " << url;
        // A missing result has already been reported above; the default value lets the calling
        // test go on without reading an empty optional.
        return got.value_or(HttpResult{});
    }
};

// Lets the system pick a free port, notes its number and closes the socket without ever listening
// on it, so that a connection there is refused.
int ClosedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    return ntohs(addr.sin_port);
}

} // namespace

TEST_F(HttpClientTest, OkAndHttpErrors) {
    HttpResult ok = Fetch(Url("/ok"));
    EXPECT_FALSE(ok.networkError);
    EXPECT_FALSE(ok.httpError);
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.body, "<p>Last updated: 01.06.2018</p>");

    HttpResult missing = Fetch(Url("/missing"));
    EXPECT_FALSE(missing.networkError);
    EXPECT_TRUE(missing.httpError);
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, "not here");
}

TEST_F(HttpClientTest, APrepareStepWorksOnTheResponseOffTheMainThreadBeforeItIsHandedOver) {
    // Starts as true so that the check below also fails if the prepare step never runs.
    std::atomic<bool> onMain{true};
    HttpResult ok = Fetch(Url("/ok"), [&](HttpResult& r) {
        onMain = std::this_thread::get_id() == main;
        r.body = "read: " + r.body;
    });
    EXPECT_FALSE(onMain);
    EXPECT_EQ(ok.body, "read: <p>Last updated: 01.06.2018</p>");

    client->SetAllowLocalHttp(false);
    bool prepared = false;
    HttpResult refused = Fetch(Url("/ok"), [&](HttpResult&) { prepared = true; });
    EXPECT_TRUE(refused.networkError);
    EXPECT_FALSE(prepared) << "a refused address has no response to work on";
}

TEST_F(HttpClientTest, NetworkErrors) {
    // Far shorter than the three seconds /slow can take, so the timeout comes first. It counts as
    // a network error with a message and no body.
    client->SetTimeout(0.3);
    HttpResult late = Fetch(Url("/slow"));
    EXPECT_TRUE(late.networkError);
    EXPECT_FALSE(late.error.empty());
    EXPECT_TRUE(late.body.empty());

    HttpResult refused = Fetch("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/ok");
    EXPECT_TRUE(refused.networkError);
    EXPECT_FALSE(refused.httpError);
    EXPECT_FALSE(refused.error.empty());
}

TEST_F(HttpClientTest, BodyLimit) {
    struct Case {
        std::string path;
        size_t limit;
        bool accepted;
    };
    const size_t mib = 1 << 20;
    // The limit is inclusive: 1048576 bytes pass and one more is refused, whether the length is
    // announced or the body comes in chunks.
    const Case cases[] = {
        {"/size/" + std::to_string(mib), 0, true},
        {"/size/" + std::to_string(mib + 1), 0, false},
        {"/chunked/" + std::to_string(mib + 1), 0, false},
        {"/chunked/1000", 1000, true},
        {"/chunked/1001", 1000, false},
    };
    EXPECT_EQ(client->BodyLimit(), mib);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A 0 in the table stands for one MiB. It is set every time because the cases share one
        // client and would inherit the previous limit.
        client->SetBodyLimit(c.limit ? c.limit : mib);
        HttpResult r = Fetch(Url(c.path));
        EXPECT_EQ(r.networkError, !c.accepted);
        if (c.accepted) {
            EXPECT_EQ(r.status, 200);
            // The expected size is the number after the last slash: 1000 for /chunked/1000.
            EXPECT_EQ(r.body.size(), std::stoul(c.path.substr(c.path.rfind('/') + 1)));
        } else {
            EXPECT_TRUE(r.body.empty());
            EXPECT_NE(r.error.find("larger than"), std::string::npos) << r.error;
        }
    }
}

TEST_F(HttpClientTest, OnlyHttpsUnlessLocalHttpIsAllowed) {
    client->SetAllowLocalHttp(false);
    const std::string refusedUrls[] = {Url("/ok"), "http://example.org/", "ftp://127.0.0.1/x",
                                       "file:///etc/hosts"};
    for (const std::string& url : refusedUrls) {
        HttpResult r = Fetch(url);
        EXPECT_TRUE(r.networkError) << url;
        EXPECT_NE(r.error.find("https"), std::string::npos) << r.error;
    }
    EXPECT_EQ(hits, 0) << "a refused address is never contacted";

    client->SetAllowLocalHttp(true);
    EXPECT_TRUE(client->RefusalReason(Url("/ok")).empty());
    EXPECT_FALSE(client->RefusalReason("http://127.0.0.10/").empty());
    EXPECT_FALSE(client->RefusalReason("http://127.0.0.1.example.org/").empty());
    EXPECT_FALSE(client->RefusalReason("http://example.org/").empty());
    EXPECT_TRUE(client->RefusalReason("https://example.org/").empty());
}

TEST_F(HttpClientTest, DestroyedWhileRequestsRunDropsTheirCallbacks) {
    int called = 0;
    for (int i = 0; i < 3; ++i)
        client->Get(Url("/slow"), [&](const HttpResult&) { ++called; });
    // Waits until the server has counted all three requests, so the client is destroyed with every
    // one of them truly in progress.
    while (hits < 3)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(client->RunningCount(), 3u);
    client.reset();
    // Pumping the queue after the client is gone shows that no callback was left behind in it.
    queue.RunPending();
    EXPECT_EQ(called, 0);
}
