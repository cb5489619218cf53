#include <gtest/gtest.h>

#include <string>

#include "NetTestSupport.h"
#include "net/HttpServices.h"
#include "support/TestHttpServer.h"

namespace {

using namespace testsupport;

Bytes B(const std::string& s) { return Bytes(s.begin(), s.end()); }

class HttpServices : public NetTest {
  protected:
    TestHttpServer m_server;
};

TEST_F(HttpServices, FollowsRedirectAndKeepsOnlyTheLastHeaderBlock) {
    m_server.On("/from", Redirect(302, m_server.Url("/to")));
    m_server.On("/to", Ok("target page"));
    Text headers = "stale";
    EXPECT_EQ(HttpRequest(m_server.Url("/from"), 0, &headers), "target page");
    EXPECT_EQ(headers.rfind("HTTP/1.1 200 ", 0), 0u) << headers;
    EXPECT_EQ(headers.find("Location"), Text::npos) << headers;
    EXPECT_EQ(headers.substr(headers.size() - 2), "\r\n");
    EXPECT_EQ(headers.find("\r\n\r\n"), Text::npos) << "no empty line at the end";
    EXPECT_EQ(HttpGetBytes(m_server.Url("/from")), B("target page"));
    EXPECT_EQ(ReadUrlBytes(m_server.Url("/from")), B("target page"));
}

TEST_F(HttpServices, NoAutoRedirectReturnsTheRedirectItself) {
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
    m_server.On("/nul", Ok(std::string("ab\0cd", 5)));
    EXPECT_EQ(HttpRequest(m_server.Url("/nul")), "ab");
    EXPECT_EQ(HttpGetBytes(m_server.Url("/nul")), B(std::string("ab\0cd", 5)));
}

TEST_F(HttpServices, SendsBrowserAgentAndAcceptsCompression) {
    m_server.On("/page", Ok("x"));
    HttpGetBytes(m_server.Url("/page"));
    const auto requests = m_server.RequestsFor("/page");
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
    const std::string compressed(reinterpret_cast<const char*>(kGzip), sizeof kGzip);
    m_server.On("/gz", {Send(Response(200, {"Content-Encoding: gzip"}, compressed))});
    std::string expected;
    for (int i = 0; i < 8; ++i) expected += "gzip body, decoded by the client. ";
    EXPECT_EQ(HttpRequest(m_server.Url("/gz")), expected);
}

TEST_F(HttpServices, UnreachableOrEmptyAddressGivesEmptyResultsQuickly) {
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
        EXPECT_LT(watch.ElapsedMs(), 2000);
    }
}

TEST_F(HttpServices, StalledAnswerEndsAtTheTimeOutWhileTheWaitHookRuns) {
    m_server.On("/stall",
                {Send(Response(200, {"Content-Length: 100"}, "")), Send("partial"), Pause(3000)});
    SetHttpTimeouts({1000, 400});
    int hookCalls = 0;
    SetWaitHook([&] { ++hookCalls; });
    const Stopwatch watch;
    Text headers = "stale";
    EXPECT_EQ(HttpRequest(m_server.Url("/stall"), 0, &headers), "");
    EXPECT_EQ(headers, "");
    EXPECT_GE(watch.ElapsedMs(), 350);
    EXPECT_LT(watch.ElapsedMs(), 2000);
    EXPECT_GE(hookCalls, 3);
}

TEST_F(HttpServices, CutConnectionGivesEmptyBody) {
    m_server.On("/cut",
                {Send(Response(200, {"Content-Length: 100"}, "")), Send("partial"), Close()});
    EXPECT_TRUE(HttpGetBytes(m_server.Url("/cut")).empty());
}

TEST_F(HttpServices, CancellationEndsARequestAtOnce) {
    m_server.On("/slow", {Send(Response(200, {"Content-Length: 100"}, "")), Pause(3000)});
    SetWaitHook([] { CancelAllTransfers(); });
    const Stopwatch watch;
    EXPECT_TRUE(HttpGetBytes(m_server.Url("/slow")).empty());
    EXPECT_LT(watch.ElapsedMs(), 1000);
    // Later requests end at once too.
    m_server.On("/page", Ok("x"));
    EXPECT_EQ(HttpRequest(m_server.Url("/page")), "");
    EXPECT_TRUE(m_server.RequestsFor("/page").empty());
}

}  // namespace
