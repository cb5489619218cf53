/*
 * Checks how FetchUrlText turns a body into text: it reads in pieces of up to 1000 bytes and runs
 * its callback once per read, the last empty one included. The tests script replies on a local
 * server, fetch through the fixture's helper, and compare the text, the callback count or the
 * request that the server recorded. An address that cannot be opened gives empty text, while a
 * cut, stalled or cancelled transfer gives the bytes that had arrived. Timeouts, wait hook and
 * cancellation are process-wide, so these tests depend on the NetTest teardown to restore them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "NetTestSupport.h"
#include "net/FetchUrlText.h"
#include "support/TestHttpServer.h"

namespace {

using namespace testsupport;

class FetchUrlTextTest : public NetTest {
  protected:
    Text Fetch(const std::string& target) {
        return FetchUrlText(m_server.Url(target), [this] { ++m_pendingEventRuns; });
    }

    TestHttpServer m_server;
    // Grows with every read made through Fetch and is not reset there, so a test that fetches
    // repeatedly has to zero it between fetches.
    int m_pendingEventRuns = 0;
};

TEST_F(FetchUrlTextTest, BodiesComeBackWholeWithOneEventRunPerRead) {
    const std::string withNul = [] {
        std::string body = PatternBody(1500);
        // The first read covers bytes 1 to 1000 and keeps just the 299 before the NUL; the second
        // read adds its 500 untouched, so 799 bytes are expected.
        body[299] = '\0';  // byte 300
        return body;
    }();
    // The reads value includes the closing read of zero bytes. In the GBK case 1003 bytes arrive
    // as 1000, 3 and 0, with the first byte of the character ending one read and its second byte
    // starting the next.
    const struct {
        const char* name;
        std::string body;
        std::string expected;
        int reads;
    } cases[] = {
        {"2500 bytes: 1000, 1000, 500, 0", PatternBody(2500), PatternBody(2500), 4},
        {"exactly 1000 bytes: 1000, 0", PatternBody(1000), PatternBody(1000), 2},
        {"empty body: 0", "", "", 1},
        {"GBK character split between reads: 1000, 3, 0", std::string(999, 'a') + "\xD6\xD0" + "bc",
         std::string(999, 'a') + "\xD6\xD0" + "bc", 3},
        {"NUL drops the rest of its read only", withNul,
         withNul.substr(0, 299) + withNul.substr(1000), 3},
        {"UTF-8 is not converted", "\xE4\xB8\xAD", "\xE4\xB8\xAD", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_server.On("/notice", Ok(c.body, "text/plain"));
        // The cases share one fixture; without this reset the second case would count 4 + 2 runs
        // instead of 2.
        m_pendingEventRuns = 0;
        EXPECT_TRUE(Fetch("/notice") == c.expected);
        EXPECT_EQ(m_pendingEventRuns, c.reads);
    }
}

TEST_F(FetchUrlTextTest, ShortReadInTheMiddleDoesNotEndTheBody) {
    const std::string body = PatternBody(2000);
    // The pause holds the body at 500 bytes, less than one full read. A reader that took a short
    // read for the end would return 500 bytes instead of 2000.
    m_server.On("/notice",
                {Send("HTTP/1.1 200 OK\r\nContent-Length: 2000\r\nConnection: close\r\n\r\n" +
                      body.substr(0, 500)),
                 Pause(300), Send(body.substr(500))});
    EXPECT_TRUE(Fetch("/notice") == body);
}

TEST_F(FetchUrlTextTest, ErrorStatusBodyIsReturned) {
    m_server.On("/notice", {Send(Response(404, {"Content-Type: text/html"},
                                          "<html><body>404 Not Found</body></html>"))});
    EXPECT_EQ(Fetch("/notice"), "<html><body>404 Not Found</body></html>");
}

TEST_F(FetchUrlTextTest, RedirectIsFollowed) {
    m_server.On("/old", Redirect(302, "/notice"));
    m_server.On("/notice", Ok("moved notice"));
    EXPECT_EQ(Fetch("/old"), "moved notice");
}

TEST_F(FetchUrlTextTest, UnreachableOrEmptyAddressGivesEmptyTextQuickly) {
    const std::string addresses[] = {
        "", "http://127.0.0.1:" + std::to_string(UnusedPort()) + "/qelvo/zhuangtai.txt"};
    // The callback counter is local here because the call bypasses Fetch, which would turn the
    // address into one on the test server.
    for (const auto& address : addresses) {
        SCOPED_TRACE(address);
        const Stopwatch watch;
        int runs = 0;
        EXPECT_EQ(FetchUrlText(address, [&] { ++runs; }), "");
        EXPECT_EQ(runs, 1) << "the one read on a NULL handle";
        EXPECT_LT(watch.ElapsedMs(), 2000);
    }
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        // The old value is copied before setenv runs, since setenv may invalidate the pointer that
        // getenv returned. An empty optional records that the variable was not set at all.
        if (const char* old = std::getenv(name)) m_old = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (m_old) {
            setenv(m_name, m_old->c_str(), 1);
        } else {
            unsetenv(m_name);
        }
    }
    // A copy would restore the variable a second time from its own destructor.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    // The pointer is kept, not the characters, so the name must outlive this object; string
    // literals do.
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST_F(FetchUrlTextTest, RequestIsDirectUncachedAndWithoutAgent) {
    // Nothing listens on this port, so a fetch that honoured either proxy variable would come back
    // empty instead of with the notice.
    const std::string bogusProxy = "http://127.0.0.1:" + std::to_string(UnusedPort());
    const ScopedEnv http("http_proxy", bogusProxy.c_str());
    const ScopedEnv all("ALL_PROXY", bogusProxy.c_str());
    m_server.On("/qelvo/zhuangtai.txt", Ok("notice"));
    EXPECT_EQ(Fetch("/qelvo/zhuangtai.txt"), "notice");
    const auto requests = m_server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const Request& request = requests[0];
    EXPECT_EQ(request.raw.rfind("GET /qelvo/zhuangtai.txt HTTP/1.1\r\n", 0), 0u) << request.raw;
    EXPECT_FALSE(request.HasHeader("user-agent")) << request.raw;
    EXPECT_EQ(request.raw.find("User-Agent"), std::string::npos) << request.raw;
    // Testing count first makes a missing header fail the comparison instead of throwing from
    // at().
    EXPECT_EQ(request.headers.count("cache-control") ? request.headers.at("cache-control") : "",
              "no-cache");
    EXPECT_EQ(request.headers.count("pragma") ? request.headers.at("pragma") : "", "no-cache");
    EXPECT_FALSE(request.HasHeader("proxy-connection"));
}

TEST_F(FetchUrlTextTest, CutConnectionReturnsWhatArrived) {
    const std::string part = PatternBody(1500);
    m_server.On("/notice",
                {Send("HTTP/1.1 200 OK\r\nContent-Length: 3000\r\n\r\n" + part), Close()});
    EXPECT_TRUE(Fetch("/notice") == part);
}

TEST_F(FetchUrlTextTest, StalledBodyEndsAfterTheStallTimeOut) {
    const std::string part = PatternBody(1200);
    m_server.On("/notice",
                {Send("HTTP/1.1 200 OK\r\nContent-Length: 3000\r\n\r\n" + part), Pause(3000)});
    // The second value is the stall limit: once the 1200 bytes are in, 300 ms of silence must end
    // the fetch, long before the server's pause is over.
    SetWinInetTimeouts({2000, 300});
    int hookCalls = 0;
    SetWaitHook([&] { ++hookCalls; });
    const Stopwatch watch;
    EXPECT_TRUE(Fetch("/notice") == part);
    EXPECT_LT(watch.ElapsedMs(), 1500);
    EXPECT_GE(hookCalls, 3) << "the wait hook runs while a read waits";
}

TEST_F(FetchUrlTextTest, CancellationEndsAReadAtOnce) {
    const std::string part = PatternBody(1000);
    m_server.On("/notice",
                {Send("HTTP/1.1 200 OK\r\nContent-Length: 3000\r\n\r\n" + part), Pause(3000)});
    const Stopwatch watch;
    SetWaitHook([&] {
        // Waiting 100 ms gives the first 1000 bytes time to arrive; cancelling on the first hook
        // call could end the fetch before there was text to return.
        if (watch.ElapsedMs() > 100) CancelAllTransfers();
    });
    EXPECT_TRUE(Fetch("/notice") == part);
    EXPECT_LT(watch.ElapsedMs(), 1000);
}

}  // namespace
