// fuzz-seeds OUT_DIR ASSETS_DIR SOURCE_DIR: writes the seed corpus of every fuzz program into
// OUT_DIR/<program>/, from our own encoders (maps, INI, PNG, OGG tones, pop-it layouts), libpng
// (PNG files of every kind, as people's tools write them), the skeleton test fixtures and the
// pop-it layout file of SOURCE_DIR and a few small skeletons of the generated ASSETS_DIR.

#include <algorithm>
#include <cstdio>
#include <functional>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "curriculum/strings/string_table.h"
#include "infinite_games/coloring/coloring_progress.h"
#include "infinite_games/popit/popit_layout_writer.h"
#include "letter_games/tracing/stroke_table_source.h"
#include "platform/files/files.h"
#include "platform/gfx/png.h"
#include "services/analytics/discovered_rooms.h"
#include "services/analytics/metrics.h"
#include "shell/settings/settings.h"
#include "tests/fuzz/seed_pngs.h"
#include "tools/ogg_tone/ogg_tone.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Set by main before the first seeder runs, since seed() builds its paths from it.
fs::path out_dir;

// A name used twice for one program overwrites the earlier seed, so names have to differ within a
// program. Binary mode keeps the NUL and CR bytes that many seeds rely on.
void seed(const std::string& program, const std::string& name, const std::string& bytes) {
    const fs::path dir = out_dir / program;
    fs::create_directories(dir);
    std::ofstream(dir / name, std::ios::binary) << bytes;
}

// A file that cannot be opened gives an empty string, because the iterator of a failed stream
// equals the end at once. The caller gets no error.
std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Builds the form that split_parts cuts: n parts have n - 1 NUL bytes between them. The separator
// is a counted std::string because a "\0" literal would be added as an empty C string.
std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? std::string(1, '\0') : "") + parts[i];
    return out;
}

// Each seed starts with a form byte: 'B' goes before bare JSON bodies, 'R' before whole files with
// their header. The parts stand for different maps, so their order matters and has to be the same
// in both forms.
void map_seeds() {
    const std::vector<std::string> letters{"a", "s", "t", "i", "p", "n", "c", "k", "e",
                                           "h", "r", "m", "d", "g", "o", "l", "f", "w",
                                           "q", "u", "b", "j", "z", "v", "y", "x"};
    json priority = {{"apple", 2}, {"ant", 0}, {"a", 1}, {"s", 0}};
    json progress = lt::progress_defaults(letters);
    progress["a"] = 1;
    progress["last_letter"] = "s";
    // The order here is the order of the parts in the seed. The last map holds its record as JSON
    // text inside a string, not as a nested object.
    const std::vector<json> good{lt::setting_defaults(), progress, lt::upd_defaults(), priority,
                                 lt::metrica_defaults(),
                                 {{"me", lt::discovered_record().dump()}}};
    std::vector<std::string> bodies, files;
    for (const json& m : good) {
        bodies.push_back(m.dump());
        files.push_back(lt::encode_map_file(m));
    }
    seed("saved_maps_fuzz", "defaults_bodies", "B" + joined(bodies));
    seed("saved_maps_fuzz", "defaults_files", "R" + joined(files));
    // The same six maps in the same order as above, now with wrong types: text for numbers, arrays
    // for single values, a negative count and one of 1e300. The last keeps valid JSON text in its
    // string, but with numbers as rooms.
    const std::vector<json> odd{
        {{"music", "yes"}, {"sound", {1}}, {"lang", 5}, {"run", "12 apples"}, {"rate", nullptr}},
        {{"a", "1"}, {"s", {{"x", 1}}}, {"last_letter", 7}},
        {{"flexible_start", "x"}, {"last_showFlex", {1, 2}}},
        {{"a", -5}, {"apple", 1e300}, {"s", "many"}},
        {{"install", 3}, {"version", {}}},
        {{"me", "{\"rooms\": [1, 2]}"}}};
    bodies.clear();
    for (const json& m : odd) bodies.push_back(m.dump());
    seed("saved_maps_fuzz", "odd_types", "B" + joined(bodies));
    // Half a file: the header still names the full length while the body stops short.
    std::string cut = files[0].substr(0, files[0].size() / 2);
    std::string flipped = files[1];
    // Changes one bit near the end of the body and leaves the header alone, so the stored checksum
    // no longer matches.
    flipped[flipped.size() - 3] ^= 0x20;
    // The third part is empty, and the fourth has "zz" where the checksum belongs and no length at
    // all.
    seed("saved_maps_fuzz", "damaged_files", "R" + joined({cut, flipped, "", "LTMAP 1 zz\n{}"}));
    // Three of these are valid JSON but not objects, and the lone brace does not parse.
    seed("saved_maps_fuzz", "not_maps", "B" + joined({"[1, 2]", "\"text\"", "{", "null"}));
}

