// The pop-it game's boards: each letter a thick, soft silicone slab drawn around its domes, from
// the same layout file the game reads (compiled in here as in the game), which the generator also
// ships beside the boards. A board follows its domes exactly, so an edited layout gets its board
// at the next generation.

#include <cmath>
#include <fstream>
#include <stdexcept>

#include "infinite_games/popit/popit_layout_reader.h"
#include "tools/asset_gen/families.h"
#include "tools/asset_gen/picture.h"
#include "tools/asset_gen/popit_art.h"

namespace lt::assets {

namespace {

using namespace palette;

// The board picture, drawn centred where the game puts it.
constexpr int board_w = 600, board_h = 520;
constexpr double board_cx = 512, board_cy = 285;
// Around every dome the slab reaches this far; links between neighbours are as wide.
constexpr double slab_radius = popit_dome_units / 2 + 9;
constexpr double slab_side = 10;  // the slab's thickness, seen below its top face

// Slab colours that both dome colours stand out on, in turn through the alphabet.
struct SlabColor {
    Rgb top, side;
};
constexpr SlabColor slab_colors[] = {
    {rgb(0xffe066), rgb(0xe8a93a)},  // sunny yellow
    {rgb(0x9ff0c4), rgb(0x4fbf8a)},  // mint
    {rgb(0xd9f27a), rgb(0x9cc23f)},  // lime
    {rgb(0xffd0e6), rgb(0xe08ab2)},  // candy pink
};

const PopitLayouts& layouts() {
    static const PopitLayouts table = [] {
        PopitLayoutRead r = read_popit_layouts(popit_layouts_builtin_text());
        if (!r.layouts) throw std::runtime_error("popit_layouts.json is refused: " + r.error);
        return std::move(*r.layouts);
    }();
    return table;
}

// The slab's outline: a disc around each dome and a band along each link.
void slab_path(cairo_t* cr, const PopitLetterLayout& layout, double dx, double dy) {
    cairo_new_path(cr);
    for (const PopitPart& part : layout)
        for (const PopitDome& d : part) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, d.x + dx, d.y + dy, slab_radius, 0, 2 * M_PI);
        }
}

void link_path(cairo_t* cr, const PopitLetterLayout& layout, double dx, double dy) {
    cairo_new_path(cr);
    for (const PopitPart& part : layout)
        for (const PopitDome& d : part)
            for (int n : d.nodes) {
                const PopitDome& o = part[static_cast<std::size_t>(n)];
                cairo_move_to(cr, d.x + dx, d.y + dy);
                cairo_line_to(cr, o.x + dx, o.y + dy);
            }
}

// Fills the whole slab shape (discs and links) with the current source.
void fill_slab(cairo_t* cr, const PopitLetterLayout& layout, double dx, double dy) {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    slab_path(cr, layout, dx, dy);
    cairo_fill_preserve(cr);
    link_path(cr, layout, dx, dy);
    cairo_set_line_width(cr, 2 * slab_radius);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void draw_board(Canvas& c, const PopitLetterLayout& layout, const SlabColor& color) {
    cairo_t* cr = c.cr();
    const double dx = c.width() / 2.0 - board_cx, dy = c.height() / 2.0 - board_cy;
    const double top = dy + 114 - slab_radius, bottom = dy + 437 + slab_radius;
    soft_shadow(
        c, [&](cairo_t* s) { fill_slab(s, layout, dx, dy + slab_side); }, 0, 8, 10, 0.3);
    // The side, then the top face over it; a light rim and a gloss keep it soft.
    set_color(cr, color.side);
    fill_slab(cr, layout, dx, dy + slab_side);
    cairo_push_group(cr);
    vertical_gradient(cr, top, bottom, lighten(color.top, 0.35), color.top);
    fill_slab(cr, layout, dx, dy);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    // A light strip inside the upper edges of the top face.
    cairo_push_group(cr);
    set_color(cr, white, 0.55);
    fill_slab(cr, layout, dx, dy);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    set_color(cr, white);
    fill_slab(cr, layout, dx, dy + 4);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

void add_popit_boards(AssetPlan& plan) {
    for (int i = 0; i < 26; ++i) {
        const std::string letter(1, static_cast<char>('a' + i));
        add_picture(plan, "infinite_games/popit/" + letter + ".png", board_w, board_h,
                    [letter, i](Canvas& c) {
                        const auto it = layouts().find(letter);
                        if (it == layouts().end()) return;  // the game skips such a letter
                        draw_board(c, it->second, slab_colors[i % std::size(slab_colors)]);
                    });
    }
}

// The layout file itself, as the game reads it.
void add_popit_layout_file(AssetPlan& plan) {
    ManifestEntry entry;
    entry.path = popit_layouts_asset;
    entry.kind = AssetKind::Data;
    plan.add({entry.path, {entry}, [path = entry.path](const Output& out) {
                  layouts();  // refuse to ship a file the game would refuse
                  const std::string_view text = popit_layouts_builtin_text();
                  std::ofstream file(out.file(path), std::ios::binary);
                  if (!file.write(text.data(), static_cast<std::streamsize>(text.size())))
                      throw std::runtime_error("cannot write " + path);
              }});
}

}  // namespace

void add_popit_art(AssetPlan& plan) {
    add_popit_layout_file(plan);
    add_popit_boards(plan);
    add_popit_room(plan);
    add_popit_skeletons(plan);
    add_popit_sounds(plan);
}

}  // namespace lt::assets
