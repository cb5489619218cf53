/*
 * Keeps a play address table in one flat vector, read as a list while m_rows is 0 and otherwise as
 * a grid laid out row after row. A fetch appends cells, ShapePlayUrlTable cuts them into full
 * rows, and SetGrid takes over that result. PlayUrlCell then finds a cell by row and column.
 */
#include "resolvers/PlayUrlTable.h"

#include "text/TextToolkit.h"

void PlayUrlTable::Empty() {
    m_cells.clear();
    m_rows = 0;
    m_columns = 0;
}

void PlayUrlTable::Append(const Text& text) {
    // Appending only ever happens while a fetch fills the list.
    m_rows = 0;
    m_columns = 0;
    m_cells.push_back(text);
}

int PlayUrlTable::CellCount() const { return static_cast<int>(m_cells.size()); }

void PlayUrlTable::SetGrid(TextList cells, int rows, int columns) {
    // A grid without cells becomes an empty list, so IsGrid() implies at least one row and one
    // column.
    if (rows < 1 || columns < 1) {
        Empty();
        return;
    }
    cells.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns));
    m_cells = std::move(cells);
    m_rows = rows;
    m_columns = columns;
}

PlayUrlGrid ShapePlayUrlTable(const TextList& texts, int rowCount) {
    PlayUrlGrid grid;
    const int n = static_cast<int>(texts.size());
    if (rowCount < 1) {
        return grid;
    }
    grid.rows = rowCount;
    // 7 texts in 3 rows give 2 columns: 6 are kept, the seventh is dropped.
    grid.columns = IntPart(static_cast<double>(n) / rowCount);
    // Row after row, whichever quality each address came from; the remainder is dropped.
    const auto used = static_cast<std::ptrdiff_t>(grid.rows) * grid.columns;
    grid.cells.assign(texts.begin(), texts.begin() + used);
    return grid;
}

std::optional<Text> PlayUrlCell(const PlayUrlTable& table, int row, int column) {
    if (!table.IsGrid() || row < 1 || row > table.Rows() || column < 1 ||
        column > table.Columns()) {
        return std::nullopt;
    }
    // With 2 columns, row 2, column 1 is index 1 * 2 + 0 = 2.
    const auto index =
        static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(table.Columns()) +
        static_cast<std::size_t>(column - 1);
    return table.Cells()[index];
}