void ini_seeds() {
    lt::IniFile ini;
    ini.set("consent", "init", "1");
    seed("consent_ini_fuzz", "saved", ini.to_text());
    // Holds spaces around a key, a line without '=', a value with '=' inside it and an unclosed
    // section at the very end without a line break.
    seed("consent_ini_fuzz", "messy",
         "; note\n[consent]\n init = \"0\" \nbroken line\n[other]\nkey=value=more\n#x\n[");
    // Windows line ends, a quoted empty value, a section name with inner spaces and a value of
    // three quote marks.
    seed("consent_ini_fuzz", "crlf", "[consent]\r\ninit=\"\"\r\n[ consent ]\r\ninit=\"\"\"\r\n");
}

// Makes a PNG from a function that gives each pixel as one number, with red in the lowest byte and
// alpha in the highest. 0xFF3366CC is written as CC, 66, 33, FF: red 0xCC, green 0x66, blue 0x33,
// opaque.
std::string png(int w, int h, const std::function<std::uint32_t(int, int)>& pixel) {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = pixel(x, y);
            for (int c = 0; c < 4; ++c) rgba.push_back(static_cast<std::uint8_t>(p >> (8 * c)));
        }
    const auto bytes = lt::encode_png(w, h, rgba.data());
    return std::string(bytes.begin(), bytes.end());
}

void png_seeds() {
    seed("png_sprite_fuzz", "one_pixel", "\x01" + png(1, 1, [](int, int) { return 0xFF3366CCu; }));
    seed("png_sprite_fuzz", "three_frames", "\x03" + png(12, 4, [](int x, int y) {
             // An opaque diagonal repeats every four columns over nearly clear pixels. The red
             // value is at most 11 * 20 = 220, so it never spills into the green byte.
             return (x % 4 == y ? 0xFF000000u : 0x10000000u) | static_cast<std::uint32_t>(x * 20);
         }));
    seed("png_sprite_fuzz", "soft_edges", "\x00" + png(16, 16, [](int x, int y) {
             // White with alpha growing from 0 in the first corner to (15 + 15) * 8 = 240 in the
             // opposite one, which still fits the top byte.
             return static_cast<std::uint32_t>((x + y) * 8) << 24 | 0x00FFFFFFu;
         }));
    // The first byte is the frame count: one, or a few frames side by side.
    char frames = 0;
    // The prefix byte runs 0, 1, 2, 0 and so on. The fuzz program adds one to it, so the pictures
    // are read as one, two or three frames.
    for (const auto& [name, bytes] : lt::fuzz::seed_pngs())
        seed("png_sprite_fuzz", "libpng_" + name, std::string(1, frames++ % 3) + bytes);
}

