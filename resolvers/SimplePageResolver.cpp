#include "resolvers/SimplePageResolver.h"

#include "net/Encoding.h"
#include "net/HttpServices.h"
#include "text/TextBetween.h"
#include "text/TextToolkit.h"

namespace {

using PageCut = Text (*)(const Text& pageText);

// One request, one cut: the result box always gets the cut, empty when it failed.
void FetchAndCut(PageControls& page, const char* inputBox, const char* resultBox, PageCut cut) {
    const Text address = page.Content(inputBox);
    const Bytes body = ReadUrlBytes(address);
    const Bytes converted = ConvertEncoding(body, "UTF-8", "GB18030");
    const Text pageText = ToText(converted);
    page.SetContent(resultBox, cut(pageText));
}

}  // namespace

Text CutMeipaiAddress(const Text& pageText) { return TextBetween(pageText, "data-video=\"", "\""); }

Text CutKuaishouAddress(const Text& pageText) {
    return TextBetween(pageText, "jpg\" src=\"", "\" controls=\"controls\" loop=\"loop\">");
}

void FetchMeipai(PageControls& page) { FetchAndCut(page, "编辑框3", "编辑框4", CutMeipaiAddress); }

void FetchKuaishou(PageControls& page) {
    FetchAndCut(page, "编辑框5", "编辑框6", CutKuaishouAddress);
}
