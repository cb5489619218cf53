/*
 * Checks the three request functions HttpRequest, HttpGetBytes and ReadUrlBytes against scripted
 * server replies. HttpRequest returns text and can fill a header block, while the other two return
 * raw bytes. Redirects are followed unless kNoAutoRedirect is given, in which case the redirect
 * itself is the answer. A followed request is all or nothing: a cut, stalled or cancelled one
 * yields an empty body, and a header text passed in is emptied too. Timeouts, wait hook and
 * cancellation are process-wide and are reset by the NetTest teardown.
 */
#include <gtest/gtest.h>

#include <string>

#include "NetTestSupport.h"
#include "net/HttpServices.h"
#include "support/TestHttpServer.h"

namespace {

using namespace testsupport;

// Builds from the iterator range, so NUL bytes inside the string are kept.
Bytes B(const std::string& s) { return Bytes(s.begin(), s.end()); }

class HttpServices : public NetTest {
  protected:
    TestHttpServer m_server;
};

TEST_F(HttpServices, FollowsRedirectAndKeepsOnlyTheLastHeaderBlock) {
    m_server.On("/from", Redirect(302, m_server.Url("/to")));
    m_server.On("/to", Ok("target page"));
    // Starting from a non-empty text shows that the block is replaced and not appended to.
    Text headers = "stale";
    EXPECT_EQ(HttpRequest(m_server.Url("/from"), 0, &headers), "target page");
    // A search limited to position 0 is a prefix test: the block must begin with the final 200,
    // with nothing of the 302 in front of it.
    EXPECT_EQ(headers.rfind("HTTP/1.1 200 ", 0), 0u) << headers;
    EXPECT_EQ(headers.find("Location"), Text::npos) << headers;
    EXPECT_EQ(headers.substr(headers.size() - 2), "\r\n");
    EXPECT_EQ(headers.find("\r\n\r\n"), Text::npos) << "no empty line at the end";
    EXPECT_EQ(HttpGetBytes(m_server.Url("/from")), B("target page"));
    EXPECT_EQ(ReadUrlBytes(m_server.Url("/from")), B("target page"));
}

TEST_F(HttpServices, NoAutoRedirectReturnsTheRedirectItself) {
    // The target host lies under the reserved invalid domain and cannot resolve, so following the
    // redirect would lose the "moved" body that is expected back.
    m_server.On("/from",
                {Send(Response(302, {"Location: http://example.invalid/media.mp4"}, "moved"))});
    m_server.On("/to", Ok("target page"));
    Text headers;
    EXPECT_EQ(HttpRequest(m_server.Url("/from"), kNoAutoRedirect, &headers), "moved");
    EXPECT_EQ(headers.rfind("HTTP/1.1 302 ", 0), 0u) << headers;
    EXPECT_NE(headers.find("\r\nLocation: http://example.invalid/media.mp4\r\n"), Text::npos)
        << headers;
    EXPECT_TRUE(m_server.RequestsFor("/to").empty());
}

TEST_F(HttpServices, BareLineFeedsInHeadersBecomeCrLf) {
    m_server.On("/lf", {Send("HTTP/1.1 302 Found\nLocation: /x\nContent-Length: 0\n"
                             "Connection: close\n\n")});
    Text headers;
    HttpRequest(m_server.Url("/lf"), kNoAutoRedirect, &headers);
    EXPECT_EQ(headers,
              "HTTP/1.1 302 Found\r\nLocation: /x\r\nContent-Length: 0\r\nConnection: close\r\n");
}

TEST_F(HttpServices, ErrorStatusBodyIsAnAnswer) {
    m_server.On("/missing", {Send(Response(404, {}, "<html>not here</html>"))});
    EXPECT_EQ(HttpRequest(m_server.Url("/missing")), "<html>not here</html>");
}

TEST_F(HttpServices, TextBodyEndsAtNul) {
    // The explicit length keeps the bytes after the NUL. The same reply then gives 2 characters as
    // text and 5 as bytes.
    m_server.On("/nul", Ok(std::string("ab\0cd", 5)));
    EXPECT_EQ(HttpRequest(m_server.Url("/nul")), "ab");
    EXPECT_EQ(HttpGetBytes(m_server.Url("/nul")), B(std::string("ab\0cd", 5)));
}

TEST_F(HttpServices, SendsBrowserAgentAndAcceptsCompression) {
    m_server.On("/page", Ok("x"));
    HttpGetBytes(m_server.Url("/page"));
    const auto requests = m_server.RequestsFor("/page");
    // Stops here on a wrong count, because the checks below index the first request.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].headers.at("user-agent").rfind("Mozilla/5.0 (", 0), 0u);
    EXPECT_NE(requests[0].headers.at("accept-encoding").find("gzip"), std::string::npos);
}

TEST_F(HttpServices, GzipBodyIsDecoded) {
    static const unsigned char kGzip[] = {
        0x1f, 0x8b, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x03, 0x4b, 0xaf, 0xca, 0x2c, 0x50,
        0x48, 0xca, 0x4f, 0xa9, 0xd4, 0x51, 0x48, 0x49, 0x4d, 0xce, 0x4f, 0x49, 0x4d, 0x51, 0x48,
        0xaa, 0x54, 0x28, 0xc9, 0x48, 0x55, 0x48, 0xce, 0xc9, 0x4c, 0xcd, 0x2b, 0xd1, 0x53, 0x48,
        0x1f, 0x51, 0x2a, 0x00, 0xce, 0x7d, 0x9f, 0x36, 0x10, 0x01, 0x00, 0x00};
    // The array holds zero bytes, so the length has to come from sizeof; building the string from
    // the pointer alone would stop at the first zero.
    const std::string compressed(reinterpret_cast<const char*>(kGzip), sizeof kGzip);
    m_server.On("/gz", {Send(Response(200, {"Content-Encoding: gzip"}, compressed))});
    std::string expected;
    // Eight copies of a 34-character sentence, 272 characters in all, must come out of the shorter
    // compressed body.
    for (int i = 0; i < 8; ++i) expected += "gzip body, decoded by the client. ";
    EXPECT_EQ(HttpRequest(m_server.Url("/gz")), expected);
}

TEST_F(HttpServices, UnreachableOrEmptyAddressGivesEmptyResultsQuickly) {
    // Three ways to fail before any answer: no address, a port where nothing listens, and text
    // that is not an address.
    const std::string addresses[] = {
        "", "http://127.0.0.1:" + std::to_string(UnusedPort()) + "/page", "not an address"};
    for (const auto& address : addresses) {
        SCOPED_TRACE(address);
        const Stopwatch watch;
        Text headers = "stale";
        EXPECT_EQ(HttpRequest(address, kNoAutoRedirect, &headers), "");
        EXPECT_EQ(headers, "");
        EXPECT_TRUE(HttpGetBytes(address).empty());
        EXPECT_TRUE(ReadUrlBytes(address).empty());
        // The limit covers the three requests made for one address together.
        EXPECT_LT(watch.ElapsedMs(), 2000);
    }
}

TEST_F(HttpServices, StalledAnswerEndsAtTheTimeOutWhileTheWaitHookRuns) {
    m_server.On("/stall",
                {Send(Response(200, {"Content-Length: 100"}, "")), Send("partial"), Pause(3000)});
    // The second value limits a stall. The server sends 7 of the promised 100 bytes and goes
    // quiet, so the request should end about 400 ms later.
    SetHttpTimeouts({1000, 400});
    int hookCalls = 0;
    SetWaitHook([&] { ++hookCalls; });
    const Stopwatch watch;
    Text headers = "stale";
    // The header section and part of the body did arrive, yet both results are empty because the
    // answer never became complete.
    EXPECT_EQ(HttpRequest(m_server.Url("/stall"), 0, &headers), "");
    EXPECT_EQ(headers, "");
    // The lower bound shows that the request really waited for the limit; 350 leaves some slack
    // below 400.
    EXPECT_GE(watch.ElapsedMs(), 350);
    EXPECT_LT(watch.ElapsedMs(), 2000);
    EXPECT_GE(hookCalls, 3);
}

TEST_F(HttpServices, CutConnectionGivesEmptyBody) {
    // Closing after 7 of 100 bytes discards the part received, unlike FetchUrlText, which returns
    // what it has.
    m_server.On("/cut",
                {Send(Response(200, {"Content-Length: 100"}, "")), Send("partial"), Close()});
    EXPECT_TRUE(HttpGetBytes(m_server.Url("/cut")).empty());
}

TEST_F(HttpServices, CancellationEndsARequestAtOnce) {
    m_server.On("/slow", {Send(Response(200, {"Content-Length: 100"}, "")), Pause(3000)});
    // Cancels on the first wait, so the request must end without sitting out the server's 3000 ms
    // pause.
    SetWaitHook([] { CancelAllTransfers(); });
    const Stopwatch watch;
    EXPECT_TRUE(HttpGetBytes(m_server.Url("/slow")).empty());
    EXPECT_LT(watch.ElapsedMs(), 1000);
    // Later requests end at once too.
    m_server.On("/page", Ok("x"));
    // Cancellation stays in force until ResetCancellation, so this request fails before reaching
    // the server, even though its path has a reply ready.
    EXPECT_EQ(HttpRequest(m_server.Url("/page")), "");
    EXPECT_TRUE(m_server.RequestsFor("/page").empty());
}

TEST_F(HttpServices, HeaderLinesComeAsNameColonBlankValue) {
    // The expected text includes the line break before the name, so a match has to start at the
    // beginning of a header line.
    const struct {
        const char* name;
        std::string line;  // as the server sends it
        std::string expected;
    } cases[] = {
        {"no blank", "Location:http://m.example/a.mp4", "\r\nLocation: http://m.example/a.mp4\r\n"},
        {"a tab", "Location:\thttp://m.example/a.mp4", "\r\nLocation: http://m.example/a.mp4\r\n"},
        {"several blanks", "Location:   http://m.example/a.mp4",
         "\r\nLocation: http://m.example/a.mp4\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_server.On("/play", {Send(Response(302, {c.line}, ""))});
        Text headers;
        // The redirect must stay unfollowed, or the block would no longer be the one that holds
        // this Location.
        HttpRequest(m_server.Url("/play"), kNoAutoRedirect, &headers);
        EXPECT_NE(headers.find(c.expected), Text::npos) << headers;
    }
}

// Only the header block of an unfollowed answer is read, so it is complete, and handed back at
// once, when its header section is, whatever its body then does.
TEST_F(HttpServices, UnfollowedRedirectIsAnAnswerOnceItsHeadersAreIn) {
    // Promises 100000 body bytes that never come in full, so waiting for the body could end only
    // in an error or a timeout.
    const std::string head =
        "HTTP/1.1 302 Found\r\nLocation: http://m.example/a.mp4\r\nContent-Length: 100000\r\n\r\n";
    // Chunked framing ends with a zero-length chunk, which is never sent here. The stream repeats
    // chunks of hexadecimal 400, that is 1024 bytes.
    const std::string chunkedHead =
        "HTTP/1.1 302 Found\r\nLocation: http://m.example/a.mp4\r\n"
        "Transfer-Encoding: chunked\r\n\r\n";
    // In the last case the 100 answer closes a header section as well. It must not be taken for
    // the result: the 302 follows after a pause and has to be the block returned.
    const struct {
        const char* name;
        Reply reply;
    } cases[] = {
        {"body cut", {Send(head + "part"), Close()}},
        {"body stalls", {Send(head + "part"), Pause(20000)}},
        {"body never ends",
         {Send(chunkedHead), Stream("400\r\n" + std::string(1024, 'b') + "\r\n", 20000)}},
        {"after an interim answer",
         {Send("HTTP/1.1 100 Continue\r\n\r\n"), Pause(200), Send(head), Pause(20000)}},
    };
    // Both limits lie above the 1500 ms allowed below, so an answer that came back through a
    // timeout would fail the check.
    SetHttpTimeouts({2000, 10000});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_server.On("/play", c.reply);
        const Stopwatch watch;
        Text headers;
        HttpRequest(m_server.Url("/play"), kNoAutoRedirect, &headers);
        EXPECT_EQ(headers.rfind("HTTP/1.1 302 Found\r\n", 0), 0u) << headers;
        EXPECT_NE(headers.find("\r\nLocation: http://m.example/a.mp4\r\n"), Text::npos) << headers;
        EXPECT_LT(watch.ElapsedMs(), 1500);
    }
    // A followed request still needs its whole body.
    m_server.On("/cut", {Send(head + "part"), Close()});
    Text headers = "stale";
    EXPECT_EQ(HttpRequest(m_server.Url("/cut"), 0, &headers), "");
    EXPECT_EQ(headers, "");
}

TEST_F(HttpServices, BlanksAndControlBytesAreEscapedAndOtherBytesGoOutRaw) {
    // The two expected forms differ just for non-ASCII bytes in a path: they go out raw when
    // redirects are not followed and as lower-case escapes when they are.
    const struct {
        const char* name;
        std::string target;    // as the caller writes it
        std::string received;  // on the request line
        std::string followed;  // on the request line of a request that follows redirects
    } cases[] = {
        {"blank in an id", "/servlet/playinfo?uid=S&vid=V 1&lid=",
         "/servlet/playinfo?uid=S&vid=V%201&lid=", "/servlet/playinfo?uid=S&vid=V%201&lid="},
        {"blank in a play address", "/play/a b.mp4?k=1 2", "/play/a%20b.mp4?k=1%202",
         "/play/a%20b.mp4?k=1%202"},
        {"a tab", "/play/a\tb", "/play/a%09b", "/play/a%09b"},
        {"GBK bytes in a query", "/q?vid=\xD6\xD0 \xCE\xC4", "/q?vid=\xD6\xD0%20\xCE\xC4",
         "/q?vid=\xD6\xD0%20\xCE\xC4"},
        // libcurl itself escapes such a path when it follows redirects.
        {"GBK bytes in a path", "/play/\xD6\xD0.mp4?t=\xCE\xC4", "/play/\xD6\xD0.mp4?t=\xCE\xC4",
         "/play/%d6%d0.mp4?t=\xCE\xC4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Leaves exactly this case's two requests in the record, so index 0 is the unfollowed one
        // and index 1 the followed one.
        m_server.ClearRequests();
        // Replies are registered by path, so the query is cut off. Both spellings of the path are
        // needed, since either may arrive.
        for (const std::string& line : {c.received, c.followed})
            m_server.On(line.substr(0, line.find('?')), Ok("x"));
        Text headers;
        HttpRequest(m_server.Url(c.target), kNoAutoRedirect, &headers);
        EXPECT_EQ(headers.rfind("HTTP/1.1 200 ", 0), 0u) << headers;
        HttpGetBytes(m_server.Url(c.target));
        const auto requests = m_server.Requests();
        ASSERT_EQ(requests.size(), 2u);
        EXPECT_EQ(requests[0].raw.rfind("GET " + c.received + " HTTP/1.1\r\n", 0), 0u)
            << requests[0].raw;
        EXPECT_EQ(requests[1].raw.rfind("GET " + c.followed + " HTTP/1.1\r\n", 0), 0u)
            << requests[1].raw;
    }
}

TEST_F(HttpServices, SecondRequestReusesTheConnectionButNotItsCookies) {
    // Reuse depends on this reply shape: the exact Content-Length tells the client where the body
    // ends, and KeepOpen leaves the connection standing for the next request.
    const auto answer = [](const std::string& extra, const std::string& body) {
        return Reply{Send("HTTP/1.1 200 OK\r\n" + extra +
                          "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body),
                     KeepOpen()};
    };
    m_server.On("/one", answer("Set-Cookie: session=one; Path=/\r\n", "first"));
    m_server.On("/two", answer("", "second"));
    // Within one request a cookie goes along its redirects.
    m_server.On("/hop", {Send("HTTP/1.1 302 Found\r\nSet-Cookie: hop=1; Path=/\r\n"
                              "Location: /two\r\nContent-Length: 0\r\n\r\n"),
                         KeepOpen()});
    EXPECT_EQ(HttpGetBytes(m_server.Url("/one")), B("first"));
    EXPECT_EQ(HttpRequest(m_server.Url("/two")), "second");
    EXPECT_EQ(ReadUrlBytes(m_server.Url("/hop")), B("second"));
    const auto requests = m_server.Requests();
    // Three calls make four requests, because the redirect from /hop asks for /two a second time.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(m_server.ConnectionsAccepted(), 1);
    for (const Request& request : requests) EXPECT_EQ(request.connection, 1) << request.raw;
    // The session cookie from the first call must appear in neither of the next two calls. The
    // last request carries hop=1 and nothing else, so cookies live for one call, redirects
    // included.
    EXPECT_FALSE(requests[1].HasHeader("cookie")) << requests[1].raw;
    EXPECT_FALSE(requests[2].HasHeader("cookie")) << requests[2].raw;
    EXPECT_EQ(requests[3].headers.count("cookie") ? requests[3].headers.at("cookie") : "", "hop=1");
}

}  // namespace
