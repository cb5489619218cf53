// Against a TLS server that offers h2 and http/1.1 by ALPN, as public servers do: every request
// goes over HTTP/1.1, so header names come as the server wrote them.

#include <gtest/gtest.h>

#include <string>

#include "NetTestSupport.h"
#include "net/FetchUrlText.h"
#include "net/HttpServices.h"
#include "support/TestHttpServer.h"

namespace {

using namespace testsupport;

class Tls : public NetTest {
  protected:
    void SetUp() override { SetTrustedCaFile(m_server.CaFile()); }

    TestHttpServer m_server{TestHttpServer::Transport::Tls};
};

TEST_F(Tls, EveryRequestChoosesHttp11AndAnUnfollowedRedirectKeepsItsLocation) {
    m_server.On("/play", {Send("HTTP/1.1 302 Found\r\nLocation: http://m.example/a.mp4\r\n"
                               "Content-Length: 0\r\n\r\n"),
                          KeepOpen()});
    m_server.On("/page", {Send("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\npage"), KeepOpen()});
    m_server.On("/qelvo/zhuangtai.txt", Ok("notice"));
    Text headers;
    HttpRequest(m_server.Url("/play"), kNoAutoRedirect, &headers);
    EXPECT_EQ(headers.rfind("HTTP/1.1 302 Found\r\n", 0), 0u) << headers;
    EXPECT_NE(headers.find("\r\nLocation: http://m.example/a.mp4\r\n"), Text::npos) << headers;
    EXPECT_EQ(HttpGetBytes(m_server.Url("/page")), Bytes({'p', 'a', 'g', 'e'}));
    EXPECT_EQ(FetchUrlText(m_server.Url("/qelvo/zhuangtai.txt"), [] {}), "notice");
    const auto requests = m_server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    for (const Request& request : requests) {
        SCOPED_TRACE(request.raw);
        EXPECT_EQ(request.alpn, "http/1.1");
        EXPECT_NE(request.raw.find(" HTTP/1.1\r\n"), std::string::npos);
    }
    // The second request went over the first one's connection, TLS handshake and all.
    EXPECT_EQ(requests[1].connection, requests[0].connection);
}

TEST_F(Tls, AnUntrustedCertificateGivesNoAnswer) {
    SetTrustedCaFile("");
    m_server.On("/page", Ok("page"));
    Text headers = "stale";
    EXPECT_EQ(HttpRequest(m_server.Url("/page"), 0, &headers), "");
    EXPECT_EQ(headers, "");
    EXPECT_TRUE(m_server.RequestsFor("/page").empty());
}

}  // namespace
