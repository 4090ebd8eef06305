#pragma once
// The stroke tables as the project keeps them: the rows of stroke_tables.cpp, read from and
// written back into that source file by the desktop build's editors (the path and trigger editor,
// the tracing room's part placement). Only the lines between the table's opening and closing
// lines are rewritten, one row per letter in the file's own layout, so an edit is a small change
// that the next build (game and generated part pictures alike) picks up. A write is whole or not
// at all: the new text must read back to the same rows before it replaces the file.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "letter_games/tracing/stroke_tables.h"

namespace lt {

// The source file under the project folder.
inline constexpr const char* stroke_table_source = "letter_games/tracing/stroke_tables.cpp";

// One letter's row. `color` is the colour's name in the file ("red", "yellow", ...); walk
// animations point at the walk_* constants.
struct StrokeSourceRow {
    std::string letter;
    std::string color = "red";
    std::vector<PartPlacement> parts;
    std::vector<StrokePoints> strokes;
    std::vector<WalkList> walks;
};

struct StrokeSource {
    std::string before, after;  // the file's text around the rows
    std::vector<StrokeSourceRow> rows;
};

// Reads the file's text; none (with the reason) when the table cannot be found or a row is not
// of the table's form.
std::optional<StrokeSource> read_stroke_source(std::string_view text, std::string* error);
std::string stroke_source_text(const StrokeSource& source);

// The rows of the compiled-in table in the same form.
std::vector<StrokeSourceRow> compiled_stroke_rows();

// The row of a letter, made (empty, red) at its place in the alphabet when missing.
StrokeSourceRow& stroke_row(StrokeSource& source, std::string_view letter);

// Reads the project's file, lets `edit` change the rows and writes the file back whole. False,
// with the reason in `error` and the file untouched, when it cannot.
bool edit_stroke_source(const std::filesystem::path& project_dir,
                        const std::function<void(StrokeSource&)>& edit, std::string* error);

// A stroke key "<letter>_<index>" split; false for anything else.
bool split_stroke_key(std::string_view key, std::string& letter, int& index);

}  // namespace lt
