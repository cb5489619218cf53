/*
 * Follows the play addresses from the server's answer to the lookup by quality and server.
 * ReadQualityList splits the answer into labelled items, ShapePlayUrlTable lays a flat address
 * list out in rows, and PlayUrlCell reads one cell of the resulting PlayUrlTable. The table starts
 * as a list filled by Append and becomes a grid only through SetGrid; cells can be read by row and
 * column only after that.
 */
#include <gtest/gtest.h>

#include <utility>

#include "resolvers/PlayUrlTable.h"
#include "resolvers/QualityList.h"

namespace {

using Quality = std::pair<Text, TextList>;

// Turns the items into pairs, which can be compared and printed by the test library without
// operators on QualityItem.
std::vector<Quality> Flatten(const QualityList& list) {
    std::vector<Quality> out;
    for (const QualityItem& item : list) {
        out.emplace_back(item.label, item.addresses);
    }
    return out;
}

// A part starts at each lower-case desp=, and its label is its first quoted value, or the text
// before the first quote where no desp stands ahead. Each lower-case playurl= in the part counts
// as one address, even if none can be read: playurl='a1' gives an empty entry, so the position of
// a2 behind it is kept.
TEST(ReadQualityList, ReadsLabelsAndAddressesInAnswerOrder) {
    const struct {
        const char* name;
        Text answer;
        std::vector<Quality> expected;
    } cases[] = {
        {"three qualities of uneven size",
         "<r><v desp=\"A\" playurl=\"a1\" playurl=\"a2\"/><v desp=\"B\" playurl=\"b1\"/>"
         "<v desp=\"C\" playurl=\"c1\" playurl=\"c2\" playurl=\"c3\"/></r>",
         {{"A", {"a1", "a2"}}, {"B", {"b1"}}, {"C", {"c1", "c2", "c3"}}}},
        {"text before the first desp is an item of its own",
         "head\" playurl=\"p0\" desp=\"A\" playurl=\"a1\"",
         {{"head", {"p0"}}, {"A", {"a1"}}}},
        {"no desp at all: one item labelled up to the first quote",
         "<x playurl=\"u1\" playurl=\"u2\">",
         {{"<x playurl=", {"u1", "u2"}}}},
        {"part without playurl gives no item",
         "desp=\"A\" x desp=\"B\" playurl=\"b\"",
         {{"B", {"b"}}}},
        {"DESP in capitals starts no part",
         "desp=\"A\" playurl=\"a\" DESP=\"B\" playurl=\"b\"",
         {{"A", {"a", "b"}}}},
        {"PLAYURL in capitals is no address",
         "desp=\"A\" PLAYURL=\"a\" playurl=\"b\"",
         {{"A", {"b"}}}},
        {"equal labels stay two items",
         "desp=\"HD\" playurl=\"1\" desp=\"HD\" playurl=\"2\"",
         {{"HD", {"1"}}, {"HD", {"2"}}}},
        {"single quotes read no address but count",
         "desp=\"A\" playurl='a1' playurl=\"a2\"",
         {{"A", {"", "a2"}}}},
        {"anything may stand before the first quote", "desp=\"A\" playurl= x\"u\"", {{"A", {"u"}}}},
        {"playurl without any quote", "playurl=abc", {{"", {""}}}},
        {"empty value", "desp=\"A\" playurl=\"\"", {{"A", {""}}}},
        {"&amp; kept as written",
         "desp=\"A\" playurl=\"http://h/p?a=1&amp;b=2\"",
         {{"A", {"http://h/p?a=1&amp;b=2"}}}},
        {"a # in the part does not move the label", "desp=\"x#y\" playurl=\"u\"", {{"x#y", {"u"}}}},
        {"empty answer", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Flatten(ReadQualityList(c.answer)), c.expected);
    }
}

// The column count is the number of addresses divided by the rows, rounded down. Seven addresses
// in three rows give two columns and six cells, and the seventh is dropped. Rows are filled
// without regard to which quality an address came from.
TEST(ShapePlayUrlTable, FillsRowAfterRowAndDropsTheRemainder) {
    const struct {
        const char* name;
        TextList texts;
        int rows;
        int columns;
        TextList cells;
    } cases[] = {
        {"A(a1,a2) B(b1) C(c1,c2,c3): rows cross qualities",
         {"a1", "a2", "b1", "c1", "c2", "c3"},
         3,
         2,
         {"a1", "a2", "b1", "c1", "c2", "c3"}},
        {"3 addresses, 2 items: one column, b1 dropped", {"a1", "a2", "b1"}, 2, 1, {"a1", "a2"}},
        {"7 addresses, 3 items: two columns",
         {"1", "2", "3", "4", "5", "6", "7"},
         3,
         2,
         {"1", "2", "3", "4", "5", "6"}},
        {"one per item", {"a", "b"}, 2, 1, {"a", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PlayUrlGrid grid = ShapePlayUrlTable(c.texts, c.rows);
        EXPECT_EQ(grid.rows, c.rows);
        EXPECT_EQ(grid.columns, c.columns);
        EXPECT_EQ(grid.cells, c.cells);
    }
}

// Goes the full way from list to grid: append first, shape the flat cells, then hand the grid
// over.
PlayUrlTable GridOf(const TextList& texts, int rows) {
    PlayUrlTable table;
    for (const Text& t : texts) {
        table.Append(t);
    }
    PlayUrlGrid grid = ShapePlayUrlTable(table.Cells(), rows);
    // Only the cells are moved from, so rows and columns can still be read in the same call.
    table.SetGrid(std::move(grid.cells), grid.rows, grid.columns);
    return table;
}

// Rows and columns count from 1. Row 2, column 2 of a grid two columns wide is the fourth cell,
// c1, although B itself has just b1.
TEST(PlayUrlCell, ReadsGridCellsByRowAndColumn) {
    const PlayUrlTable table = GridOf({"a1", "a2", "b1", "c1", "c2", "c3"}, 3);
    EXPECT_EQ(table.CellCount(), 6);
    EXPECT_EQ(PlayUrlCell(table, 1, 1), "a1");
    EXPECT_EQ(PlayUrlCell(table, 2, 2), "c1");  // item B on server 2
    EXPECT_EQ(PlayUrlCell(table, 3, 1), "c2");  // item C on server 1
    EXPECT_EQ(PlayUrlCell(table, 3, 2), "c3");

    // Out-of-range positions give no value at all, which a caller can tell from a cell holding
    // empty text.
    const struct {
        const char* name;
        int row, column;
    } outside[] = {{"row 0", 0, 1},
                   {"row past the last", 4, 1},
                   {"column 0", 1, 0},
                   {"column past the last", 1, 3},
                   {"negative", -1, -1}};
    for (const auto& c : outside) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(PlayUrlCell(table, c.row, c.column).has_value());
    }
}

// Having entries is not enough: two appended texts count as two cells, yet row 1, column 1 stays
// empty until SetGrid has run.
TEST(PlayUrlCell, ListHasNoCells) {
    PlayUrlTable table;
    EXPECT_FALSE(PlayUrlCell(table, 1, 1).has_value());  // before the first fetch

    table.Append("a");
    table.Append("b");
    EXPECT_EQ(table.CellCount(), 2);
    EXPECT_FALSE(table.IsGrid());
    EXPECT_FALSE(PlayUrlCell(table, 1, 1).has_value());
}

TEST(PlayUrlTable, EmptyTurnsAGridBackIntoAnEmptyList) {
    PlayUrlTable table = GridOf({"a", "b", "c", "d"}, 2);
    // Without a grid to begin with, the checks after Empty would prove nothing.
    ASSERT_TRUE(table.IsGrid());
    table.Empty();
    EXPECT_FALSE(table.IsGrid());
    EXPECT_EQ(table.CellCount(), 0);
    EXPECT_FALSE(PlayUrlCell(table, 1, 1).has_value());

    table.Append("x");
    // The new text stands alone, so nothing of the old grid's cells survives Empty.
    EXPECT_EQ(table.Cells(), TextList{"x"});
}

}  // namespace
