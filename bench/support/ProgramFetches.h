#pragma once
// The program's own Meipai and Changba fetches, as the windows run them, over a stub page.

#include "resolvers/ChangbaResolver.h"
#include "resolvers/SimplePageResolver.h"
#include "support/BoxPage.h"
#include "support/FetchPages.h"

namespace benchsupport {

inline Text ProgramMeipaiFetch(const Text& pageUrl) {
    BoxPage page(pageUrl);
    FetchMeipai(page);
    return page.Result();
}

inline Text ProgramChangbaFetch(const Text& shareUrl, const Text& playInfoService) {
    BoxPage page(shareUrl);
    PlayUrlTable table;
    ResolveChangbaPage(page, table, ChangbaSettings{playInfoService, kSiteValue, kClientId});
    return page.Result();
}

}  // namespace benchsupport
