#pragma once
// The tables the path and trigger editor reads and writes: the stroke paths and walk triggers of
// the project's stroke table source (the compiled-in table when the project has no readable copy)
// and the editor's own sine table, a small JSON file beside this header
// ({"progress_empty": [0.02, 10]} built in). Saves go to the project folder whole or not at all
// and are read back by the editor in the same run.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "letter_games/tracing/stroke_table_source.h"
#include "platform/runtime/engine.h"

namespace lt {

inline constexpr const char* sinusoid_table_source = "devtools/path_editor/sinusoid_table.json";

struct Sinusoid {
    double frequency = 0.02, amplitude = 10;
};

class PathEditorTables : public EngineService {
public:
    explicit PathEditorTables(Engine& engine);

    std::optional<StrokePoints> path(std::string_view key) const;
    std::optional<WalkList> triggers(std::string_view key) const;

    // Writes the stroke's points and triggers (replacing the key's entries or adding them), and
    // its sine entry when given. False, with an error line, when nothing could be written.
    bool save(std::string_view key, const StrokePoints& points, const WalkList& triggers,
              const std::optional<Sinusoid>& sine);

    std::optional<Sinusoid> sinusoid(std::string_view key) const;

private:
    const StrokeSourceRow* row_of(std::string_view key, int& index) const;
    bool save_sinusoid(std::string_view key, const Sinusoid& sine);

    std::filesystem::path project_;
    StrokeSource source_;
    std::map<std::string, Sinusoid, std::less<>> sines_;
};

// The sine table's lookup: [frequency, amplitude] of a key; a miss logs
// "get_sinusoid_for_element() error returned -1 for <key>" and gives none.
std::optional<Sinusoid> get_sinusoid_for_element(std::string_view key);

}  // namespace lt