void ogg_seeds() {
    // Settings left out of the braces take the encoder's defaults. The tones last a fraction of a
    // second, which keeps the seeds small.
    seed("ogg_fuzz", "mono", lt::encode_tone_ogg({.seconds = 0.05, .rate = 22050}));
    seed("ogg_fuzz", "stereo",
         lt::encode_tone_ogg({.seconds = 0.02, .rate = 44100, .channels = 2, .frequency = 880}));
    seed("ogg_fuzz", "silent", lt::encode_tone_ogg({.seconds = 0.01, .rate = 8000, .amplitude = 0}));
    // As sound themes come: tagged, at the rates people record at.
    const std::vector<std::string> tags{"TITLE=Bell", "ARTIST=Letter Trail", "ALBUM=Sounds",
                                        "GENRE=Effects", "DATE=2024", "TRACKNUMBER=3"};
    seed("ogg_fuzz", "tagged_mono_44k",
         lt::encode_tone_ogg({.seconds = 0.3, .rate = 44100, .comments = tags}));
    seed("ogg_fuzz", "tagged_stereo_44k",
         lt::encode_tone_ogg(
             {.seconds = 0.2, .rate = 44100, .channels = 2, .frequency = 660, .comments = tags}));
    seed("ogg_fuzz", "rate_8k", lt::encode_tone_ogg({.seconds = 0.3, .rate = 8000}));
    seed("ogg_fuzz", "rate_48k_stereo",
         lt::encode_tone_ogg({.seconds = 0.2, .rate = 48000, .channels = 2, .frequency = 300}));
    // Long and odd comment headers: one long value among many entries, and entries that are
    // not KEY=value at all.
    std::vector<std::string> many{"DESCRIPTION=" + std::string(12000, 'a')};
    // The values are i % 40 characters long, so entries 0, 40, 80 and so on have an empty value
    // and the longest have 39.
    for (int i = 0; i < 300; ++i)
        many.push_back("COMMENT" + std::to_string(i) + "=" + std::string(i % 40, 'z'));
    seed("ogg_fuzz", "comments_long",
         lt::encode_tone_ogg({.seconds = 0.05, .rate = 22050, .comments = many}));
    // An empty entry, an empty key, no '=', a key given twice, UTF-8 in a key as well as a value,
    // control bytes, and a key of 600 characters.
    const std::vector<std::string> odd{"", "=no key", "no equals sign", "title=lower case",
                                       "TITLE=first", "TITLE=again",
                                       "T\xC3\x8DTULO=\xE2\x98\x80 \xE6\x96\x87\xE5\xAD\x97",
                                       "KEY=\x01\t\n\x7F", std::string(600, 'K') + "=v"};
    seed("ogg_fuzz", "comments_odd",
         lt::encode_tone_ogg({.seconds = 0.05, .rate = 22050, .comments = odd}));
    // Chained files: streams one after another, each with a serial of its own, in the same
    // layout and in changing ones.
    seed("ogg_fuzz", "chained_same",
         lt::encode_tone_ogg({.seconds = 0.1, .rate = 22050, .serial = 11}) +
             lt::encode_tone_ogg({.seconds = 0.1, .rate = 22050, .frequency = 550, .serial = 12}));
    seed("ogg_fuzz", "chained_changing",
         lt::encode_tone_ogg({.seconds = 0.1, .rate = 44100, .comments = tags, .serial = 21}) +
             lt::encode_tone_ogg({.seconds = 0.1, .rate = 48000, .channels = 2, .serial = 22}) +
             lt::encode_tone_ogg({.seconds = 0.1, .rate = 8000, .serial = 23}));
}

void skeleton_seeds(const fs::path& assets, const fs::path& source) {
    // The skeleton tests' fixtures: meshes, skins, events; every constraint kind (rig, paths,
    // physics), linked meshes and skins with bones of their own (rig).
    for (const char* name : {"hero", "shot", "rig", "paths", "physics"}) {
        const fs::path base = source / "tests/platform/skeleton" / name;
        const fs::path atlas = base.string() + ".atlas";
        // A fixture without an atlas still gets its separator, so the skeleton stays the first
        // part and the second is empty.
        seed("skeleton_fuzz", std::string("fixture_") + name,
             joined({read(base.string() + ".json"), fs::exists(atlas) ? read(atlas) : ""}));
    }
    // The smallest generated skeletons.
    std::vector<std::pair<std::uintmax_t, fs::path>> found;
    // Takes a JSON file as a skeleton when an atlas of the same name lies beside it. A missing
    // assets folder throws here, unlike a missing single file in read().
    for (const auto& entry : fs::recursive_directory_iterator(assets))
        if (entry.path().extension() == ".json" &&
            fs::exists(fs::path(entry.path()).replace_extension(".atlas")))
            found.emplace_back(entry.file_size(), entry.path());
    // Pairs sort by size and then by path, so files of equal size do not depend on the order in
    // which the folder was walked.
    std::sort(found.begin(), found.end());
    for (std::size_t i = 0; i < found.size() && i < 2; ++i) {
        fs::path json_file = found[i].second;
        // replace_extension changes the path it is called on, so a copy is used and json_file
        // still names the skeleton below.
        const std::string atlas = read(fs::path(json_file).replace_extension(".atlas"));
        seed("skeleton_fuzz", "generated_" + json_file.stem().string(),
             joined({read(json_file), atlas}));
    }
}

