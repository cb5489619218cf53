#include "resolvers/SimplePageResolver.h"

#include "net/Encoding.h"
#include "net/HttpServices.h"
#include "resolvers/ControlNames.h"
#include "text/TextBetween.h"
#include "text/TextToolkit.h"

namespace {

using PageCut = Text (*)(const Text& pageText);

// The page at address as text; each stage is released as soon as the next one is made, so a
// large page is held at most twice at a time.
Text PageText(const Text& address) {
    Bytes converted;
    {
        const Bytes body = ReadUrlBytes(address);
        converted = ConvertEncoding(body, "UTF-8", "GB18030");
    }
    return ToText(converted);
}

// One request, one cut: the result box always gets the cut, empty when it failed.
void FetchAndCut(PageControls& page, const char* inputBox, const char* resultBox, PageCut cut) {
    Text result;
    {
        const Text pageText = PageText(page.Content(inputBox));
        result = cut(pageText);
    }
    page.SetContent(resultBox, result);
}

}  // namespace

Text CutMeipaiAddress(const Text& pageText) { return TextBetween(pageText, "data-video=\"", "\""); }

Text CutKuaishouAddress(const Text& pageText) {
    return TextBetween(pageText, "jpg\" src=\"", "\" controls=\"controls\" loop=\"loop\">");
}

void FetchMeipai(PageControls& page) {
    FetchAndCut(page, main_window::kMeipaiInputBox, main_window::kMeipaiResultBox,
                CutMeipaiAddress);
}

void FetchKuaishou(PageControls& page) {
    FetchAndCut(page, main_window::kKuaishouInputBox, main_window::kKuaishouResultBox,
                CutKuaishouAddress);
}
