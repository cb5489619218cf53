/*
 * Checks the WinInet-style functions: open an internet handle, open an address on it to get a
 * request handle, read until a count of zero, then close both. The tests cover null handles, the
 * headers sent, handle lifetimes, large bodies and the open timeout, with a scripted server on the
 * other side.
 */
#include <gtest/gtest.h>

#include <string>

#include "NetTestSupport.h"
#include "net/WinInet.h"
#include "support/TestHttpServer.h"

namespace {

using namespace testsupport;

class WinInet : public NetTest {
  protected:
    TestHttpServer m_server;
};

TEST_F(WinInet, NullHandlesAreHarmless) {
    char buffer[16];
    // A value other than zero shows that the failed read itself writes 0 to the count.
    DWORD count = 77;
    EXPECT_FALSE(InternetReadFile(nullptr, buffer, sizeof buffer, &count));
    EXPECT_EQ(count, 0u);
    EXPECT_FALSE(InternetCloseHandle(nullptr));
    EXPECT_EQ(InternetOpenUrlA(nullptr, m_server.Url("/x").c_str(), "", 0, 0, 0), nullptr);
    EXPECT_TRUE(m_server.Requests().empty());
}

TEST_F(WinInet, AgentNameIsSentAsGiven) {
    m_server.On("/a", Ok("body"));
    HINTERNET internet = InternetOpenA("Qelvo agent/1.0", INTERNET_OPEN_TYPE_DIRECT, "", "", 0);
    HINTERNET request = InternetOpenUrlA(internet, m_server.Url("/a").c_str(), "", 0, 0, 0);
    ASSERT_NE(request, nullptr);
    EXPECT_TRUE(InternetCloseHandle(request));
    EXPECT_TRUE(InternetCloseHandle(internet));
    const auto requests = m_server.RequestsFor("/a");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].headers.at("user-agent"), "Qelvo agent/1.0");
    EXPECT_FALSE(requests[0].HasHeader("cache-control")) << "only asked for with RELOAD";
}

TEST_F(WinInet, RequestOutlivesItsInternetHandle) {
    const std::string body = PatternBody(3000);
    m_server.On("/a", Ok(body));
    HINTERNET internet = InternetOpenA("", INTERNET_OPEN_TYPE_DIRECT, "", "", 0);
    HINTERNET request = InternetOpenUrlA(internet, m_server.Url("/a").c_str(), "", 0, 0, 0);
    ASSERT_NE(request, nullptr);
    // The request handle must keep working after its parent is closed; the reads below fetch the
    // full 3000 bytes from it.
    EXPECT_TRUE(InternetCloseHandle(internet));
    std::string got;
    char buffer[1000];
    DWORD count = 0;
    do {
        // The result is not looked at: the loop relies on the count being set by every call, and
        // zero means the end.
        InternetReadFile(request, buffer, sizeof buffer, &count);
        got.append(buffer, count);
    } while (count != 0);
    EXPECT_EQ(got, body);
    EXPECT_TRUE(InternetCloseHandle(request));
    EXPECT_FALSE(InternetCloseHandle(request)) << "a closed handle is no handle";
}

TEST_F(WinInet, LargeBodyReadSlowlyComesThroughWhole) {
    // Far more than the read-ahead, so the transfer has to pause and resume many times.
    const std::string body = PatternBody(3'000'000);
    // Allows 4 MiB, 4,194,304 bytes, which leaves room for the 3,000,000-byte body; the page bound
    // keeps its default.
    SetBodyBounds({BodyBounds{}.pageBytes, 4u << 20});
    m_server.On("/big", Ok(body, "application/octet-stream"));
    HINTERNET internet = InternetOpenA("", INTERNET_OPEN_TYPE_DIRECT, "", "", 0);
    HINTERNET request = InternetOpenUrlA(internet, m_server.Url("/big").c_str(), "", 0, 0, 0);
    std::string got;
    std::string buffer(4096, '\0');
    DWORD count = 0;
    int reads = 0;
    do {
        InternetReadFile(request, buffer.data(), 4096, &count);
        got.append(buffer.data(), count);
        ++reads;
    } while (count != 0);
    InternetCloseHandle(request);
    InternetCloseHandle(internet);
    EXPECT_EQ(got.size(), body.size());
    EXPECT_TRUE(got == body);
    // 3,000,000 bytes need 732 full buffers and one of 1728 bytes, so 733 reads with data plus the
    // final empty one make 734. A read that returned early with a partly filled buffer would raise
    // the count.
    EXPECT_EQ(reads, static_cast<int>((body.size() + 4095) / 4096) + 1) << "reads are filled";
}

TEST_F(WinInet, ServerThatNeverAnswersFailsTheOpenAtTheTimeOut) {
    m_server.On("/silent", {Pause(3000)});
    // 300 ms applies to waiting for the answer and 30 s to later reads, so only the first limit
    // can end the open within the time checked below.
    SetWinInetTimeouts({300, 30'000});
    HINTERNET internet = InternetOpenA("", INTERNET_OPEN_TYPE_DIRECT, "", "", 0);
    const Stopwatch watch;
    EXPECT_EQ(InternetOpenUrlA(internet, m_server.Url("/silent").c_str(), "", 0, 0, 0), nullptr);
    EXPECT_LT(watch.ElapsedMs(), 1500);
    InternetCloseHandle(internet);
}

}  // namespace
