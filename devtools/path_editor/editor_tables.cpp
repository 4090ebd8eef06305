/*
 * Holds the stroke and sine tables in memory, answers lookups from there and writes edits back to
 * the project folder. The constructor starts from built-in data and lets the project's files
 * replace or extend it where they can be read. A save goes to disk first and to memory after the
 * write succeeds, so a failed write leaves the lookups as they were. A stroke key splits into a
 * letter, which picks the row, and an index into that row's lists; a sine key is used whole.
 */
#include "devtools/path_editor/editor_tables.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/files/files.h"
#include "shell/globals.h"
#include "shell/logging.h"

namespace lt {
namespace {

std::optional<std::string> read_file(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

PathEditorTables::PathEditorTables(Engine&) : project_(g().project_directory) {
    source_.rows = compiled_stroke_rows();
    std::string error;
    if (const auto text = read_file(project_ / stroke_table_source)) {
        if (auto read = read_stroke_source(*text, &error))
            source_ = std::move(*read);
        else
            logging(log_error, "path editor: the project's stroke table is refused: " + error);
    }
    // Set before the file is read, so an entry of the same name in the file overrides it.
    sines_["progress_empty"] = {};
    if (const auto text = read_file(project_ / sinusoid_table_source)) {
        // With exceptions turned off, bad syntax gives a discarded value, which is no object
        // either, so the check below covers both cases.
        const nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
        if (!j.is_object()) {
            logging(log_error, "path editor: the sine table is not a JSON object");
            return;
        }
        for (const auto& [key, v] : j.items())
            if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number())
                sines_[key] = {v[0].get<double>(), v[1].get<double>()};
    }
}

// The index is an output, filled in by the key split; callers still have to check it against the
// list they read.
const StrokeSourceRow* PathEditorTables::row_of(std::string_view key, int& index) const {
    std::string letter;
    if (!split_stroke_key(key, letter, index)) return nullptr;
    for (const StrokeSourceRow& r : source_.rows)
        if (r.letter == letter) return &r;
    return nullptr;
}

std::optional<StrokePoints> PathEditorTables::path(std::string_view key) const {
    int i = 0;
    const StrokeSourceRow* r = row_of(key, i);
    if (r == nullptr || i >= static_cast<int>(r->strokes.size())) return std::nullopt;
    return r->strokes[static_cast<std::size_t>(i)];
}

std::optional<WalkList> PathEditorTables::triggers(std::string_view key) const {
    int i = 0;
    const StrokeSourceRow* r = row_of(key, i);
    if (r == nullptr || i >= static_cast<int>(r->walks.size())) return std::nullopt;
    return r->walks[static_cast<std::size_t>(i)];
}

std::optional<Sinusoid> PathEditorTables::sinusoid(std::string_view key) const {
    const auto it = sines_.find(key);
    if (it == sines_.end()) return std::nullopt;
    return it->second;
}

bool PathEditorTables::save(std::string_view key, const StrokePoints& points,
                            const WalkList& triggers, const std::optional<Sinusoid>& sine) {
    std::string letter;
    int index = 0;
    if (!split_stroke_key(key, letter, index)) {
        logging(log_error, "path editor: " + std::string(key) + " names no stroke");
        return false;
    }
    // Run twice, on the project's file and then on source_, so both get the same change. The lists
    // grow to reach the index: saving index 2 in a row with one stroke makes three entries and
    // leaves entry 1 empty.
    const auto edit = [&](StrokeSource& s) {
        StrokeSourceRow& r = stroke_row(s, letter);
        const auto i = static_cast<std::size_t>(index);
        if (r.strokes.size() <= i) r.strokes.resize(i + 1);
        if (r.walks.size() <= i) r.walks.resize(i + 1);
        if (r.parts.size() <= i) r.parts.resize(i + 1);
        r.strokes[i] = points;
        r.walks[i] = triggers;
    };
    std::string error;
    if (!edit_stroke_source(project_, edit, &error)) {
        logging(log_error, "path editor: nothing saved: " + error);
        return false;
    }
    edit(source_);
    logging(log_info, "path editor: saved " + std::string(key));
    return !sine || save_sinusoid(key, *sine);
}

bool PathEditorTables::save_sinusoid(std::string_view key, const Sinusoid& sine) {
    // The new entry goes into a copy, which replaces sines_ once the file is written.
    auto sines = sines_;
    sines[std::string(key)] = sine;
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [k, v] : sines) j[k] = {v.frequency, v.amplitude};
    std::string error;
    if (!Files::write_atomic(project_ / sinusoid_table_source, j.dump(2) + "\n", &error)) {
        logging(log_error, "path editor: the sine table is not saved: " + error);
        return false;
    }
    sines_ = std::move(sines);
    return true;
}

std::optional<Sinusoid> get_sinusoid_for_element(std::string_view key) {
    auto s = engine().service<PathEditorTables>().sinusoid(key);
    if (!s) dlog("get_sinusoid_for_element() error returned -1 for " + std::string(key));
    return s;
}

}  // namespace lt
