/*
 * Draws the generated pictures and posed skeletons into one PNG, so that they can be looked at
 * side by side. Mock screens are lists of Placed items, drawn in order by draw_placed and wrapped
 * into Cells by scene_cell; manifest pictures and skeleton previews become Cells as well. A Cell
 * holds a label and a drawing function, and files are opened only when write_contact_sheet runs
 * that function, so they must be on disk under root by then. The sheet has the screens on top, two
 * to a row, and the thumbnails below in a grid of eight columns.
 */
#include "tools/asset_gen/contact_sheet.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "letter_games/tracing/stroke_samples.h"
#include "tools/asset_gen/canvas.h"
#include "tools/asset_gen/character_rig.h"
#include "tools/asset_gen/skeleton_spec.h"
#include "tools/asset_gen/tracing_art.h"

namespace lt::assets {

namespace {

// The thumbnail leaves 16 across and 42 down in its cell. The height is used up by a margin of 6
// above and two label lines at 16 and 32 below the picture.
constexpr int cell_w = 300, cell_h = 250, thumb_w = 284, thumb_h = 208, columns = 8;

// The function draws with the origin at its box's top left corner. Whole screens are given a
// larger box than thumb_w x thumb_h, so it has to go by the w and h it receives.
struct Cell {
    std::string label;
    std::function<void(cairo_t*, double w, double h)> draw;  // draws into a thumb_w x thumb_h box
};

// A ground of two greys that shows where a picture is transparent. The last squares may stick out,
// as 29 columns cover 290 of a width of 284, and the caller's clip cuts them off.
void checkerboard(cairo_t* cr, double w, double h) {
    for (int y = 0; y * 10 < h; ++y)
        for (int x = 0; x * 10 < w; ++x) {
            cairo_rectangle(cr, x * 10, y * 10, 10, 10);
            const double v = (x + y) % 2 ? 0.82 : 0.93;
            cairo_set_source_rgb(cr, v, v, v);
            cairo_fill(cr);
        }
}

Cell picture_cell(const std::string& label, const std::filesystem::path& file) {
    return {label, [file](cairo_t* cr, double w, double h) {
                cairo_surface_t* img = cairo_image_surface_create_from_png(file.string().c_str());
                // A file that cannot be read gives a red cell instead of stopping the sheet. Cairo
                // returns an error surface here, not null, and the paint fills the whole clip,
                // which the caller has set to the thumbnail.
                if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) {
                    cairo_surface_destroy(img);
                    cairo_set_source_rgb(cr, 1, 0, 0);
                    cairo_paint(cr);
                    return;
                }
                const double iw = cairo_image_surface_get_width(img);
                const double ih = cairo_image_surface_get_height(img);
                // Fits the picture into the box but does not enlarge it. A 512 x 512 picture in
                // 284 x 208 gets 208 / 512, about 0.41, and is centred with 38 free on either
                // side.
                const double s = std::min({w / iw, h / ih, 1.0});
                cairo_save(cr);
                cairo_translate(cr, (w - iw * s) / 2, (h - ih * s) / 2);
                cairo_scale(cr, s, s);
                cairo_set_source_surface(cr, img, 0, 0);
                // The filter belongs to the source pattern, so it has to be set after the source
                // and before the paint.
                cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
                cairo_paint(cr);
                cairo_restore(cr);
                cairo_surface_destroy(img);
            }};
}

// A screen put together from generated pictures at their stage positions, to judge them together.
struct Placed {
    // An item is one of three kinds, told apart in this order: with a skeleton it is a pose, with
    // an empty path a veil, otherwise a picture file under root. The lists below fill the fields
    // by position, so their order must not change.
    std::string path;
    // For a picture this is the centre, not a corner.
    double x, y, scale = 1;
    int tint = -1;  // an engine colour (blue in the high byte) multiplied into the picture
    double alpha = 1;
    // A skeleton posed at (x, y) instead of a picture.
    std::shared_ptr<const SkeletonSpec> skeleton;
    std::string animation, skin;
    double frame = 0;
};
// Black over the whole scene at an opacity, as the games veil the screen.
Placed veil(double alpha) {
    // The empty path makes this a veil; draw_placed reads nothing but alpha from it.
    return {"", 0, 0, 1, 0, alpha};
}

void draw_placed(cairo_t* cr, const std::filesystem::path& root, const Placed& it) {
    // The skeleton has to be tested first: posed items have an empty path too and would otherwise
    // be painted as a black veil.
    if (it.skeleton) {
        cairo_save(cr);
        cairo_translate(cr, it.x, it.y);
        // The negative y scale turns the picture over, because the skeleton's y axis points up and
        // cairo's points down. Tint and alpha are not used for a pose.
        cairo_scale(cr, it.scale, -it.scale);
        render_pose(cr, *it.skeleton, it.animation, it.frame, it.skin);
        cairo_restore(cr);
        return;
    }
    if (it.path.empty()) {
        cairo_set_source_rgba(cr, 0, 0, 0, it.alpha);
        cairo_paint(cr);
        return;
    }
    cairo_surface_t* img = cairo_image_surface_create_from_png((root / it.path).string().c_str());
    const double iw = cairo_image_surface_get_width(img);
    const double ih = cairo_image_surface_get_height(img);
    cairo_save(cr);
    cairo_translate(cr, it.x, it.y);
    cairo_scale(cr, it.scale, it.scale);
    // The picture is put together in a group of its own, so the multiply below touches the picture
    // alone and not the scene already drawn under it.
    cairo_push_group(cr);
    cairo_set_source_surface(cr, img, -iw / 2, -ih / 2);
    cairo_paint(cr);
    if (it.tint >= 0) {
        cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
        // The low byte is red, so 0x0000ff multiplies by pure red.
        cairo_set_source_rgb(cr, (it.tint & 0xff) / 255.0, ((it.tint >> 8) & 0xff) / 255.0,
                             ((it.tint >> 16) & 0xff) / 255.0);
        cairo_paint(cr);
        // Multiplying also filled the picture's transparent parts with the tint. Drawing the same
        // picture with DEST_IN cuts the result back to the picture's own alpha.
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
        cairo_set_source_surface(cr, img, -iw / 2, -ih / 2);
        cairo_paint(cr);
    }
    // Popping the group also brings back the operator that was set before it. The alpha then fades
    // the finished picture as a whole.
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, it.alpha);
    cairo_restore(cr);
    cairo_surface_destroy(img);
}

