/*
 * Covers the steps from a song page to the play info request: CutPlayerScriptAddress finds the
 * player script's address in the raw page bytes, and BuildPlayInfoAddress takes the ids out of
 * such an address and writes them into a fixed query. The last test pins the bytes of two
 * messages. The text matching is uneven, exact in case for the page marks but not for the id keys,
 * and the tables hold both.
 */
#include <gtest/gtest.h>

#include <string>

#include "resolvers/ChangbaSteps.h"

using namespace std::string_literals;

namespace {

// Copies by length, so a NUL inside the page reaches the function instead of ending the page
// early.
Bytes PageBytes(const std::string& page) { return Bytes(page.begin(), page.end()); }

struct ScriptCutCase {
    const char* name;
    // A std::string and not a char pointer, because one row carries a NUL; its s suffix keeps the
    // bytes behind it.
    std::string page;
    // The two flags are independent: a page can have the script marker without the mark, or the
    // mark without the marker.
    bool mvMarkFound;
    bool scriptMarkerFound;
    Text scriptAddress;
};

// The mark only moves the start of the search: with it the script is looked for behind it, without
// it from the top of the page. Positions count from 1, so the 17th character of
// 0123456789ABCDEFGHIJ is G and the cut gives GHIJ.
TEST(CutPlayerScriptAddress, FindsTheScriptAfterTheMvMark) {
    const ScriptCutCase cases[] = {
        {"marker after the mark",
         "<html>pcsong_photos<p><div><script src=\"http://v/p.js?vid=1&\"></script>", true, true,
         "http://v/p.js?vid=1&"},
        {"marker before and after the mark: the later one",
         "<div><script src=\"before\">pcsong_photos<div><script src=\"after\">", true, true,
         "after"},
        // Without a marker the cut starts at position 17 and runs to the next quote.
        {"marker only before the mark: cut from 17", "<div><script src=\"before\">pcsong_photos",
         true, false, "="},
        {"no marker at all: cut from 17", "0123456789ABCDEFGHIJ\" pcsong_photos", true, false,
         "GHIJ"},
        {"no mark: the whole page is searched", "<p><div><script src=\"http://v/s.js\">", false,
         true, "http://v/s.js"},
        {"mark in capitals is no mark", "PCSONG_PHOTOS<div><script src=\"a\">", false, true, "a"},
        {"marker directly followed by a quote", "pcsong_photos<div><script src=\"\" x=\"y\"", true,
         true, ""},
        {"no quote after the marker", "pcsong_photos<div><script src=\"http://v/p.js", true, true,
         ""},
        {"NUL inside the address ends it", "pcsong_photos<div><script src=\"ab\0cd\""s, true, true,
         "ab"},
        {"empty page", "", false, false, ""},
    };
    for (const ScriptCutCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PlayerScriptCut cut = CutPlayerScriptAddress(PageBytes(c.page));
        EXPECT_EQ(cut.mvMarkFound, c.mvMarkFound);
        EXPECT_EQ(cut.scriptMarkerFound, c.scriptMarkerFound);
        EXPECT_EQ(cut.scriptAddress, c.scriptAddress);
    }
}

// Each page holds the mark, so a row can fail only on the script marker. The address is not
// checked, since without a marker it is just whatever the fallback cut finds.
TEST(CutPlayerScriptAddress, MarkerIsMatchedByteForByte) {
    const struct {
        const char* name;
        std::string page;
    } cases[] = {
        {"div in capitals", "pcsong_photos<DIV><script src=\"a\">"},
        {"blank after the div tag", "pcsong_photos<div> <script src=\"a\">"},
        {"single quotes", "pcsong_photos<div><script src='a'>"},
        {"blank before the equals sign", "pcsong_photos<div><script src =\"a\">"},
        {"attribute before src", "pcsong_photos<div><script type=\"t\" src=\"a\">"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PlayerScriptCut cut = CutPlayerScriptAddress(PageBytes(c.page));
        EXPECT_TRUE(cut.mvMarkFound);
        EXPECT_FALSE(cut.scriptMarkerFound);
    }
}

const Text kService = "http://svc.example";
// Already percent-encoded; the expected addresses carry it unchanged, so it must not be encoded
// again.
const Text kSite = "changba%2Ecom";
const Text kClient = "0123456789ABCDEF0123456789ABCDEF01234567";

// The names change on the way: siteid is sent as uid and playerid as pid, while lid and ci stay
// empty.
Text ExpectedAddress(const Text& siteid, const Text& vid, const Text& playerid, const Text& rnd) {
    return kService + "/servlet/playinfo?uid=" + siteid + "&vid=" + vid + "&lid=&pid=" + playerid +
           "&pt=1&pm=spark&ci=&isp=%2D1&m=1&pp=false&d=" + kSite +
           "&fv=WIN%2015%2C0%2C0%2C189&uu=" + kClient + "&vc=null&version=20140214&rnd=" + rnd;
}

// The expected address is spelled out in full instead of using ExpectedAddress, so a mistake in
// that helper cannot hide one in the function.
TEST(BuildPlayInfoAddress, WritesTheSixteenKeysExactly) {
    const Text address =
        BuildPlayInfoAddress("http://p.example/player.swf?vid=V12&siteid=S7&playerid=P3&auto=1",
                             1000, kService, kSite, kClient);
    EXPECT_EQ(address,
              "http://svc.example/servlet/playinfo?uid=S7&vid=V12&lid=&pid=P3&pt=1&pm=spark&ci=&"
              "isp=%2D1&m=1&pp=false&d=changba%2Ecom&fv=WIN%2015%2C0%2C0%2C189&"
              "uu=0123456789ABCDEF0123456789ABCDEF01234567&vc=null&version=20140214&rnd=1000");
}

// Keys are found in either letter case and also inside longer names, so xvid=X ahead of vid=V
// supplies X. An id needs an ampersand behind it: in x?siteid=S&playerid=P&vid=V the vid comes out
// empty.
TEST(BuildPlayInfoAddress, TakesEachIdUpToTheNextAmpersand) {
    const struct {
        const char* name;
        Text script;
        Text siteid, vid, playerid;
    } cases[] = {
        {"keys in another order", "x?playerid=P&vid=V&siteid=S&", "S", "V", "P"},
        {"keys in capitals", "x?VID=V&SiteId=S&PLAYERID=P&", "S", "V", "P"},
        {"xvid= ahead of vid= supplies vid", "x?xvid=X&vid=V&siteid=S&playerid=P&", "S", "X", "P"},
        {"key standing last has no value", "x?siteid=S&playerid=P&vid=V", "S", "", "P"},
        {"missing keys are empty", "x?other=1&", "", "", ""},
        {"empty script address", "", "", "", ""},
        // 中文 in GBK: ids are sent as they stand, not percent-encoded.
        {"blanks and Chinese sent unencoded", "x?vid=a b&siteid=\xD6\xD0\xCE\xC4&playerid=p&",
         "\xD6\xD0\xCE\xC4", "a b", "p"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BuildPlayInfoAddress(c.script, 4321, kService, kSite, kClient),
                  ExpectedAddress(c.siteid, c.vid, c.playerid, "4321"));
    }
}

// Compared as raw bytes, so the encoding of the source file does not matter. A hex escape swallows
// all hex digits after it; the M of MV is none, so it ends \xC7 correctly.
TEST(ChangbaMessages, AreInTheSystemCodePage) {
    EXPECT_EQ(kNotMvAddress, "\xB2\xBB\xCA\xC7MV\xB5\xD8\xD6\xB7");       // 不是MV地址
    EXPECT_EQ(kFetchFailed, "\xBB\xF1\xC8\xA1\xCA\xA7\xB0\xDC\xA3\xA1");  // 获取失败！
}

}  // namespace
