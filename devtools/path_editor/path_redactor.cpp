/*
 * Turns mouse and key input into edits of one stroke's control points and walk triggers. The
 * points are kept in the same coordinates as the mouse, while the samples derived from them are
 * stored minus the part_space offset, which is added back for hit tests, drawing and the preview.
 * Changing the points means recomputing the samples; triggers name their place as a fraction of
 * the sample list, so they need no update. load_part fills the state from PathEditorTables and
 * save hands it back, so edits not saved are dropped when another part is shown.
 */
#include "devtools/path_editor/path_redactor.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "devtools/desktop/dev_mouse.h"
#include "devtools/path_editor/editor_tables.h"
#include "devtools/path_editor/path_entity.h"
#include "letter_games/tracing/stroke_samples.h"
#include "letter_games/tracing/tracing_assets.h"
#include "platform/device/desktop_dialogs.h"
#include "platform/input/input.h"
#include "platform/runtime/engine.h"
#include "platform/skeleton/skeleton.h"
#include "shell/logging.h"
#include "shell/rooms/sprite_cache.h"

namespace lt {
namespace {

constexpr const char* parts_folder = "games/tracing/letters_parts/";
constexpr double sample_half = 5;
constexpr double preview_speed = 20, preview_factor = 20;

void message(const std::string& text) {
    engine().service<DesktopDialogs>().show_message(text);
}

// The half size reaches from the centre to each side, and the edges count as inside.
bool in_square(double px, double py, double cx, double cy, double half) {
    return std::abs(px - cx) <= half && std::abs(py - cy) <= half;
}

}  // namespace

void path_redactor::on_create() {
    mt_global = true;
    dlog("START FIND SPRITES FOR PATH REDACTOR");
    std::vector<std::string> files;
    // With an error code the listing does not throw when the folder cannot be opened; the name
    // list then stays empty and no part is shown.
    std::error_code ec;
    for (const auto& f : std::filesystem::directory_iterator(engine().asset(parts_folder), ec))
        if (f.path().extension() == ".png") files.push_back(f.path().filename().string());
    // The listing's order, made the same on every machine.
    std::sort(files.begin(), files.end());
    // The name ends at the first dot, so "a_0.png" becomes "a_0", which is also the key into the
    // tables.
    for (const std::string& f : files) sprite_names.push_back(f.substr(0, f.find('.')));
    dlog("Founded " + std::to_string(sprite_names.size()) + " sprites");
    character_anim = load_tracing_character();
    if (!sprite_names.empty()) show_part(0);
}

std::string path_redactor::part_name() const {
    if (sprite_names.empty()) return "";
    return sprite_names[static_cast<std::size_t>(current_sprite)];
}

void path_redactor::show_part(int index) {
    // Must be set before part_name() is called, since that reads it.
    current_sprite = index;
    const std::string name = part_name();
    shown_ = loadSprite(parts_folder + name + ".png", name);
    load_part();
}

void path_redactor::load_part() {
    // Cleared first because a part without table entries has to start empty. Frequency and
    // amplitude are not reset, so a part without a sine entry keeps the values in use.
    points.clear();
    samples.clear();
    triggers.clear();
    current_point = -1;
    const PathEditorTables& tables = engine().service<PathEditorTables>();
    const std::string key = part_name();
    if (auto p = tables.path(key)) points = *p;
    if (auto t = tables.triggers(key)) triggers = *t;
    if (auto s = tables.sinusoid(key)) {
        frequency = s->frequency;
        amplitude = s->amplitude;
    }
    resample();
}

void path_redactor::resample() {
    samples.clear();
    for (const StrokePoint& p : stroke_samples(points, {}))
        samples.push_back({p.x - part_space_x, p.y - part_space_y});
}

// Event 0 recomputes the samples from the points in hand; event 1 reloads the part from the tables
// and drops the points in hand.
void path_redactor::on_user_event(int n) {
    if (n == 0) resample();
    if (n == 1) load_part();
}

// The first sample gives 0 and the last gives 1: with 11 samples, sample 3 gives 3 / 10 = 0.3.
// Fewer than two samples give 0, which avoids dividing by zero.
double path_redactor::fraction_of(int i) const {
    return samples.size() > 1 ? static_cast<double>(i) / static_cast<double>(samples.size() - 1)
                              : 0;
}

// Neighbouring squares can share an edge or overlap, so a caller finds further hits by calling
// again with the last result plus one.
int path_redactor::sample_at(double x, double y, int from) const {
    for (int i = from; i < static_cast<int>(samples.size()); ++i) {
        const StrokePoint& s = samples[static_cast<std::size_t>(i)];
        if (in_square(x, y, part_space_x + s.x, part_space_y + s.y, sample_half)) return i;
    }
    return -1;
}

void path_redactor::on_step() {
    // The index may be -1 when nothing is selected, so it is checked before it is used on the
    // points.
    if (current_point < 0 || current_point >= static_cast<int>(points.size())) return;
    if (md && !trigger_mode) {
        // Dragging moves the point; the switches keep their fractions.
        const auto [mx, my] = mouse_room();
        points[static_cast<std::size_t>(current_point)] = {mx, my};
    }
    resample();
}

void path_redactor::on_key_press(int key) {
    const int n = static_cast<int>(sprite_names.size());
    const bool shift = shift_held();
    const bool has_point = current_point >= 0 && current_point < static_cast<int>(points.size());
    StrokePoint* selected = has_point ? &points[static_cast<std::size_t>(current_point)] : nullptr;
    if ((key == keys::left || key == keys::right) && shift) {
        // Adding n before the second remainder keeps the index from going negative: with 5 parts,
        // left from part 0 gives (-1 + 5) % 5 = 4.
        if (n > 0) show_part(((current_sprite + (key == keys::right ? 1 : -1)) % n + n) % n);
    } else if (key == keys::left || key == keys::right || key == keys::up || key == keys::down) {
        if (!has_point) return;
        if (key == keys::left) selected->x -= 1;
        if (key == keys::right) selected->x += 1;
        if (key == keys::up) selected->y -= 1;
        if (key == keys::down) selected->y += 1;
        resample();
    } else if (key == keys::character('a')) {
        const auto [mx, my] = mouse_room();
        points.push_back({mx, my});
        resample();
    } else if (key == keys::character('d')) {
        if (has_point) points.erase(points.begin() + current_point);
        // Erasing shifts the later points down by one, so the old index would now select a
        // different point.
        current_point = -1;
        resample();
    } else if (key == keys::character('t')) {
        // Dropping the selection also stops on_step from resampling until a point is picked again.
        current_point = -1;
        trigger_mode = !trigger_mode;
    } else if (key == keys::character('l')) {
        line_mode = !line_mode;
    } else if (key == keys::character('s')) {
        preview_walk();
    } else if (key == keys::character('f')) {
        save();
    }
}

void path_redactor::on_global_press() {
    // The flag stays set until the global release, and on_step uses it to drag the selected point.
    md = true;
    const auto [mx, my] = mouse_room();
    if (trigger_mode)
        press_trigger_mode(mx, my);
    else
        press_point_mode(mx, my);
}

void path_redactor::on_global_release() {
    md = false;
}

// The first point whose square holds the press wins. A miss keeps the earlier selection, which
// on_step moves to the mouse while the button is held.
void path_redactor::press_point_mode(double mx, double my) {
    for (std::size_t i = 0; i < points.size(); ++i)
        if (in_square(mx, my, points[i].x, points[i].y, point_radius)) {
            current_point = static_cast<int>(i);
            return;
        }
}

// A press is tested against the menu first and then against the samples, so an action must have
// been picked before a trigger can be placed. Block edges are inclusive and a later match wins: y
// = 150 lies in blocks 1 (100 to 150) and 2 (150 to 200), and picks 2.
void path_redactor::press_trigger_mode(double mx, double my) {
    for (int i = 0; i < static_cast<int>(character_trigger_actions.size()); ++i) {
        const double top = trigger_menu_top + trigger_menu_row * i;
        if (mx >= 0 && mx <= trigger_menu_width && my >= top && my <= top + trigger_menu_row)
            current_action = i;
    }
    for (int i = sample_at(mx, my); i >= 0; i = sample_at(mx, my, i + 1)) {
        if (current_action < 0) {
            message("Не выбран action анимации");
            return;
        }
        // Exact comparison works for triggers placed here, because the same index and sample count
        // always divide to the same double.
        const double f = fraction_of(i);
        if (std::any_of(triggers.begin(), triggers.end(),
                        [&](const WalkTrigger& t) { return t.fraction == f; })) {
            message("Сначала нужно удалить существующий триггер");
            return;
        }
        const std::string_view action =
            character_trigger_actions[static_cast<std::size_t>(current_action)];
        triggers.push_back({f, action});
        dlog(std::string(action));
    }
}

// Clears the triggers of all samples under the mouse, whether or not trigger mode is on.
void path_redactor::on_right_button() {
    const auto [mx, my] = mouse_room();
    for (int i = sample_at(mx, my); i >= 0; i = sample_at(mx, my, i + 1)) {
        const double f = fraction_of(i);
        triggers.erase(std::remove_if(triggers.begin(), triggers.end(),
                                      [&](const WalkTrigger& t) { return t.fraction == f; }),
                       triggers.end());
    }
}

// With shift the wheel changes the frequency in steps of 0.01, not below 0.01; without it the
// amplitude in steps of 1, not below 0.
void path_redactor::on_mouse_wheel(int direction) {
    if (shift_held())
        frequency = std::max(0.01, frequency + 0.01 * direction);
    else
        amplitude = std::max(0.0, amplitude + direction);
}

void path_redactor::preview_walk() {
    if (samples.empty()) {
        message("Нет пути");
        return;
    }
    if (triggers.empty()) {
        message("Не выставлены триггеры анимации");
        return;
    }
    const StrokePoint& first = samples.front();
    auto* walker =
        world().create<path_entity>(part_space_x + first.x, part_space_y + first.y, -100);
    walker->set_sprite(character_anim);
    walker->triggers = triggers;
    // The starting walk is set here, so the walker has an animation before its first step picks
    // one by position.
    if (SkeletonInstance* s = walker->skeleton())
        s->set_animation(triggers.front().animation, true);
    PathRef path = make_path();
    for (const StrokePoint& s : samples)
        path->add_point(part_space_x + s.x, part_space_y + s.y, preview_factor);
    walker->path_start(path, preview_speed);
}

void path_redactor::save() {
    const std::string key = part_name();
    if (key.empty()) return;
    std::optional<Sinusoid> sine;
    // Without line mode no sine is passed, and the part's existing sine entry is left alone.
    if (line_mode) sine = Sinusoid{frequency, amplitude};
    engine().service<PathEditorTables>().save(key, points, triggers, sine);
}

}  // namespace lt