// Fits a stage of w x h units into the cell, centred, so that items can use stage positions as
// they are. The items are copied into the function, which runs long after this call.
Cell scene_cell(const std::string& label, const std::filesystem::path& root, double w, double h,
                std::vector<Placed> items) {
    return {label, [root, w, h, items](cairo_t* cr, double cw, double ch) {
                const double s = std::min(cw / w, ch / h);
                cairo_save(cr);
                cairo_translate(cr, (cw - w * s) / 2, (ch - h * s) / 2);
                cairo_scale(cr, s, s);
                // Items may reach beyond the stage; the clip keeps them, and a veil's paint,
                // inside the screen.
                cairo_rectangle(cr, 0, 0, w, h);
                cairo_clip(cr);
                for (const auto& it : items) draw_placed(cr, root, it);
                cairo_restore(cr);
            }};
}

// The tracing game of a letter: its background, the letter, the strokes before `stroke` done in
// the letter's colour and the one in play half shown, with the character walking it at `fraction`
// and the items still ahead of it, the basket at the left.
std::vector<Placed> tracing_scene(const std::string& letter, std::size_t stroke, double fraction) {
    // The letter must have strokes on record, since the result is used without a check. Strokes
    // count from 0, and fraction has to stay below 1, because it becomes an index into the
    // samples.
    const LetterStrokes& row = *letter_strokes(letter);
    const char* bg = row.color == letter_yellow   ? "background/bg_1.png"
                     : row.color == letter_purple ? "background/bg_2.png"
                                                  : "background/bg_0.png";
    std::vector<Placed> items = {{bg, 512, 288},
                                 {"games/tracing/letters/" + letter + ".png", 512, 288}};
    // Finished strokes are opaque and the one in play has alpha 0.45. The index ties each stroke
    // to its picture and its place in row.parts.
    for (std::size_t i = 0; i <= stroke && i < row.strokes.size(); ++i)
        items.push_back({"games/tracing/letters_parts/" + letter + "_" + std::to_string(i) + ".png",
                         row.parts[i].x, row.parts[i].y, 1, row.color, i < stroke ? 1 : 0.45});
    // With stroke past the last one, the letter is shown complete, without items or a character.
    if (stroke < row.strokes.size()) {
        const auto samples = stroke_samples(row.strokes[stroke], row.parts[stroke]);
        const std::size_t at = static_cast<std::size_t>(fraction * samples.size());
        // One item at every tenth sample, left out up to 6 samples past the character. With 200
        // samples and a fraction of 0.45 the character stands at 90 and the items start at 100.
        for (std::size_t k = 10; k < samples.size(); k += 10)
            if (k > at + 6)
                items.push_back({"", samples[k].x, samples[k].y, 0.5, -1, 1, tracing_item_spec(),
                                 "idle", "skin_" + letter, 10});
        std::string walk(row.walks[stroke].front().animation);
        // The last entry that has begun by this fraction wins, which needs the walks in rising
        // order of fraction. The first is the fallback.
        for (const auto& w : row.walks[stroke])
            if (w.fraction <= fraction) walk = std::string(w.animation);
        items.push_back(
            {"", samples[at].x, samples[at].y, 0.5, -1, 1, character_spec(), walk, "", 9});
    }
    // The basket must stay last and the background and letter first: the close-up in scenes()
    // removes the last item and skips the first two.
    items.push_back({"", 150, 400, 1, -1, 1, tracing_basket_spec(),
                     "idle_" + std::to_string(stroke), "skin_" + letter});
    return items;
}

