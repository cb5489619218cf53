/*
 * Runs the Meipai and Kuaishou fetch routines from input box to result box against a local HTTP
 * server and a FakePageControls. Each test body runs once per entry of kSitePages, which supplies
 * the routine, its boxes and the markup its site uses. The path is the same each time: register a
 * page on the server, type its address, call the routine, then read the result box. The routine
 * reports failure only by emptying that box.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "FakePageControls.h"
#include "resolvers/ControlNames.h"
#include "resolvers/SimplePageResolver.h"
#include "support/TestHttpServer.h"

using namespace std::string_literals;

namespace {

using testsupport::Ok;

// What differs between the sites. A further site needs just another entry in kSitePages to go
// through the same tests.
struct SitePage {
    const char* name;
    void (*fetch)(PageControls&);
    const char* inputBox;
    const char* resultBox;
    // Wraps a media address in the markup that carries it on this site.
    std::string (*markup)(const std::string& address);
};

// Names the page in test output instead of dumping the struct's bytes.
void PrintTo(const SitePage& page, std::ostream* os) { *os << page.name; }

const SitePage kSitePages[] = {
    {"Meipai", FetchMeipai, main_window::kMeipaiInputBox, main_window::kMeipaiResultBox,
     [](const std::string& a) { return "<div class=\"mp\" data-video=\"" + a + "\"></div>"; }},
    {"Kuaishou", FetchKuaishou, main_window::kKuaishouInputBox, main_window::kKuaishouResultBox,
     [](const std::string& a) {
         // The markup must match the cut function's markers exactly, down to the single blanks and
         // the order of controls and loop.
         return "<video poster=\"http://p/c.jpg\" src=\"" + a +
                "\" controls=\"controls\" loop=\"loop\"></video>";
     }},
};

class SitePageFetch : public ::testing::TestWithParam<SitePage> {
  protected:
    // Fetches the page served at target and returns what the result box shows.
    Text FetchServed(const std::string& target, const std::string& body) {
        // The handler is registered for the path without its query; with no question mark find
        // returns npos and substr keeps the whole target.
        m_server.On(target.substr(0, target.find('?')), Ok(body));
        return FetchAddress(m_server.Url(target));
    }
    Text FetchAddress(const Text& address) {
        // Type is not recorded as a write, so WrittenTo shows only what the routine itself put
        // into a box.
        m_page.Type(GetParam().inputBox, address);
        GetParam().fetch(m_page);
        return m_page.Shown(GetParam().resultBox);
    }

    // The test library builds a new fixture for each test, so server and page start fresh there,
    // but their state carries over between the rows of a loop.
    testsupport::TestHttpServer m_server;
    FakePageControls m_page;
};

TEST_P(SitePageFetch, ShowsTheAddressConvertedToTheSystemCodePage) {
    // 视频 is sent as UTF-8 and shown in GBK.
    const std::string page =
        "<html><title>\xE8\xA7\x86\xE9\xA2\x91</title>" +
        GetParam().markup("http://m/\xE8\xA7\x86\xE9\xA2\x91.mp4?a=1&amp;b=%2F") + "</html>";
    // Only the character encoding changes: the two UTF-8 characters of three bytes each become two
    // GBK bytes each, while &amp; and %2F stay as written.
    EXPECT_EQ(FetchServed("/v/1?x=1", page), "http://m/\xCA\xD3\xC6\xB5.mp4?a=1&amp;b=%2F");
    EXPECT_EQ(m_page.Shown(GetParam().inputBox), m_server.Url("/v/1?x=1"));
    // The query reaches the server although the handler was registered without it.
    EXPECT_EQ(m_server.Requests().at(0).target, "/v/1?x=1");
}

// Broken bytes stand both before and after the markup, so the conversion must carry on past them
// and not give up on the page.
TEST_P(SitePageFetch, InvalidUtf8BytesDoNotHideTheMarker) {
    const std::string page = "\xFF\xFE\xC3<p>" + GetParam().markup("http://m/a.mp4") + "\x80";
    EXPECT_EQ(FetchServed("/v/bad", page), "http://m/a.mp4");
}

TEST_P(SitePageFetch, NulInThePageEndsTheSearch) {
    // The s suffix keeps the NUL and what follows it; a plain literal would end there and the page
    // would have no NUL. The markup is intact behind it but is not found.
    const std::string page = "<p>\0</p>"s + GetParam().markup("http://m/a.mp4");
    EXPECT_EQ(FetchServed("/v/nul", page), "");
}

TEST_P(SitePageFetch, EveryFailureEmptiesTheResultBox) {
    m_server.On("/v/other", Ok("<html>no markers here</html>"));
    const struct {
        const char* name;
        Text address;
    } cases[] = {
        {"unreachable", "http://127.0.0.1:" + std::to_string(testsupport::UnusedPort()) + "/v"},
        {"empty input box", ""},
        {"not a web address", "no address"},
        {"page without the markers", m_server.Url("/v/other")},
        {"404", m_server.Url("/missing")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The box is filled first, so an empty box afterwards shows that the routine cleared it
        // and not that it was empty all along.
        m_page.SetContent(GetParam().resultBox, "earlier result");
        EXPECT_EQ(FetchAddress(c.address), "");
    }
}

TEST_P(SitePageFetch, FailureAfterSuccessEmptiesTheResultBox) {
    ASSERT_EQ(FetchServed("/v/good", GetParam().markup("http://m/a.mp4")), "http://m/a.mp4");
    EXPECT_EQ(FetchAddress(m_server.Url("/v/gone")), "");
    // Exactly one write per fetch: the routine does not clear the box before it has the result.
    EXPECT_EQ(m_page.WrittenTo(GetParam().resultBox), (std::vector<Text>{"http://m/a.mp4", ""}));
}

TEST_P(SitePageFetch, InputIsRequestedUntrimmed) {
    m_server.On("/v/page", Ok(GetParam().markup("http://m/a.mp4")));
    const struct {
        const char* name;
        Text address;
    } cases[] = {
        {"blanks around", "  " + m_server.Url("/v/page") + "  "},
        {"line break after", m_server.Url("/v/page") + "\r\n"},
        {"line break before", "\r\n" + m_server.Url("/v/page")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Forgets the previous row's requests, so the loop below judges only this address.
        m_server.ClearRequests();
        const Text shown = FetchAddress(c.address);
        // The routine must leave the typed text alone, surrounding blanks and line breaks
        // included.
        EXPECT_EQ(m_page.Shown(GetParam().inputBox), c.address);
        // Either the address goes out with what surrounds it, or it fails as a malformed
        // address; a trimmed request of the bare page would mean the input was cleaned up.
        for (const testsupport::Request& r : m_server.Requests()) {
            EXPECT_NE(r.target, "/v/page") << r.raw;
        }
        EXPECT_EQ(shown, "");
    }
}

TEST_P(SitePageFetch, LeavesTheOtherPagesAlone) {
    FetchServed("/v/good", GetParam().markup("http://m/a.mp4"));
    for (const SitePage& other : kSitePages) {
        // One side is made a std::string to compare the names' characters; two char pointers would
        // compare by address.
        if (std::string(other.resultBox) == GetParam().resultBox) continue;
        EXPECT_TRUE(m_page.WrittenTo(other.resultBox).empty());
    }
    // This page has no entry in kSitePages, so the loop does not reach it.
    EXPECT_TRUE(m_page.WrittenTo(main_window::kChangbaResultBox).empty());
}

// The last argument puts the site's name into the test name in place of an index, so the names
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Pages, SitePageFetch, ::testing::ValuesIn(kSitePages),
                         [](const auto& page) { return std::string(page.param.name); });

}  // namespace
