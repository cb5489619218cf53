/*
 * Builds the pages a benchmark fetch walks through and registers them on a server. For Changba the
 * share page carries the ids in a script address, the play info names a play address, and that
 * address redirects to the expected result. Links are built from base rather than the server's own
 * address, so they can lead through a proxy.
 */
#include "support/FetchPages.h"

#include "support/BenchServer.h"

namespace benchsupport {

namespace {

std::string MeipaiPage() {
    std::string page =
        "<!DOCTYPE html><html><head><title>\xE7\xBE\x8E\xE6\x8B\x8D</title></head><body>";
    // The filler puts the wanted attribute at the very end, so a search from the start passes over
    // all 1500 paragraphs.
    for (int i = 0; i < 1500; ++i)
        page += "<p class=\"c\">\xE8\xA7\x86\xE9\xA2\x91 " + std::to_string(i) + "</p>";
    return page + "<div data-video=\"" + kMeipaiResult + "\"></div></body></html>";
}

std::string SharePage(const std::string& base) {
    std::string page = "<html><body><div class=\"pcsong_photos\"><div><script src=\"" + base +
                       "/p.js?vid=V1&siteid=S1&playerid=P1&x=1" + "\"></script></div>";
    for (int i = 0; i < 1000; ++i) page += "<p>\xE5\x94\xB1\xE5\x90\xA7 filler</p>";
    return page + "</body></html>";
}

}  // namespace

void ServeFetchPages(BenchServer& server, const std::string& base) {
    server.On(kMeipaiPath, Page(MeipaiPage()));
    server.On(kSharePath, Page(SharePage(base)));
    server.On("/servlet/playinfo",
              Page("<r><v desp=\"HD\" playurl=\"" + base + "/play/a?x=1&amp;y=2" + "\" playurl=\"" +
                       base + "/play/b" + "\"/></r>",
                   "text/xml; charset=utf-8"));
    // Registered without a query: the server cuts "?x=1&y=2" off before its lookup.
    server.On("/play/a", Redirect(kChangbaResult));
}

// The values are inserted unescaped, so callers must pass text already fit for a query.
std::string PlayInfoAddress(const std::string& service, const std::string& siteId,
                            const std::string& vid, const std::string& playerId) {
    return service + "/servlet/playinfo?uid=" + siteId + "&vid=" + vid + "&lid=&pid=" + playerId +
           "&pt=1&pm=spark&ci=&isp=%2D1&m=1&pp=false&d=" + kSiteValue +
           "&fv=WIN%2015%2C0%2C0%2C189&uu=" + kClientId + "&vc=null&version=20140214&rnd=1234";
}

}  // namespace benchsupport