std::vector<Cell> scenes(const std::filesystem::path& root) {
    std::vector<Cell> cells;
    // The main menu on the reference stage.
    std::vector<Placed> menu = {{"background/spr_bg_main_menu.png", 512, 287.5},
                                {"UI/buttons/btn_play.png", 512, 260},
                                {"UI/buttons/btn_map.png", 850, 288},
                                {"UI/buttons/btn_rect.png", 68, 67},
                                {"UI/icons/settings.png", 68, 67}};
    const char* rooms[] = {"rm_game_bath",
                           "rm_game_popit",
                           "rm_game_race",
                           "rm_game_platformer",
                           "rm_game_bridge",
                           "rm_game_assemble",
                           "rm_game_coloring_gallery"};
    // Seven equal columns across 1024, each icon in the middle of its own: the first at x 73, the
    // last at 951.
    for (int i = 0; i < 7; ++i)
        menu.push_back({std::string("infinite_games/icons/") + rooms[i] + ".png",
                        1024.0 / 7 * (i + 0.5), 490});
    cells.push_back(scene_cell("scene: main menu 1024x575", root, 1024, 575, menu));
    // The letter map, some letters done.
    std::vector<Placed> map = {{"background/spr_bg_main_menu.png", 512, 287.5},
                               {"UI/buttons/btn_rect.png", 68, 67},
                               {"UI/icons/home.png", 68, 67}};
    // The rows add up to the 26 letters, which letter counts through from 'a' across all of them.
    const int row_len[4] = {6, 7, 7, 6};
    int letter = 0;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < row_len[r]; ++c, ++letter) {
            // Rows of seven use the full width and rows of six the span 80 to 944, which keeps the
            // spacing nearly equal, 146 and 144. Four rows of 113.75 from y 120 end exactly at the
            // stage height of 575.
            const double x0 = row_len[r] == 7 ? 0 : 80, x1 = row_len[r] == 7 ? 1024 : 944;
            const double x = x0 + (x1 - x0) / row_len[r] * (c + 0.5);
            const double y = 120 + 113.75 * (r + 0.5);
            const std::string l(1, static_cast<char>('a' + letter));
            const bool done = std::string("astip").find(l) != std::string::npos;
            map.push_back({done ? "UI/map/letters/cleared/" + l + ".png"
                                : "UI/map/letters/blank/" + l + "_blank.png",
                           x, y});
        }
    cells.push_back(scene_cell("scene: letter map 1024x575", root, 1024, 575, map));
    // The settings window over the menu.
    cells.push_back(scene_cell("scene: settings2 dialog", root, 1024, 575,
                               {{"background/spr_bg_main_menu.png", 512, 287.5},
                                {"UI/dlg/window_0.png", 265, 288},
                                {"UI/dlg/window_1.png", 735, 288},
                                {"UI/buttons/btn_rect.png", 154, 246},
                                {"UI/icons/music.png", 154, 246},
                                {"UI/buttons/btn_rect.png", 262, 279},
                                {"UI/icons/sound.png", 262, 279},
                                {"UI/buttons/btn_rect.png", 369, 246},
                                {"UI/icons/other_games.png", 369, 246},
                                {"UI/buttons/btn_text_1.png", 262, 417},
                                {"UI/icons/language/en.png", 262, 417},
                                {"UI/buttons/btn_rect_orange.png", 1024 - 67, 67},
                                {"UI/icons/cross_big.png", 1024 - 67, 67}}));
    // The "no internet" dialog: the body at 1.2 x 0.9.
    cells.push_back(scene_cell("scene: no_inet dialog (body unscaled)", root, 1024, 575,
                               {{"background/spr_bg_main_menu.png", 512, 287.5},
                                {"UI/dlg/dialog_body_1.png", 512, 287.5},
                                {"UI/dlg/spr_dlg5_6.png", 512, 217},
                                {"UI/buttons/btn_rect_orange.png", 512 + 320 - 22, 77.5 + 60},
                                {"UI/icons/cross_big.png", 512 + 320 - 22, 77.5 + 60}}));
    // The language room.
    std::vector<Placed> langs = {{"background/spr_bg_main_menu.png", 512, 287.5},
                                 {"UI/buttons/btn_rect.png", 68, 67},
                                 {"UI/icons/arrow.png", 68, 67}};
    const char* codes[] = {"en", "ru", "es", "de", "pt", "tr", "fr"};
    for (int i = 0; i < 7; ++i) {
        // Fills column by column, three to a column, with whole-number division: i = 4 gives
        // column 1, row 1, at (512, 325).
        const double x = 184 + 328 * (i / 3), y = 175 + 150 * (i % 3);
        langs.push_back({"UI/buttons/btn_text_1.png", x, y});
        langs.push_back({std::string("UI/icons/language/") + codes[i] + ".png", x, y});
        langs.push_back(
            {i == 0 ? "UI/icons/spr_check.png" : "UI/icons/spr_download.png", x + 80, y});
    }
    cells.push_back(scene_cell("scene: language room", root, 1024, 575, langs));
    // The tracing game: strokes in play, and the close-up over the veil.
    cells.push_back(scene_cell("scene: tracing a, stroke 2 of 3", root, 1024, 575,
                               tracing_scene("a", 1, 0.45)));
    cells.push_back(scene_cell("scene: tracing s", root, 1024, 575, tracing_scene("s", 0, 0.52)));
    cells.push_back(
        scene_cell("scene: tracing b, stroke 3 of 3", root, 1024, 575, tracing_scene("b", 2, 0.7)));
    auto close_up = tracing_scene("k", 3, 0);
    // Takes off the basket, which is added again after the veil so that it is not darkened.
    close_up.pop_back();
    // From 2 on, so the background and the letter keep full strength.
    for (std::size_t i = 2; i < close_up.size(); ++i) close_up[i].alpha = 0.5;
    // Darkens everything before it in the list; the character and basket that follow stay bright.
    close_up.push_back(veil(0.6));
    close_up.push_back({"", 512, 600, 2.4, -1, 1, character_spec(), "idle9", "", 24});
    close_up.push_back({"", 800, 400, 1, -1, 1, tracing_basket_spec(), "idle_3", "skin_k"});
    cells.push_back(scene_cell("scene: tracing k, close-up", root, 1024, 575, close_up));
    cells.push_back(
        scene_cell("scene: tracing m, drop-in", root, 1024, 575,
                   {{"background/bg_0.png", 512, 288},
                    {"games/tracing/letters/m.png", 512, 288},
                    {"", 200, 400, 1, -1, 1, character_spec(), "idle1", "", 0}}));
    return cells;
}

}  // namespace

