#include "resolvers/ChangbaResolver.h"

#include <optional>
#include <utility>

#include "net/BodyConversion.h"
#include "net/HttpServices.h"
#include "resolvers/ChangbaSteps.h"
#include "resolvers/ControlNames.h"
#include "resolvers/QualityList.h"
#include "text/TextToolkit.h"

// The 唱吧 page's controls.
using main_window::kChangbaGetButton;
using main_window::kChangbaResultBox;
using main_window::kQualityList;
using main_window::kServer1;
using main_window::kServer2;
using main_window::kShareBox;

void Changba_OnGet(PageControls& page, PlayUrlTable& table, const ChangbaSettings& settings) {
    page.SetDisabled(kChangbaGetButton, true);
    ResolveChangbaPage(page, table, settings);
    page.SetDisabled(kChangbaGetButton, false);
}

void ResolveChangbaPage(PageControls& page, PlayUrlTable& table, const ChangbaSettings& settings) {
    const Text shareAddress = page.Content(kShareBox);
    const Bytes sharePage = ConvertBodyBytes(HttpGetBytes(shareAddress));

    // Either miss is shown, but the fetch still goes on with whatever was cut.
    const PlayerScriptCut cut = CutPlayerScriptAddress(sharePage);
    if (!cut.mvMarkFound) {
        page.SetContent(kChangbaResultBox, kNotMvAddress);
    }
    if (!cut.scriptMarkerFound) {
        page.SetContent(kChangbaResultBox, kNotMvAddress);
    }

    SeedRandom();
    const int r = RandomInt(1000, 9999);
    const Text playInfoAddress = BuildPlayInfoAddress(
        cut.scriptAddress, r, settings.playInfoService, settings.siteValue, settings.clientId);
    const Text answer = ConvertBodyText(HttpRequest(playInfoAddress));

    // The previous fetch's qualities stay on show until the answer is in.
    const QualityList qualities = ReadQualityList(answer);
    page.ComboClear(kQualityList);
    table.Empty();
    for (const QualityItem& quality : qualities) {
        page.ComboAddItem(kQualityList, quality.label);
        for (const Text& address : quality.addresses) {
            table.Append(address);
        }
    }

    const int k = page.ComboItemCount(kQualityList);
    const int n = table.CellCount();
    page.SetVisible(kServer2, n > k);
    if (k == 0) {
        return;
    }
    PlayUrlGrid grid = ShapePlayUrlTable(table.Cells(), k);
    table.SetGrid(std::move(grid.cells), grid.rows, grid.columns);
    // Setting the item raises no event, so the play address is resolved here once.
    page.SetCurrentItem(kQualityList, 0);
    ResolvePlayAddress(page, table);
}

void ResolvePlayAddress(PageControls& page, const PlayUrlTable& table) {
    const int item = page.CurrentItem(kQualityList);
    if (item == -1) {
        return;
    }
    const int column = page.IsChecked(kServer1) ? 1 : 2;
    const std::optional<Text> cell = PlayUrlCell(table, item + 1, column);
    if (!cell) {
        return;
    }
    const Text address = RemoveFirstAmp(*cell);

    // Only the redirect's headers matter; the body is dropped unread.
    Text headerBlock;
    HttpRequest(address, kNoAutoRedirect, &headerBlock);
    page.SetContent(kChangbaResultBox, LocationResult(headerBlock));
}
