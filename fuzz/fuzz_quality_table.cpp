/*
 * Reads a quality list from arbitrary text, shapes its addresses into a grid with one row per
 * item, and checks each cell against the flat list.
 */
#include <algorithm>

#include "FuzzCheck.h"
#include "resolvers/PlayUrlTable.h"
#include "resolvers/QualityList.h"
#include "text/TextToolkit.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const auto t = FuzzTexts(data, size, 1);
    const QualityList items = ReadQualityList(t[0]);

    PlayUrlTable table;
    TextList all;
    for (const auto& item : items) {
        FUZZ_CHECK(!item.addresses.empty());
        FUZZ_CHECK(item.label.find('"') == std::string::npos);
        for (const auto& a : item.addresses) {
            FUZZ_CHECK(a.find('"') == std::string::npos);
            table.Append(a);
            all.push_back(a);
        }
    }
    const int k = static_cast<int>(items.size());
    const int n = table.CellCount();
    if (k == 0) {
        // With no items the table is never shaped, and even its first cell must be empty.
        FUZZ_CHECK(!PlayUrlCell(table, 1, 1));
        return 0;
    }
    PlayUrlGrid grid = ShapePlayUrlTable(table.Cells(), k);
    // Seven addresses over three items give two columns; the grid holds six and leaves the seventh
    // out.
    const int columns = IntPart(static_cast<double>(n) / k);
    FUZZ_CHECK(grid.rows == k && grid.columns == columns);
    FUZZ_CHECK(static_cast<int>(grid.cells.size()) == k * columns);
    table.SetGrid(std::move(grid.cells), grid.rows, grid.columns);
    // Both loops run one step outside the grid on each side, where no cell may exist.
    for (int r = 0; r <= k + 1; ++r) {
        for (int c = 0; c <= columns + 1; ++c) {
            const auto cell = PlayUrlCell(table, r, c);
            const bool inside = r >= 1 && r <= k && c >= 1 && c <= columns;
            FUZZ_CHECK(cell.has_value() == inside);
            // Cells count from 1, row by row: with two columns, row 2 column 1 is all[2].
            if (cell) FUZZ_CHECK(*cell == all[static_cast<std::size_t>((r - 1) * columns + c - 1)]);
        }
    }
    return 0;
}