// Collects the cells first, because their number sets the height of the canvas, and then draws
// them.
void write_contact_sheet(const std::vector<ManifestEntry>& manifest,
                         const std::filesystem::path& root, const std::filesystem::path& sheet) {
    const std::vector<Cell> scene_cells = scenes(root);
    std::vector<Cell> cells;
    for (const auto& e : manifest)
        if (e.kind == AssetKind::Picture || e.kind == AssetKind::AtlasPage) {
            std::string label = e.path;
            if (e.kind == AssetKind::Picture)
                label += "  " + std::to_string(e.width) + "x" + std::to_string(e.height) +
                         (e.frames > 1 ? " x" + std::to_string(e.frames) : "");
            // Entries of other kinds get no cell. The path is joined to root here, while the label
            // keeps the short form.
            cells.push_back(picture_cell(label, root / e.path));
        }
    for (const auto& preview : skeleton_previews()) {
        for (double frame : preview.frames)
            cells.push_back({preview.path + " " + preview.animation + " @" +
                                 std::to_string(static_cast<int>(frame)),
                             [preview, frame](cairo_t* cr, double w, double h) {
                                 draw_skeleton_pose(cr, preview, frame, w, h);
                             }});
    }

    // Whole screens first, two to a row and large; then every picture in a grid.
    constexpr double scene_w = columns * cell_w / 2.0 - 16, scene_h = scene_w * 575 / 1024;
    // Rounded up, so an odd last screen still gets a row. Ten screens make 5 rows of about 705,
    // and the grid then starts at about 3524.
    const int scene_rows = static_cast<int>((scene_cells.size() + 1) / 2);
    const double top = scene_rows * (scene_h + 40);
    const int rows = static_cast<int>((cells.size() + columns - 1) / columns);
    // At least one grid row is kept even when there are no thumbnails.
    Canvas out(columns * cell_w, static_cast<int>(top) + std::max(1, rows) * cell_h);
    cairo_t* cr = out.cr();
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    for (std::size_t i = 0; i < scene_cells.size(); ++i) {
        // Each row has 40 below the screen's height, which holds the label's baseline at 22.
        const double x = (i % 2) * (scene_w + 16) + 8, y = (i / 2) * (scene_h + 40) + 8;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        scene_cells[i].draw(cr, scene_w, scene_h);
        cairo_restore(cr);
        cairo_select_font_face(cr, "Roboto", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, 18);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.2);
        cairo_move_to(cr, x, y + scene_h + 22);
        cairo_show_text(cr, scene_cells[i].label.c_str());
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const double x = (i % columns) * cell_w + (cell_w - thumb_w) / 2.0;
        const double y = top + (i / columns) * cell_h + 6;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // The clip must come before the checkerboard and the picture, as both may paint beyond the
        // thumbnail. The restore below lifts it again, since the label stands outside the box.
        cairo_rectangle(cr, 0, 0, thumb_w, thumb_h);
        cairo_clip(cr);
        checkerboard(cr, thumb_w, thumb_h);
        cells[i].draw(cr, thumb_w, thumb_h);
        cairo_restore(cr);
        // The name, in two lines when long.
        cairo_select_font_face(cr, "Roboto", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, 13);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.2);
        std::string a = cells[i].label, b;
        if (a.size() > 48) {
            // The line breaks after the last slash found up to position 48. With no slash, or one
            // before position 10, which would leave a very short first line, it breaks hard at 48.
            // A slash at 30 puts 31 characters on the first line.
            const auto cut = a.rfind('/', 48);
            const std::size_t at = (cut == std::string::npos || cut < 10) ? 48 : cut + 1;
            b = a.substr(at);
            a = a.substr(0, at);
        }
        cairo_move_to(cr, x, y + thumb_h + 16);
        cairo_show_text(cr, a.c_str());
        // For a short label b is empty and this draws nothing.
        cairo_move_to(cr, x, y + thumb_h + 32);
        cairo_show_text(cr, b.c_str());
    }
    out.write_png(sheet);
}

}  // namespace lt::assets
