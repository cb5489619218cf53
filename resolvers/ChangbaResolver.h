#pragma once
// The Changba fetch and the play-address step, over the 唱吧 page's controls.

#include "resolvers/PageControls.h"
#include "resolvers/PlayUrlTable.h"

struct ChangbaSettings {
    Text playInfoService;  // scheme and host, no trailing slash
    Text siteValue;        // sent as d
    Text clientId;         // sent as uu
};

// The click of kChangbaGetButton: disables it, runs ResolveChangbaPage, enables it again.
void Changba_OnGet(PageControls& page, PlayUrlTable& table, const ChangbaSettings& settings);
void ResolveChangbaPage(PageControls& page, PlayUrlTable& table, const ChangbaSettings& settings);
// The user's choice of an item of kQualityList, and the clicks of the two server radio buttons
// (Server1_OnClick, Server2_OnClick): the play address of the item from the checked server.
void ResolvePlayAddress(PageControls& page, const PlayUrlTable& table);
