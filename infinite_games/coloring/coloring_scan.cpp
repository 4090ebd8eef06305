#include "infinite_games/coloring/coloring_scan.h"

#include <algorithm>
#include <functional>

namespace lt {

MaskGrid MaskGrid::from_pixels(const std::vector<std::uint8_t>& rgba) {
    MaskGrid grid;
    for (int row = 0; row < mask_side; ++row)
        for (int column = 0; column < mask_side; ++column) {
            const std::size_t i = (static_cast<std::size_t>(row) * mask_side + column) * 4 + 1;
            grid.set(column, row, i < rgba.size() && rgba[i] > 32);
        }
    return grid;
}

int MaskGrid::at(int column, int row) const {
    if (column < 0 || row < 0 || column >= mask_side || row >= mask_side) return 0;
    return cells_[static_cast<std::size_t>(column) * mask_side + row];
}

void MaskGrid::set(int column, int row, bool on) {
    if (column < 0 || row < 0 || column >= mask_side || row >= mask_side) return;
    cells_[static_cast<std::size_t>(column) * mask_side + row] = on ? 1 : 0;
}

namespace {

CellRun longest_run(int first, int end, const std::function<int(int)>& cell) {
    CellRun best;
    int start = -1;
    const auto close = [&](int last) {
        if (start >= 0 && last - start > best.length()) best = {start, last};
        start = -1;
    };
    for (int i = first; i < end; ++i) {
        if (cell(i) != 0) {
            if (start < 0) start = i;
        } else {
            close(i - 1);
        }
    }
    close(end - 1);
    return best;
}

}  // namespace

CellRun scan_hor(int row, int first, int end, const MaskGrid& grid) {
    return longest_run(first, end, [&](int column) { return grid.at(column, row); });
}

CellRun scan_ver(int column, int first, int end, const MaskGrid& grid) {
    return longest_run(first, end, [&](int row) { return grid.at(column, row); });
}

std::optional<std::array<int, 2>> hint_cell(const MaskGrid& grid, const CellBox& box) {
    CellRun widest, tallest;
    int widest_row = 0, tallest_column = 0;
    for (int row = box.row0; row < box.row1; ++row)
        if (const CellRun r = scan_hor(row, box.column0, box.column1, grid);
            r.length() > widest.length()) {
            widest = r;
            widest_row = row;
        }
    for (int column = box.column0; column < box.column1; ++column)
        if (const CellRun r = scan_ver(column, box.row0, box.row1, grid);
            r.length() > tallest.length()) {
            tallest = r;
            tallest_column = column;
        }
    if (widest.length() == 0 && tallest.length() == 0) return std::nullopt;
    int cx = 0, cy = 0;
    if (widest.length() > tallest.length()) {
        cx = (widest.first + widest.last) / 2;
        cy = widest_row;
        const CellRun down = scan_ver(cx, cy, std::min(cy + 50, box.row1 - 1), grid);
        if (down.first != 0 && down.last != 0) cy = (down.first + down.last) / 2;
    } else {
        cx = tallest_column;
        cy = (tallest.first + tallest.last) / 2;
        const CellRun across = scan_hor(cy, cx, std::min(cx + 50, box.column1 - 1), grid);
        if (across.first != 0 && across.last != 0) cx = (across.first + across.last) / 2;
    }
    return std::array{cx, cy};
}

}  // namespace lt
