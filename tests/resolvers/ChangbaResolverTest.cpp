/*
 * Drives the whole resolver against a fake page and a scripted server. Changba_OnGet loads the
 * share page, takes three ids from it, asks the play-info service for qualities and addresses,
 * fills the list and the table, and resolves the current choice. ResolvePlayAddress repeats just
 * that last step: it looks up the cell for the chosen item and server, requests it without
 * following the redirect, and shows the Location. List, table and result box carry state from one
 * fetch to the next, so several tests fetch twice to see what is kept and what is cleared.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "FakePageControls.h"
#include "resolvers/ChangbaResolver.h"
#include "resolvers/ChangbaSteps.h"
#include "resolvers/ControlNames.h"
#include "support/TestHttpServer.h"

namespace {

using testsupport::Ok;
using testsupport::Redirect;
using testsupport::Reply;
using testsupport::Request;

// 高清 and 标清 in GBK; the server sends them as UTF-8.
const Text kHighGbk = "\xB8\xDF\xC7\xE5";
const Text kStandardGbk = "\xB1\xEA\xC7\xE5";
const std::string kHighUtf8 = "\xE9\xAB\x98\xE6\xB8\x85";
const std::string kStandardUtf8 = "\xE6\xA0\x87\xE6\xB8\x85";

// The script address supplies the ids: siteid S1 is sent on as uid, vid V1 as vid and playerid P1
// as pid. The body class is missing from the page that a later test uses to provoke the not-an-MV
// message.
const char* const kMvPage =
    "<html><body class=\"pcsong_photos\"><div><script "
    "src=\"http://player.example/p.swf?vid=V1&siteid=S1&playerid=P1&auto=1\"></script></div>";

class ChangbaRoad : public ::testing::Test {
  protected:
    void SetUp() override {
        // The play-info service is the test server itself, so the requests sent to it can be
        // inspected.
        m_settings = {m_server.Url(""), "changba%2Ecom",
                      "0123456789ABCDEF0123456789ABCDEF01234567"};
        m_page.Type(main_window::kShareBox, m_server.Url("/s/share"));
        m_server.On("/s/share", Ok(kMvPage));
        for (const char* path : {"/play/a1", "/play/a2", "/play/b1", "/play/b2"}) {
            // The redirect target is what ends up in the result box, so a distinct target per path
            // reveals which cell was resolved.
            m_server.On(path, Redirect(302, MediaFor(path)));
        }
    }

    static std::string MediaFor(const std::string& playPath) {
        return "http://media.example" + playPath + ".mp4";
    }
    std::string PlayUrl(const std::string& target) const { return m_server.Url(target); }

    // Two qualities with two servers each; the first address carries an &amp;.
    std::string TwoByTwoAnswer() const {
        // Each v element carries the playurl attribute twice, one per server, which gives two
        // names and four addresses: a 2 by 2 grid with a1, a2 in the first row and b1, b2 in the
        // second.
        return "<r><v desp=\"" + kHighUtf8 + "\" playurl=\"" + PlayUrl("/play/a1?x=1&amp;y=2") +
               "\" playurl=\"" + PlayUrl("/play/a2") + "\"/><v desp=\"" + kStandardUtf8 +
               "\" playurl=\"" + PlayUrl("/play/b1") + "\" playurl=\"" + PlayUrl("/play/b2") +
               "\"/></r>";
    }

    void ServeAnswer(const std::string& answer) { m_server.On("/servlet/playinfo", Ok(answer)); }

    // Returns the play requests in order of arrival with their queries, leaving out the share page
    // and play-info requests.
    std::vector<std::string> PlayTargets() const {
        std::vector<std::string> targets;
        for (const Request& r : m_server.Requests()) {
            if (r.path.rfind("/play/", 0) == 0) targets.push_back(r.target);
        }
        return targets;
    }

    void Fetch() { Changba_OnGet(m_page, m_table, m_settings); }

    testsupport::TestHttpServer m_server;
    FakePageControls m_page;
    PlayUrlTable m_table;
    ChangbaSettings m_settings;
};

TEST_F(ChangbaRoad, WholeFetchFillsThePageAndResolvesTheFirstItem) {
    ServeAnswer(TwoByTwoAnswer());
    Fetch();

    EXPECT_EQ(m_page.Items(main_window::kQualityList), (std::vector<Text>{kHighGbk, kStandardGbk}));
    EXPECT_EQ(m_page.Current(main_window::kQualityList), 0);
    EXPECT_TRUE(m_page.Visible(main_window::kServer2));
    // Stops before the cell is read below, since the checks that follow presume a filled grid.
    ASSERT_TRUE(m_table.IsGrid());
    EXPECT_EQ(m_table.Rows(), 2);
    EXPECT_EQ(m_table.Columns(), 2);
    // Stored exactly as answered; the &amp; goes only from the request.
    EXPECT_EQ(m_table.Cells()[0], PlayUrl("/play/a1?x=1&amp;y=2"));
    // Filling the grid must not request all four addresses: only the first item on server 1 is
    // resolved.
    EXPECT_EQ(PlayTargets(), std::vector<std::string>{"/play/a1?x=1&y=2"});
    EXPECT_EQ(m_page.Shown(main_window::kChangbaResultBox), MediaFor("/play/a1"));
    // One disable followed by one enable, with no further toggles in between.
    EXPECT_EQ(m_page.DisabledHistory(),
              (std::vector<std::pair<std::string, bool>>{{main_window::kChangbaGetButton, true},
                                                         {main_window::kChangbaGetButton, false}}));
}

TEST_F(ChangbaRoad, PlayInfoRequestCarriesTheSixteenKeysInOrder) {
    // An empty answer is enough, because this test looks at the request and not at what becomes of
    // the reply.
    ServeAnswer("");
    Fetch();

    const std::vector<Request> requests = m_server.RequestsFor("/servlet/playinfo");
    ASSERT_EQ(requests.size(), 1u);
    const std::string& target = requests[0].target;
    const std::string query = target.substr(target.find('?') + 1);
    std::vector<std::pair<std::string, std::string>> pairs;
    std::size_t start = 0;
    // Using <= lets a trailing & produce one more, empty pair, so a stray separator would upset
    // the count of 16. Taking the minimum turns "not found" into the end of the query for the last
    // pair.
    while (start <= query.size()) {
        const std::size_t end = std::min(query.find('&', start), query.size());
        const std::string pair = query.substr(start, end - start);
        const std::size_t eq = pair.find('=');
        pairs.emplace_back(pair.substr(0, eq), eq == std::string::npos ? "" : pair.substr(eq + 1));
        start = end + 1;
    }
    // Has to hold before the sixteenth pair is indexed.
    ASSERT_EQ(pairs.size(), 16u) << target;
    const std::string rnd = pairs[15].second;
    ASSERT_EQ(rnd.size(), 4u) << target;
    // The last value varies from run to run, so it is checked for four digits between 1000 and
    // 9999 and then replaced by a fixed letter, which lets the whole list be compared at once.
    EXPECT_GE(std::stoi(rnd), 1000);
    EXPECT_LE(std::stoi(rnd), 9999);
    pairs[15].second = "R";
    // Values are compared undecoded, so %2D1 and %2C must arrive in exactly this spelling. Keys
    // without a value still appear, with nothing after the equals sign.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"uid", "S1"},
        {"vid", "V1"},
        {"lid", ""},
        {"pid", "P1"},
        {"pt", "1"},
        {"pm", "spark"},
        {"ci", ""},
        {"isp", "%2D1"},
        {"m", "1"},
        {"pp", "false"},
        {"d", "changba%2Ecom"},
        {"fv", "WIN%2015%2C0%2C0%2C189"},
        {"uu", "0123456789ABCDEF0123456789ABCDEF01234567"},
        {"vc", "null"},
        {"version", "20140214"},
        {"rnd", "R"},
    };
    EXPECT_EQ(pairs, expected);
    EXPECT_EQ(requests[0].path, "/servlet/playinfo");
}

TEST_F(ChangbaRoad, ChoosingAnotherItemOrServerResolvesAgainWithOneRequest) {
    ServeAnswer(TwoByTwoAnswer());
    Fetch();

    m_server.ClearRequests();
    // Items count from 0 and servers from 1: item 1 on server 1 is b1, and with server 2 it
    // becomes b2.
    m_page.ChooseItem(main_window::kQualityList, 1);
    ResolvePlayAddress(m_page, m_table);
    EXPECT_EQ(PlayTargets(), std::vector<std::string>{"/play/b1"});
    EXPECT_EQ(m_page.Shown(main_window::kChangbaResultBox), MediaFor("/play/b1"));

    m_server.ClearRequests();
    m_page.ChooseServer(2);
    ResolvePlayAddress(m_page, m_table);
    EXPECT_EQ(PlayTargets(), std::vector<std::string>{"/play/b2"});
    EXPECT_EQ(m_page.Shown(main_window::kChangbaResultBox), MediaFor("/play/b2"));

    // Nothing is cached: the same cell is requested again.
    m_server.ClearRequests();
    m_page.ChooseServer(1);
    ResolvePlayAddress(m_page, m_table);
    EXPECT_EQ(PlayTargets(), std::vector<std::string>{"/play/b1"});
    // Counting every request, not just play requests, shows that choosing again does not reload
    // the share page or the play-info answer.
    EXPECT_EQ(m_server.Requests().size(), 1u);
}

TEST_F(ChangbaRoad, ServerTwoOnAOneColumnGridRequestsNothing) {
    // In the second case 3 addresses over 2 items make one column by whole division. Row 1 is then
    // the second address in the answer, a2, although it was listed under item A, and b1 is not
    // reached.
    const struct {
        const char* name;
        std::string answer;
        bool server2Visible;
        std::string itemTwoOnServer1;
    } cases[] = {
        {"one address per item: server 2 hidden but still checked",
         "desp=\"A\" playurl=\"" + PlayUrl("/play/a1") + "\" desp=\"B\" playurl=\"" +
             PlayUrl("/play/b1") + "\"",
         false, "/play/b1"},
        {"3 addresses, 2 items: server 2 shown without a column 2",
         "desp=\"A\" playurl=\"" + PlayUrl("/play/a1") + "\" playurl=\"" + PlayUrl("/play/a2") +
             "\" desp=\"B\" playurl=\"" + PlayUrl("/play/b1") + "\"",
         true, "/play/a2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh page and table per case, so no list, visibility or result is left over from the
        // case before.
        FakePageControls page;
        PlayUrlTable table;
        page.Type(main_window::kShareBox, m_server.Url("/s/share"));
        page.Type(main_window::kChangbaResultBox, "before");
        // Server 2 is chosen before the fetch, so the resolving step inside the fetch already
        // meets the missing column.
        page.ChooseServer(2);
        ServeAnswer(c.answer);
        // Cleared before the fetch, so the empty list of play requests below covers both the fetch
        // and the separate resolve.
        m_server.ClearRequests();

        Changba_OnGet(page, table, m_settings);
        EXPECT_EQ(page.Visible(main_window::kServer2), c.server2Visible);
        EXPECT_TRUE(page.Checked(main_window::kServer2));
        ResolvePlayAddress(page, table);
        EXPECT_TRUE(PlayTargets().empty());
        EXPECT_EQ(page.Shown(main_window::kChangbaResultBox), "before");

        // The fetch had selected item 0, so going back to server 1 resolves the first address
        // without choosing an item again.
        page.ChooseServer(1);
        ResolvePlayAddress(page, table);
        EXPECT_EQ(page.Shown(main_window::kChangbaResultBox), MediaFor("/play/a1"));
        page.ChooseItem(main_window::kQualityList, 1);
        ResolvePlayAddress(page, table);
        EXPECT_EQ(page.Shown(main_window::kChangbaResultBox), MediaFor(c.itemTwoOnServer1));
    }
}

TEST_F(ChangbaRoad, PageKeepsThePreviousFetchUntilTheAnswerIsIn) {
    ServeAnswer(TwoByTwoAnswer());
    Fetch();
    ASSERT_EQ(m_page.Shown(main_window::kChangbaResultBox), MediaFor("/play/a1"));

    bool disabledWhileAsked = false;
    std::vector<Text> itemsWhileAsked;
    Text resultWhileAsked;
    // The handler runs while the fetch is waiting for this reply, so it sees the page as the user
    // would at that moment: button disabled, old list and old result still shown.
    m_server.On("/servlet/playinfo", [&](const Request&) -> Reply {
        disabledWhileAsked = m_page.Disabled(main_window::kChangbaGetButton);
        itemsWhileAsked = m_page.Items(main_window::kQualityList);
        resultWhileAsked = m_page.Shown(main_window::kChangbaResultBox);
        // One name with one address replaces the two qualities and hides the second server again.
        return Ok("desp=\"only\" playurl=\"" + PlayUrl("/play/b2") + "\"");
    });
    bool disabledWhileResolving = false;
    // A second look, during the resolving request, shows that the button stays disabled until the
    // address is found and not just until the list is filled.
    m_server.On("/play/b2", [&](const Request&) -> Reply {
        disabledWhileResolving = m_page.Disabled(main_window::kChangbaGetButton);
        return Redirect(302, MediaFor("/play/b2"));
    });
    Fetch();

    EXPECT_TRUE(disabledWhileAsked);
    EXPECT_TRUE(disabledWhileResolving);
    EXPECT_FALSE(m_page.Disabled(main_window::kChangbaGetButton));
    EXPECT_EQ(itemsWhileAsked, (std::vector<Text>{kHighGbk, kStandardGbk}));
    EXPECT_EQ(resultWhileAsked, MediaFor("/play/a1"));
    EXPECT_EQ(m_page.Items(main_window::kQualityList), std::vector<Text>{"only"});
    EXPECT_FALSE(m_page.Visible(main_window::kServer2));
    EXPECT_EQ(m_page.Shown(main_window::kChangbaResultBox), MediaFor("/play/b2"));
}

TEST_F(ChangbaRoad, FailedRequestsClearTheListAndEnableTheButton) {
    // Leftovers in the list, the selection, the second server and the table, so that the checks
    // below prove clearing and not merely an untouched page.
    m_page.ComboAddItem(main_window::kQualityList, "old");
    m_page.SetCurrentItem(main_window::kQualityList, 0);
    m_page.SetVisible(main_window::kServer2, true);
    m_table.Append("old");
    // Nothing listens on this port. It serves as share page and as play-info service, so both
    // requests fail.
    const std::string dead = "http://127.0.0.1:" + std::to_string(testsupport::UnusedPort());
    m_page.Type(main_window::kShareBox, dead + "/s/share");
    m_settings.playInfoService = dead;

    Fetch();

    EXPECT_EQ(m_page.DisabledHistory(),
              (std::vector<std::pair<std::string, bool>>{{main_window::kChangbaGetButton, true},
                                                         {main_window::kChangbaGetButton, false}}));
    // An empty page misses both the mark and the marker.
    EXPECT_EQ(m_page.WrittenTo(main_window::kChangbaResultBox),
              (std::vector<Text>{kNotMvAddress, kNotMvAddress}));
    EXPECT_TRUE(m_page.Items(main_window::kQualityList).empty());
    EXPECT_EQ(m_page.Current(main_window::kQualityList), -1);
    EXPECT_FALSE(m_page.Visible(main_window::kServer2));
    EXPECT_EQ(m_table.CellCount(), 0);
    EXPECT_FALSE(m_table.IsGrid());
}

TEST_F(ChangbaRoad, AnswerWithoutQualitiesResolvesNothing) {
    ServeAnswer(TwoByTwoAnswer());
    Fetch();
    m_server.ClearRequests();
    // A name without a playurl makes no usable quality, so the list must end up empty instead of
    // showing "A".
    ServeAnswer("<r><v desp=\"A\"/></r>");

    Fetch();
    EXPECT_TRUE(m_page.Items(main_window::kQualityList).empty());
    EXPECT_EQ(m_page.Current(main_window::kQualityList), -1);
    EXPECT_FALSE(m_page.Visible(main_window::kServer2));
    EXPECT_TRUE(PlayTargets().empty());
    // With nothing to resolve, the result box is not written and still shows the address from the
    // first fetch.
    EXPECT_EQ(m_page.Shown(main_window::kChangbaResultBox), MediaFor("/play/a1"));
    EXPECT_FALSE(m_page.Disabled(main_window::kChangbaGetButton));
}

TEST_F(ChangbaRoad, PageWithoutTheMvMarkShowsTheMessageUntilAnAddressIsFound) {
    // No body class here, but the script address is complete, so the ids can still be read and the
    // play-info request goes out.
    m_server.On("/s/share",
                Ok("<html><div><script src=\"http://p/x.swf?vid=V9&siteid=S9&playerid=P9&\">"));
    Text shownWhileAsked;
    m_server.On("/servlet/playinfo", [&](const Request&) -> Reply {
        // Captured in mid-fetch because the message is overwritten once an address has been
        // resolved.
        shownWhileAsked = m_page.Shown(main_window::kChangbaResultBox);
        return Ok(TwoByTwoAnswer());
    });
    Fetch();

    EXPECT_EQ(shownWhileAsked, kNotMvAddress);
    EXPECT_EQ(m_page.Shown(main_window::kChangbaResultBox), MediaFor("/play/a1"));
    const std::vector<Request> asked = m_server.RequestsFor("/servlet/playinfo");
    ASSERT_EQ(asked.size(), 1u);
    // The prefix check shows that the ids come from this page: S9, V9 and P9 in place of the
    // fixture's S1, V1 and P1.
    EXPECT_EQ(asked[0].target.rfind("/servlet/playinfo?uid=S9&vid=V9&lid=&pid=P9&", 0), 0u);
}

TEST_F(ChangbaRoad, PlayAddressWithoutARedirectShowsFetchFailed) {
    m_server.On("/play/plain", Ok("not a redirect"));
    // Two failures with one outcome: item A has an empty address, and item B has one that answers
    // 200 and so brings no Location.
    ServeAnswer("desp=\"A\" playurl=\"\" desp=\"B\" playurl=\"" + PlayUrl("/play/plain") + "\"");
    m_page.Type(main_window::kChangbaResultBox, "before");
    Fetch();
    EXPECT_EQ(m_page.Shown(main_window::kChangbaResultBox), kFetchFailed);  // the empty address

    // Overwrites the first failure message; otherwise the second check would pass even if nothing
    // had been written.
    m_page.Type(main_window::kChangbaResultBox, "before");
    m_page.ChooseItem(main_window::kQualityList, 1);
    ResolvePlayAddress(m_page, m_table);
    EXPECT_EQ(m_page.Shown(main_window::kChangbaResultBox), kFetchFailed);
    EXPECT_EQ(m_server.RequestsFor("/play/plain").size(), 1u);
}

TEST_F(ChangbaRoad, ServerClicksBeforeAnyFetchRequestNothing) {
    m_page.Type(main_window::kChangbaResultBox, "before");
    // No fetch has filled the table, so neither server has a cell to request, and the result box
    // keeps its text.
    ResolvePlayAddress(m_page, m_table);
    m_page.ChooseServer(2);
    ResolvePlayAddress(m_page, m_table);
    EXPECT_TRUE(m_server.Requests().empty());
    EXPECT_EQ(m_page.Shown(main_window::kChangbaResultBox), "before");
}

}  // namespace
