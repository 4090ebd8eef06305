#pragma once
// The tracing game's lookups into the stroke tables by key. A stroke key is the letter, "_" and the
// stroke index ("a_0", "a_1"); a letter key is the letter alone. Keys match exactly. A miss is an
// empty result (the tables' "no such entry") and one debug line.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "letter_games/tracing/stroke_tables.h"

namespace lt {

// "<letter>_<index>".
std::string stroke_key(std::string_view letter, int index);

// The control points of a stroke, in part space.
std::optional<StrokePoints> get_path_for_element(std::string_view key);
// The walk animations of a stroke, fractions ascending from 0.
std::optional<WalkList> get_trigger_for_element(std::string_view key);
// The walk at fraction `p` of a stroke: the last trigger in list order whose fraction is at most
// `p`; empty while none applies. The character and the path editor's preview both walk by it.
std::string_view walk_at(const WalkList& triggers, double p);
// One placement per stroke of the letter, in index order.
std::optional<std::vector<PartPlacement>> get_symbol_parts_pos(std::string_view letter);
// The letter's colour; green (32768) for anything that is not a letter.
int get_symbol_color(std::string_view letter);
inline constexpr int symbol_color_default = letter_green;
// The letter's first picture word (its item), from the run's word tables; a non-letter logs the
// error and gets the words of "a".
std::string get_item_for_symbol(std::string_view letter);

}  // namespace lt