void key_seeds() {
    seed("table_keys_fuzz", "stroke", joined({"a_0", "en"}));
    seed("table_keys_fuzz", "last_stroke", joined({"z_2", "pt-BR"}));
    seed("table_keys_fuzz", "letter", joined({"q", "XX"}));
    int n = 0;
    for (const lt::LocRow& row : lt::loc_table()) {
        // Takes the first four rows. n has already grown when the body runs, so rows one and three
        // get "fr", two and four "zh_Hans".
        if (n++ == 4) break;
        seed("table_keys_fuzz", "text_" + std::string(row.key),
             joined({std::string(row.key), n % 2 ? "fr" : "zh_Hans"}));
    }
}

void popit_seeds(const fs::path& source) {
    const std::string shipped = read(source / "infinite_games/popit/popit_layouts.json");
    seed("popit_layouts_fuzz", "shipped", shipped);
    // Nodes are indexes of domes within the same part: in the first part of "a" two domes point at
    // each other, and the second has one dome without nodes. "b" has no parts, and "c" has one
    // part without domes.
    const lt::PopitLayouts two_parts{
        {"a", {{{500, 300, {1}}, {560, 300, {0}}}, {{700, 420, {}}}}}, {"b", {}}, {"c", {{}}}};
    seed("popit_layouts_fuzz", "two_parts", lt::popit_layouts_json(two_parts));
    seed("popit_layouts_fuzz", "cut", shipped.substr(0, shipped.size() / 3));
    // The part of "q" has one dome, so node 7 is out of range and node 0 is the dome itself, named
    // twice. "Z" has text, null and an object in place of numbers and a list.
    seed("popit_layouts_fuzz", "odd_values",
         R"({"format": 1, "letters": {"q": [[{"x": 1e9, "y": -1, "nodes": [0, 0, 7]}]],)"
         R"( "Z": [[{"x": "1", "y": null, "nodes": {}}]]}})");
}

// The generated tracks, and a few ways a track file goes wrong.
void track_seeds(const fs::path& assets) {
    // Tracks are numbered from 1, giving lvl_1.0.json to lvl_10.0.json.
    for (int n = 1; n <= 10; ++n) {
        const std::string name = "lvl_" + std::to_string(n) + ".0.json";
        seed("race_track_fuzz", "generated_" + name, read(assets / "infinite_games/race/tracks" / name));
    }
    // A whole track in well under a kilobyte, with at least one entry in each list and a tree that
    // carries a nested list of its own.
    const std::string small =
        R"({"road_x":0,"road_y":400,"max_road_parts":2,"road_pos":[[400,400,400],[400,380,400],)"
        R"([400,400,400],[400,400,400],[400,400,400],[400,400,400],[400,400,400],[400,400,400],)"
        R"([400,400,400],[400,400,400]],"obstacle_pos":[[300,440,0,"start"],[800,440,5,"conus"],)"
        R"([1500,440,0,"finish"]],"numbers_pos":[[600,365,0,"number_0"],[900,365,0,"number_1"]],)"
        R"("signs_pos":[[500,410,0,"sign_0"]],"trees_pos":[[700,414,0,"tree_1",1,)"
        R"([[760,300,0,"red",-1]]]],"creatures_pos":[[1000,408,0,"bear_samokat"]]})";
    seed("race_track_fuzz", "small", small);
    seed("race_track_fuzz", "truncated", small.substr(0, small.size() / 2));
    // The road list is empty and the other lists are left out altogether.
    seed("race_track_fuzz", "no_parts", R"({"road_x":0,"road_y":0,"max_road_parts":0,"road_pos":[]})");
}

