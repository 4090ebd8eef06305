#pragma once
// Where the colouring hint's hand taps: in a mask of the hinted region (128 x 128 cells of 8 x 8
// room units, 1 inside the region), the middle of its longest straight run of cells, moved to the
// middle of the crossing run through that point.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace lt {

inline constexpr int mask_side = 128;

// Cells by column, then row; 1 inside the region.
class MaskGrid {
public:
    MaskGrid() : cells_(static_cast<std::size_t>(mask_side) * mask_side, 0) {}
    // From 128 x 128 RGBA pixels, row by row: a cell is 1 where green exceeds 32.
    static MaskGrid from_pixels(const std::vector<std::uint8_t>& rgba);

    int at(int column, int row) const;
    void set(int column, int row, bool on);

private:
    std::vector<std::uint8_t> cells_;
};

// A run of cells [first, last]; its length is last - first, so one cell has length 0.
struct CellRun {
    int first = 0, last = 0;
    int length() const { return last - first; }
    bool operator==(const CellRun&) const = default;
};

// The first longest run of set cells in the row over the columns first..end - 1; [0, 0] when
// no run is longer than 0.
CellRun scan_hor(int row, int first, int end, const MaskGrid& grid);
// The same down a column over the rows first..end - 1.
CellRun scan_ver(int column, int first, int end, const MaskGrid& grid);

// The search box in cells: columns and rows from the first up to the end, not included.
struct CellBox {
    int column0 = 0, column1 = 0, row0 = 0, row1 = 0;
};

// The cell the hand taps, or none when the region has no run of two cells in the box.
std::optional<std::array<int, 2>> hint_cell(const MaskGrid& grid, const CellBox& box);

}  // namespace lt
