#pragma once
// The candidate play addresses of the last Changba fetch: a list while a fetch fills it, then a
// grid of one row per quality and one column per server, laid out row after row.

#include <optional>

#include "text/Text.h"

class PlayUrlTable {
  public:
    // Releases every text; the table becomes a list of 0 cells.
    void Empty();
    // Adds a cell holding a copy of text after the last cell of the list.
    void Append(const Text& text);
    // n for a list, rows x columns for a grid.
    int CellCount() const;
    // The cells in order (list or grid).
    const TextList& Cells() const { return m_cells; }
    bool IsGrid() const { return m_rows > 0; }
    int Rows() const { return m_rows; }
    int Columns() const { return m_columns; }
    // Replaces the table by a grid (the result of ShapePlayUrlTable).
    void SetGrid(TextList cells, int rows, int columns);

  private:
    TextList m_cells;
    int m_rows = 0;  // 0: the table is a list
    int m_columns = 0;
};

// A grid made from texts t1..tn and a row count k (n >= k >= 1): k rows, IntPart(n / k) columns,
// filled row after row; the texts beyond rows x columns are dropped.
struct PlayUrlGrid {
    TextList cells;
    int rows = 0;
    int columns = 0;
};
PlayUrlGrid ShapePlayUrlTable(const TextList& texts, int rowCount);

// The text of a grid cell (rows and columns from 1), or nothing when the table has no such cell.
std::optional<Text> PlayUrlCell(const PlayUrlTable& table, int row, int column);