void stroke_source_seeds(const fs::path& source) {
    const std::string shipped = read(source / lt::stroke_table_source);
    seed("stroke_source_fuzz", "shipped", shipped);
    seed("stroke_source_fuzz", "cut", shipped.substr(0, shipped.size() / 2));
    // 1e400 is beyond the range of a double, and a group of two numbers follows one of three. Row
    // "c" has empty braces one level deeper than row "b".
    seed("stroke_source_fuzz", "odd_rows",
         "table = {\n    {\"a\", red, {{1e400, -0, -5.5}}, {{{1, 2}}}, {{{0, F}, {2, B}}}},\n"
         "    {\"b\", blue, {}, {}, {}},\n    {\"c\", red, {}, {{}}, {{}}}, // note\n};\n");
}

// The parts follow the order of the files in the fuzz program: progress map, colour map, pixel
// counts.
void coloring_seeds() {
    json progress = lt::coloring_progress_defaults({"balloon", "ox", "space"});
    progress["ox"] = 2;
    progress["finished_colorings"] = 1;
    const json colours = {{"0", 255}, {"3", 16777215}, {"7", 12333924}, {"127", 62207}};
    // The counts are mostly NUL bytes, so they have to come last: with three parts the input is
    // cut at its first two NULs, and the rest stays whole. The first and last bytes are set so
    // that both ends hold a value.
    std::string counts(512, '\0');
    counts[0] = 7;
    counts[511] = 1;
    seed("coloring_saves_fuzz", "bodies", "B" + joined({progress.dump(), colours.dump(), counts}));
    seed("coloring_saves_fuzz", "files",
         "R" + joined({lt::encode_map_file(progress), lt::encode_map_file(colours), counts}));
    // Under 'B' the maps get a correct header, so these wrong types pass the integrity check and
    // reach the readers. "short" is written as it stands, since the counts file gets no header in
    // either form.
    seed("coloring_saves_fuzz", "odd_values",
         "B" + joined({json{{"ox", "two"}, {"started_colorings", {1}}}.dump(),
                       json{{"0", "red"}, {"1", -4}, {"2", 1.5}, {"200", 5}, {"x", nullptr}}.dump(),
                       "short"}));
    // Two maps without keys. The empty third part makes the fuzz program remove the counts file,
    // so that load runs with no file there.
    seed("coloring_saves_fuzz", "empty_maps", "B" + joined({"{}", "{}", ""}));
}

// Promo entries: a shipped picture, a link with a query, an empty entry, a file that is no
// picture, a folder and a path that climbs out of the asset folder.
void promo_seeds() {
    seed("promo_feed_fuzz", "app",
         joined({"market://details?id=com.lettertrail.friend1", "promo/app_1.png", "\x05"}));
    seed("promo_feed_fuzz", "full_query",
         joined({"https://play.google.com/store/apps/details?id=a.b&hl=en", "promo/full_2.png",
                 "\x1a"}));
    // Three empty parts are still two NUL bytes, not an empty input.
    seed("promo_feed_fuzz", "empty", joined({"", "", ""}));
    seed("promo_feed_fuzz", "not_a_picture",
         joined({"itms-apps://apps.apple.com/app/id6400000002", "UI/menu/crosspromo.json", "\x0f"}));
    seed("promo_feed_fuzz", "folder", joined({"id=", "promo", "\x02"}));
    seed("promo_feed_fuzz", "climbs_out", joined({"x/", "../assets/promo/app_2.png", "\x01"}));
}

}  // namespace

// argc counts the program's own name, so three arguments make 4. Wrong usage returns 2 before
// anything is written.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: fuzz-seeds OUT_DIR ASSETS_DIR SOURCE_DIR\n");
        return 2;
    }
    out_dir = argv[1];
    map_seeds();
    ini_seeds();
    png_seeds();
    ogg_seeds();
    skeleton_seeds(argv[2], argv[3]);
    key_seeds();
    popit_seeds(argv[3]);
    track_seeds(argv[2]);
    stroke_source_seeds(argv[3]);
    coloring_seeds();
    promo_seeds();
    return 0;
}
