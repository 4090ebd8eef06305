/*
 * Reads and writes what is kept per picture: its colours, its region pixel counts and its preview
 * image. File names are built from the picture's name in one place, so saving and loading agree. A
 * file that cannot be used is logged and answered with a fallback, such as white regions, no
 * counts or no sprite, so callers can carry on. Two further files, a record of first openings and
 * the patch around the last tap, are written on desktop devices alone.
 */
#include "infinite_games/coloring/coloring_saves.h"

#include <fstream>

#include "platform/gfx/byte_buffer.h"
#include "platform/gfx/png.h"
#include "platform/runtime/engine.h"
#include "shell/globals.h"
#include "shell/logging.h"
#include "shell/settings/saved_map.h"

namespace lt {

namespace {

constexpr const char* saves_dir = "saves/";
// One 32-bit number per region: 128 x 4 = 512 bytes.
constexpr std::size_t pixel_count_bytes = region_count * 4;

bool developer_build() {
    return engine().device().is_desktop();
}

}  // namespace

std::string colour_map_file(std::string_view picture) {
    return saves_dir + std::string(picture) + ".map";
}

std::string pixel_count_file(std::string_view picture) {
    // The ending follows the name directly, without a dot: picture "7" is stored as
    // "saves/7pix_cnt".
    return saves_dir + std::string(picture) + "pix_cnt";
}

std::string preview_file(std::string_view picture) {
    return saves_dir + std::string("save_spr_preview_") + std::string(picture) + ".png";
}

ColourMapLoad load_colour_map(std::string_view picture) {
    ColourMapLoad out;
    // White is set first, so regions missing from the file, or a file that gives no entries,
    // simply stay uncoloured.
    out.colors.fill(c_white);
    const std::string file = colour_map_file(picture);
    const MapLoad loaded = engine().files().load_map(file);
    out.status = loaded.status;
    if (loaded.status == LoadStatus::Damaged) {
        logging(log_error, "colour map " + file + " is damaged (" + loaded.error +
                               "): the picture starts uncoloured");
        // The status goes back with the white colours, so the caller can tell a damaged file from
        // an untouched picture.
        return out;
    }
    bool bad = false;
    for (int n = 0; n < region_count; ++n) {
        const auto it = loaded.map.find(std::to_string(n));
        if (it == loaded.map.end()) continue;
        // The type is tested first because get() throws on text or an object. The 64-bit read
        // keeps a huge number from wrapping into the valid range before it is compared.
        if (!it->is_number_integer() || it->get<std::int64_t>() < 0 ||
            it->get<std::int64_t>() > c_white) {
            bad = true;
            continue;
        }
        out.colors[static_cast<std::size_t>(n)] = it->get<int>();
    }
    if (bad) logging(log_error, "colour map " + file + " holds colours that are none: left white");
    return out;
}

bool save_colour_map(std::string_view picture, const RegionColors& colors) {
    nlohmann::json map = nlohmann::json::object();
    bool coloured = false;
    for (int c : colors) coloured = coloured || c != c_white;
    // An all-white picture is saved as an empty object, which load_colour_map() reads back as all
    // white; otherwise all 128 regions are written.
    if (coloured)
        for (int n = 0; n < region_count; ++n)
            map[std::to_string(n)] = colors[static_cast<std::size_t>(n)];
    return engine().files().save_map(colour_map_file(picture), map);
}

std::optional<PixelCounts> load_pixel_counts(std::string_view picture) {
    const std::string file = pixel_count_file(picture);
    Files& files = engine().files();
    if (!files.exists(file)) return std::nullopt;
    std::string error;
    const auto buffer = ByteBuffer::load(files.path_of(file), &error, pixel_count_bytes);
    // A file of the wrong length is refused as a whole, so the caller gets all 128 counts or none.
    if (buffer && buffer->size() != pixel_count_bytes) error = "not 128 counts";
    if (!buffer || !error.empty()) {
        logging(log_error, file + " --- buffer error: " + error);
        return std::nullopt;
    }
    PixelCounts counts;
    // Region n sits at byte n x 4, region 3 at byte 12; save_pixel_counts() must keep the same
    // layout.
    for (std::size_t n = 0; n < counts.size(); ++n) counts[n] = buffer->read_u32(n * 4);
    logging(log_debug, "Load PIX CNT buff");
    return counts;
}

bool save_pixel_counts(std::string_view picture, const PixelCounts& counts) {
    ByteBuffer buffer(pixel_count_bytes);
    for (std::size_t n = 0; n < counts.size(); ++n) buffer.write_u32(n * 4, counts[n]);
    std::string error;
    const std::string file = pixel_count_file(picture);
    if (!buffer.save(engine().files().path_of(file), &error)) {
        logging(log_error, "cannot save " + file + ": " + error);
        return false;
    }
    logging(log_debug, "Save PIX CNT buff");
    return true;
}

bool preview_exists(std::string_view picture) {
    return engine().files().exists(preview_file(picture));
}

SpriteId load_saved_preview(std::string_view picture) {
    SpriteStore& store = engine().gfx().sprites();
    LoadError error;
    const SpriteId s =
        store.load_png(engine().files().path_of(preview_file(picture)).string(), 1, &error);
    if (!s) {
        logging(log_error, "the preview of " + std::string(picture) + " cannot be read (" +
                               error.message + "): the gallery shows the stock one");
        return no_sprite;
    }
    const Sprite* sp = store.get(s);
    // The origin goes to the middle, so the sprite is placed by its centre.
    store.set_origin(s, sp->width / 2.0, sp->height / 2.0);
    // The sprite is entered in the shared list of loaded resources as well as returned, so the
    // caller is not its sole holder.
    g().load_res.push_back(s);
    return s;
}

bool save_preview(std::string_view picture, const std::vector<std::uint8_t>& rgba) {
    const std::string file = preview_file(picture);
    // The size is tested before the write because write_png() gets a bare pointer and cannot tell
    // when the buffer is too short.
    if (rgba.size() != static_cast<std::size_t>(preview_width) * preview_height * 4 ||
        !write_png(engine().files().path_of(file), preview_width, preview_height, rgba.data())) {
        logging(log_error, "cannot save the preview " + file);
        return false;
    }
    return true;
}

void delete_preview(std::string_view picture) {
    Files& files = engine().files();
    // Having no preview is a normal case and passes without a log line.
    if (files.exists(preview_file(picture))) files.remove(preview_file(picture));
}

void note_first_open(std::string_view picture, int coloured) {
    if (!developer_build()) return;
    SavedMap progress_map("saves/progress.data");
    progress_map.load();
    // The first entry for a picture stands; later openings do not change it.
    if (progress_map.has(picture)) return;
    progress_map.set(picture, coloured);
    progress_map.save();
}

void save_debug_near(const std::vector<std::uint8_t>& rgba, int side) {
    // The length test comes first because encode_png() is handed a bare pointer and reads side x
    // side pixels from it.
    if (!developer_build() || rgba.size() != static_cast<std::size_t>(side) * side * 4) return;
    // Rewritten at every tap and never read: a plain write, not flushed to the disk as saves are.
    const std::vector<std::uint8_t> png = encode_png(side, side, rgba.data());
    std::ofstream(engine().files().path_of("debug_near.png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

}  // namespace lt
