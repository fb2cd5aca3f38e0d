/*
 * Tests the check that compares the "Last updated" date on a web page with the date kept in the
 * store, and the notice popup that follows a change. A small HTTP server on its own thread hands
 * out the page a test set last; page and status cross between the threads under a mutex. The
 * fixture points the check at that server and collects answers through a registered handler while
 * the test runs game frames. So a test prepares the store and the page, starts the check, then
 * reads the answer and the stored date.
 */
#include "game/services/PrivacySync.h"

#include "engine/ui/Canvas.h"
#include "game/services/GDPRPopup.h"
#include "game/services/PrivacyNoticePopup.h"
#include "tests/game/GameFixture.h"

#include <arpa/inet.h>
#include <atomic>
#include <fmt/format.h>
#include <mutex>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace vr {
namespace {

using Code = PrivacySync::ResponseCode;

/// A web server on 127.0.0.1 that answers every request with the page set last.
class PolicyServer {
public:
    PolicyServer() {
        _listen = socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        setsockopt(_listen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        // The port in addr was left at 0, so bind picked a free one; reading the address back is
        // how Url() learns it.
        getsockname(_listen, reinterpret_cast<sockaddr*>(&addr), &len);
        _port = ntohs(addr.sin_port);
        listen(_listen, 8);
        // Started last, because Serve polls _listen at once and that socket has to be listening by
        // then.
        _thread = std::thread([this] { Serve(); });
    }
    // The order matters: the flag ends the loop, join waits until Serve no longer uses the socket,
    // and only then is the socket closed.
    ~PolicyServer() {
        _stop = true;
        _thread.join();
        close(_listen);
    }
    void SetPage(int status, std::string body) {
        std::lock_guard lock(_mutex);
        _status = status;
        _body = std::move(body);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/privacy-policy"; }

private:
    void Serve() {
        while (!_stop) {
            pollfd p{_listen, POLLIN, 0};
            // The 10 ms timeout lets an idle server notice _stop soon; without it the join in the
            // destructor could wait forever for a connection.
            if (poll(&p, 1, 10) <= 0) continue;
            int fd = accept(_listen, nullptr, nullptr);
            if (fd < 0) continue;
            std::string request;
            char buf[4096];
            ssize_t n;
            // A blank line ends the request's headers, and it may arrive split over several reads,
            // so the search covers everything received so far. End of stream or a read error also
            // ends the loop.
            while (request.find("\r\n\r\n") == std::string::npos && (n = read(fd, buf, sizeof buf)) > 0)
                request.append(buf, size_t(n));
            std::string reply;
            {
                // Held only while the reply is put together, so status and body belong to the same
                // SetPage call and a slow client can't block the test thread.
                std::lock_guard lock(_mutex);
                reply = "HTTP/1.1 " + std::to_string(_status) +
                        " X\r\nContent-Type: text/html\r\nContent-Length: " + std::to_string(_body.size()) +
                        "\r\nConnection: close\r\n\r\n" + _body;
            }
            // send may take only part of a large reply, such as the 600,000-space page below, so
            // the rest is offered again from `sent`. MSG_NOSIGNAL turns a client that hung up into
            // an error return instead of a SIGPIPE that would end the test process.
            for (size_t sent = 0; sent < reply.size();) {
                ssize_t k = send(fd, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
                if (k <= 0) break;
                sent += size_t(k);
            }
            shutdown(fd, SHUT_RDWR);
            close(fd);
        }
    }

    int _listen = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    std::thread _thread;
    // Guards _status and _body, which the test thread writes and the server thread reads.
    std::mutex _mutex;
    int _status = 200;
    std::string _body;
};

// The paragraph gets a line of its own, so the closing tag of the paragraph after it can't stretch
// a match that runs to the last closing tag of a line.
std::string Page(const std::string& paragraph) {
    return fmt::format(
        "<html>\n<body>\n<h1>Privacy policy</h1>\n{}\n<p>We keep little.</p>\n</body>\n</html>\n", paragraph);
}

/// `text` `count` times over, on one line.
std::string Repeated(const std::string& text, size_t count) {
    std::string all;
    for (size_t i = 0; i < count; ++i)
        all += text;
    return all;
}

/// `middle` with `padding` spaces on both sides, all on one line.
std::string OneLine(const std::string& middle, size_t padding) {
    // Argument 0 is an empty string printed at the width given by argument 1, which yields the
    // spaces: OneLine("x", 3) gives three spaces, x, three spaces.
    return fmt::format("{0:{1}}{2}{0:{1}}", "", padding, middle);
}

TEST(PrivacyDateTest, DatesAreExactlyDayMonthYear) {
    EXPECT_EQ(PrivacySync::DateToString(PrivacySync::INTEGRATED_PRIVACY_DATE), "25.05.2018");
    struct Case {
        const char* text;
        bool valid;
    };
    for (Case c : {Case{"01.06.2018", true}, Case{"29.02.2024", true}, Case{"29.02.2023", false},
                   Case{"31.04.2018", false}, Case{"1.06.2018", false}, Case{"01/06/2018", false},
                   Case{"2018-06-01", false}, Case{" 01.06.2018", false}, Case{"01.13.2018", false},
                   Case{"", false}}) {
        std::optional<PrivacySync::Date> date = PrivacySync::StringToDate(c.text);
        EXPECT_EQ(date.has_value(), c.valid) << "'" << c.text << "'";
        if (date) {
            // A valid date has to survive the round trip unchanged, leading zeros included.
            EXPECT_EQ(PrivacySync::DateToString(*date), c.text);
        }
    }
}

// FindVersion returns raw text and doesn't judge whether it is a date: "1" is a valid result. The
// first line that matches wins, and a match can't cross a line break, so an opening whose line has
// no closing tag is skipped in favour of a later line.
TEST(PrivacyDateTest, TheVersionIsTheGroupToTheLastClosingTagOfItsLine) {
    struct Case {
        std::string body;
        std::optional<std::string> version;
    };
    for (const Case& c :
         {Case{"<p>Last updated: 01.06.2018</p>", "01.06.2018"},
          Case{"<p>Last updated: 01.06.2018</p><p>More</p>\n<p>x</p>", "01.06.2018</p><p>More"},
          Case{"<p>Last updated: 01.06.2018\n</p>", std::nullopt},
          Case{"<p>Last updated: </p>", std::nullopt}, Case{"<p>last updated: 01.06.2018</p>", std::nullopt},
          Case{"<p>Last updated: 1</p>\n<p>Last updated: 02.06.2018</p>", "1"},
          Case{"<p>Last updated: \n<p>Last updated: 02.06.2018</p>", "02.06.2018"},
          Case{OneLine("<p>Last updated: 03.06.2018</p>", 400000), "03.06.2018"},
          // A long line of openings without a closing tag is passed over in one go (it once took 31 s).
          Case{OneLine("<p>Last updated: ", 60000) + "\n<p>Last updated: 04.06.2018</p>", "04.06.2018"},
          // So are a megabyte of lines that open and never close: each line is read once (a search back from
          // every line's end over the whole page took 270 s).
          Case{Repeated("<p>Last updated: x\n", 55000) + "<p>Last updated: 05.06.2018</p>", "05.06.2018"}}) {
        // Only the first 60 characters are printed on failure, since some bodies run to around a
        // megabyte.
        EXPECT_EQ(PrivacySync::FindVersion(c.body), c.version) << c.body.substr(0, 60);
    }
}

/// The main scene's check against a local page, on a fresh store unless a case stores a date first.
class PrivacySyncTest : public GameFixture {
protected:
    PrivacySyncTest() { useTempStore = true; } // kept over a restart of the game
    void SetUp() override {
        GameFixture::SetUp();
        engine->Http().SetAllowLocalHttp(true);
        sync = engine->GetScene().FindObjectOfType<PrivacySync>();
        ASSERT_NE(sync, nullptr);
        sync->URL = server.Url();
        sync->OnResponse([this](Code c) { results.push_back(c); });
    }
    /// Runs one check and returns its answer (none if no answer came).
    std::optional<Code> Check() {
        // A new answer is recognised by the growing count, not by its code, so two equal answers
        // in a row are still told apart. If none arrives in time the result is nullopt, which
        // equals no Code and fails the caller's comparison.
        size_t before = results.size();
        sync->Check();
        if (!RunUntil([&] { return results.size() > before; }, 20)) return std::nullopt;
        return results.back();
    }
    // The fallback "absent" keeps a missing key distinguishable from a stored date.
    std::string Known() { return engine->GetStore().GetString(PrivacySync::PREFERENCES_KEY, "absent"); }

    PolicyServer server;
    PrivacySync* sync = nullptr;
    std::vector<Code> results;
};

// Rows without a stored date are measured against 25.05.2018, the integrated date, and expect it
// in the store afterwards even when the request fails or the page has no usable date.
TEST_F(PrivacySyncTest, ThePageDateAgainstTheKnownOne) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        int status;
        std::string body;
        Code code;
        std::string knownAfter;
    };
    // The known date moves only together with PrivacyUpdated. 01.06.2018 replaces 25.05.2018, but
    // against a stored 01.07.2018 it is earlier and changes nothing. A stored text that is no
    // date, "soon", gives way to the page's date.
    const Case cases[] = {
        {"same date", std::nullopt, 200, Page("<p>Last updated: 25.05.2018</p>"), Code::PrivacyNotChanged,
         "25.05.2018"},
        {"later date", std::nullopt, 200, Page("<p>Last updated: 01.06.2018</p>"), Code::PrivacyUpdated,
         "01.06.2018"},
        {"earlier than known", "01.07.2018", 200, Page("<p>Last updated: 01.06.2018</p>"),
         Code::PrivacyNotChanged, "01.07.2018"},
        {"not found", std::nullopt, 404, Page("<p>Last updated: 01.06.2018</p>"), Code::NetworkError,
         "25.05.2018"},
        {"no date", std::nullopt, 200, Page("<p>Updated recently</p>"), Code::VersionNotFound, "25.05.2018"},
        {"malformed date", std::nullopt, 200, Page("<p>Last updated: June 1, 2018</p>"),
         Code::VersionNotFound, "25.05.2018"},
        {"no calendar date", std::nullopt, 200, Page("<p>Last updated: 31.02.2019</p>"),
         Code::VersionNotFound, "25.05.2018"},
        {"unreadable known date", "soon", 200, Page("<p>Last updated: 01.06.2018</p>"), Code::PrivacyUpdated,
         "01.06.2018"},
        {"one long line", std::nullopt, 200, OneLine("<p>Last updated: 02.06.2018</p>", 300000),
         Code::PrivacyUpdated, "02.06.2018"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the date left by the previous row, which would otherwise decide this row's
        // comparison.
        engine->GetStore().DeleteAll();
        if (c.stored) engine->GetStore().SetString(PrivacySync::PREFERENCES_KEY, *c.stored);
        server.SetPage(c.status, c.body);
        EXPECT_EQ(Check(), c.code);
        EXPECT_EQ(Known(), c.knownAfter);
    }
}

// The first check stores the page's date, so the second one compares equal dates, and equal counts
// as unchanged.
TEST_F(PrivacySyncTest, ASecondCheckOfTheSamePageFindsNoChange) {
    server.SetPage(200, Page("<p>Last updated: 01.06.2018</p>"));
    EXPECT_EQ(Check(), Code::PrivacyUpdated);
    EXPECT_EQ(Check(), Code::PrivacyNotChanged);
    EXPECT_EQ(Known(), "01.06.2018");
}

TEST_F(PrivacySyncTest, AMissingHandlerIsRefused) {
    try {
        sync->OnResponse(nullptr);
        FAIL() << "an empty handler was taken";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Handler can't be null.");
    }
    server.SetPage(200, Page("<p>Last updated: 01.06.2018</p>"));
    EXPECT_EQ(Check(), Code::PrivacyUpdated) << "the handlers before it still answer";
}

// The check answers in every row, even while consent is still undefined; what depends on consent
// is only whether the notice appears. Refusing ads counts as an answer, so a changed policy is
// shown then too.
TEST_F(PrivacySyncTest, TheStartCheckShowsANoticeOnlyForAChangedPolicyOnceConsentIsAnswered) {
    struct Case {
        const char* name;
        int consent;
        std::string paragraph;
        bool notice;
    };
    for (const Case& c :
         {Case{"changed", GDPRPopup::STATE_HAS_CONSENT, "<p>Last updated: 01.06.2018</p>", true},
          Case{"changed, refused ads", GDPRPopup::STATE_HAS_NO_CONSENT, "<p>Last updated: 01.06.2018</p>",
               true},
          Case{"changed, consent still to ask", GDPRPopup::STATE_UNDEFINED, "<p>Last updated: 01.06.2018</p>",
               false},
          Case{"unchanged", GDPRPopup::STATE_HAS_CONSENT, "<p>Last updated: 25.05.2018</p>", false},
          Case{"no date", GDPRPopup::STATE_HAS_CONSENT, "<p>Soon</p>", false}}) {
        SCOPED_TRACE(c.name);
        engine->GetStore().DeleteAll();
        engine->GetStore().SetInt(GDPRPopup::PREFERENCES_KEY, c.consent);
        // Saved before the relaunch, so that the new run starts with this row's consent.
        engine->GetStore().Save();
        server.SetPage(200, Page(c.paragraph));
        Relaunch();
        // The HTTP setting, the object pointers, the URL and the handler are all set up again
        // after the relaunch, as SetUp did for the first run.
        engine->Http().SetAllowLocalHttp(true);
        auto* popup = engine->GetScene().FindObjectOfType<PrivacyNoticePopup>();
        sync = engine->GetScene().FindObjectOfType<PrivacySync>();
        sync->URL = server.Url();
        bool answered = false;
        sync->OnResponse([&](Code) { answered = true; });
        popup->CheckOnce();
        popup->CheckOnce(); // once per run
        ASSERT_TRUE(RunUntil([&] { return answered; }, 20));
        // Gives the popup time to appear after the answer; in the rows that expect no notice, it
        // also gives an unwanted one time to show up.
        RunSeconds(0.6f);
        EXPECT_EQ(popup->IsShown(), c.notice);
        if (!c.notice) continue;
        VR_EXPECT_OK(Tap("/Main/Canvas/PrivacyPopup/Panel/Read"));
        EXPECT_EQ(engine->GetPlatform().LastOpenedUrl(), server.Url());
        RunSeconds(0.6f);
        EXPECT_FALSE(popup->IsShown());
    }
}

} // namespace
} // namespace vr
