#include "resolvers/ChangbaSteps.h"

#include "text/TextBetween.h"
#include "text/TextToolkit.h"

// 不是MV地址
const Text kNotMvAddress = "\xB2\xBB\xCA\xC7MV\xB5\xD8\xD6\xB7";
// 获取失败！
const Text kFetchFailed = "\xBB\xF1\xC8\xA1\xCA\xA7\xB0\xDC\xA3\xA1";

PlayerScriptCut CutPlayerScriptAddress(const Bytes& page) {
    const Bytes scriptMarker = ToBytes("<div><script src=\"");
    PlayerScriptCut cut;

    const int m = FindBytes(page, ToBytes("pcsong_photos"));
    cut.mvMarkFound = m != -1;
    // From the mark on, so a player script ahead of it is never taken; without the mark, m is -1
    // and the whole page is searched.
    const int p = FindBytes(page, scriptMarker, m);
    cut.scriptMarkerFound = p != -1;
    // Without the marker this is 17: the cut then starts inside the page's first bytes.
    const int s = p + BytesLength(scriptMarker);
    const int e = FindBytes(page, ToBytes("\""), s);
    cut.scriptAddress = ToText(MidBytes(page, s, e - s));
    return cut;
}

Text BuildPlayInfoAddress(const Text& scriptAddress, int r, const Text& serviceAddress,
                          const Text& siteValue, const Text& clientId) {
    // The ids go out exactly as the page wrote them: no URL-encoding.
    const Text vid = TextBetweenNoCase(scriptAddress, "vid=", "&");
    const Text siteid = TextBetweenNoCase(scriptAddress, "siteid=", "&");
    const Text playerid = TextBetweenNoCase(scriptAddress, "playerid=", "&");
    const Text rnd = ToText(r);

    return serviceAddress + "/servlet/playinfo?uid=" + siteid + "&vid=" + vid +
           "&lid=&pid=" + playerid + "&pt=1&pm=spark&ci=&isp=%2D1&m=1&pp=false&d=" + siteValue +
           "&fv=WIN%2015%2C0%2C0%2C189&uu=" + clientId + "&vc=null&version=20140214&rnd=" + rnd;
}

Text RemoveFirstAmp(const Text& address) {
    // The answer writes "&" as "&amp;"; the first one is undone, -1 leaves the address as is.
    return ReplaceRange(address, FindText(address, "amp;", 1, false), 4);
}

Text LocationResult(const Text& headerBlock) {
    if (FindText(headerBlock, "Location: ", 1, false) < 1) {
        return kFetchFailed;
    }
    // The line end makes a Location line that closes the block yield its whole value.
    return TrimText(TextBetweenNoCase(headerBlock + "\r\n", "Location: ", "\r\n"));
}
