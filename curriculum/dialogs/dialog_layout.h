#pragma once
// Where the dialog widgets stand: three tables (buttons, texts, pictures) of stage positions keyed
// by layout id. The stage is centred in the visible area, so the positions are not shifted by it.
// The desktop layout mode rewrites the tables' source (dialog_layout.cpp) through
// write_layout_entry.

#include <filesystem>
#include <span>
#include <string_view>

namespace lt {

struct LayoutPos {
    double x = 0, y = 0;
    bool operator==(const LayoutPos&) const = default;
};

struct DialogLayoutEntry {
    std::string_view id;
    double x, y;
};

enum class LayoutTable { buttons, texts, pictures };

// An id that its table lacks gives the stage centre [512, 288] and a debug line
// ("get_btn_pos return default!" and its kin).
LayoutPos get_btn_pos(std::string_view id);
LayoutPos get_text_pos(std::string_view id);
LayoutPos get_pic_pos(std::string_view id);

// The entries of a table, in source order.
std::span<const DialogLayoutEntry> layout_entries(LayoutTable table);

// The tables' source file, relative to the project directory.
inline constexpr const char* layout_source = "curriculum/dialogs/dialog_layout.cpp";

// Rewrites the entry line of `id` in `table` of the source under `project_dir` with the new
// position (rounded to whole units), or inserts one before the table's end line when it has
// none. False (and an error line) when the file or the table cannot be found or written.
bool write_layout_entry(const std::filesystem::path& project_dir, LayoutTable table,
                        std::string_view id, double x, double y);

}  // namespace lt
