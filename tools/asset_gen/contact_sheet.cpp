#include "tools/asset_gen/contact_sheet.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tools/asset_gen/canvas.h"
#include "tools/asset_gen/skeleton_spec.h"

namespace lt::assets {

namespace {

constexpr int cell_w = 300, cell_h = 250, thumb_w = 284, thumb_h = 208, columns = 8;

struct Cell {
    std::string label;
    std::function<void(cairo_t*, double w, double h)> draw;  // draws into a thumb_w x thumb_h box
};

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
                if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) {
                    cairo_surface_destroy(img);
                    cairo_set_source_rgb(cr, 1, 0, 0);
                    cairo_paint(cr);
                    return;
                }
                const double iw = cairo_image_surface_get_width(img);
                const double ih = cairo_image_surface_get_height(img);
                const double s = std::min({w / iw, h / ih, 1.0});
                cairo_save(cr);
                cairo_translate(cr, (w - iw * s) / 2, (h - ih * s) / 2);
                cairo_scale(cr, s, s);
                cairo_set_source_surface(cr, img, 0, 0);
                cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
                cairo_paint(cr);
                cairo_restore(cr);
                cairo_surface_destroy(img);
            }};
}

}  // namespace

void write_contact_sheet(const std::vector<ManifestEntry>& manifest,
                         const std::filesystem::path& root, const std::filesystem::path& sheet) {
    std::vector<Cell> cells;
    for (const auto& e : manifest)
        if (e.kind == AssetKind::Picture || e.kind == AssetKind::AtlasPage) {
            std::string label = e.path;
            if (e.kind == AssetKind::Picture)
                label += "  " + std::to_string(e.width) + "x" + std::to_string(e.height) +
                         (e.frames > 1 ? " x" + std::to_string(e.frames) : "");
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

    const int rows = static_cast<int>((cells.size() + columns - 1) / columns);
    Canvas out(columns * cell_w, std::max(1, rows) * cell_h);
    cairo_t* cr = out.cr();
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const double x = (i % columns) * cell_w + (cell_w - thumb_w) / 2.0;
        const double y = (i / columns) * cell_h + 6;
        cairo_save(cr);
        cairo_translate(cr, x, y);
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
            const auto cut = a.rfind('/', 48);
            const std::size_t at = (cut == std::string::npos || cut < 10) ? 48 : cut + 1;
            b = a.substr(at);
            a = a.substr(0, at);
        }
        cairo_move_to(cr, x, y + thumb_h + 16);
        cairo_show_text(cr, a.c_str());
        cairo_move_to(cr, x, y + thumb_h + 32);
        cairo_show_text(cr, b.c_str());
    }
    out.write_png(sheet);
}

}  // namespace lt::assets
