// A whole Changba fetch (share page, player-info answer, play address without following its
// redirect) against a server on loopback, beside the same three requests made with plain
// libcurl, one easy handle each. The ratio of the two is the cost of the resolver's own work.

#include <benchmark/benchmark.h>
#include <string>

#include "resolvers/ChangbaResolver.h"
#include "support/BoxPage.h"
#include "support/PlainCurl.h"
#include "support/TestHttpServer.h"

namespace {

using testsupport::Ok;

struct Served {
    testsupport::TestHttpServer server;
    std::string page, answer;

    Served() {
        page = "<html><body><div class=\"pcsong_photos\"><div><script src=\"" +
               server.Url("/p.js?vid=V1&siteid=S1&playerid=P1&x=1") + "\"></script></div>";
        for (int i = 0; i < 1000; ++i) page += "<p>\xE5\x94\xB1\xE5\x90\xA7 filler</p>";
        answer = "<r><v desp=\"HD\" playurl=\"" + server.Url("/play/a?x=1&amp;y=2") +
                 "\" playurl=\"" + server.Url("/play/b") + "\"/></r>";
        server.On("/s/share", Ok(page));
        server.On("/servlet/playinfo", Ok(answer, "text/xml; charset=utf-8"));
        server.On("/play/a", testsupport::Redirect(302, "http://media.example/a.mp4"));
    }
};

void BM_ChangbaWholeFetch(benchmark::State& state) {
    Served served;
    const ChangbaSettings settings{served.server.Url(""), "changba%2Ecom",
                                   "0123456789ABCDEF0123456789ABCDEF01234567"};
    BoxPage page(served.server.Url("/s/share"));
    PlayUrlTable table;
    for (auto _ : state) ResolveChangbaPage(page, table, settings);
    if (page.Result() != "http://media.example/a.mp4") state.SkipWithError("fetch failed");
}
BENCHMARK(BM_ChangbaWholeFetch)->Unit(benchmark::kMicrosecond);

void BM_ThreePlainCurlRequests(benchmark::State& state) {
    Served served;
    const std::string share = served.server.Url("/s/share");
    const std::string info = served.server.Url(
        "/servlet/playinfo?uid=S1&vid=V1&lid=&pid=P1&pt=1&pm=spark&ci=&isp=%2D1&m=1&pp=false&d="
        "changba%2Ecom&fv=WIN%2015%2C0%2C0%2C189&uu=0123456789ABCDEF0123456789ABCDEF01234567&vc="
        "null&version=20140214&rnd=1234");
    const std::string play = served.server.Url("/play/a?x=1&y=2");
    for (auto _ : state) {
        PlainCurlGet(share);
        PlainCurlGet(info);
        PlainCurlGet(play);
    }
}
BENCHMARK(BM_ThreePlainCurlRequests)->Unit(benchmark::kMicrosecond);

}  // namespace
