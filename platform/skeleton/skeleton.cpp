// Loading a skeleton file (with its atlas), the sprite that stands for it, and drawing posed
// triangles through the batched sprite path.

#include "platform/skeleton/skeleton.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "platform/core/log.h"
#include "platform/gfx/picture_loader.h"
#include "platform/skeleton/skeleton_atlas.h"
#include "platform/skeleton/skeleton_loader.h"
#include "platform/skeleton/skeleton_pose.h"

namespace lt {
namespace {

// Compared with the size on disk, so a larger file is refused before any of it is read.
constexpr std::uintmax_t max_json_bytes = 64u << 20;
constexpr int max_nesting = 64;
// With every edge within 1048576 of the origin, a side is at most 2097152, which fits the int that
// load_skeleton_sprite rounds it to.
constexpr double max_setup_extent = 1 << 20;
constexpr double pi = 3.14159265358979323846;

// The deepest bracket nesting outside strings; the parser and the value's destructor recurse.
bool nesting_within(const std::string& text, int limit) {
    // Counts without matching bracket kinds, leaving malformed text to the parser. {"a":[1]}
    // reaches depth 2, and a bracket inside a string does not count.
    int depth = 0;
    bool in_string = false, escaped = false;
    for (char c : text) {
        if (in_string) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

// The atlas a skeleton file draws from: the one named after the file, else after the file
// without its last dash-part ("hero-pro.json" shares "hero.atlas"), else the only .atlas file
// of its folder. `tried` says what was looked for when none is found.
std::optional<std::filesystem::path> find_atlas(const std::filesystem::path& json,
                                                std::string& tried) {
    namespace fs = std::filesystem;
    std::error_code ec;  // a name the system refuses (too long, say) is no file
    std::vector<std::string> stems{json.stem().string()};
    // The dash must not come first: "-pro" would otherwise give an empty stem and a search for a
    // file called just ".atlas".
    if (const std::size_t dash = stems[0].rfind('-'); dash != std::string::npos && dash > 0)
        stems.push_back(stems[0].substr(0, dash));
    // For "hero-pro.json" the order is hero-pro.atlas, hero-pro.atlas.txt, hero.atlas,
    // hero.atlas.txt; the first regular file wins.
    for (const std::string& stem : stems)
        for (const char* ext : {".atlas", ".atlas.txt"}) {
            const fs::path atlas = json.parent_path() / (stem + ext);
            if (fs::is_regular_file(atlas, ec)) return atlas;
            tried += (tried.empty() ? "" : ", ") + atlas.filename().string();
        }
    std::vector<fs::path> found;
    // A bare file name has an empty parent path, which cannot be listed, so the current folder
    // stands in.
    const fs::path folder = json.parent_path().empty() ? fs::path(".") : json.parent_path();
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".atlas" && it->is_regular_file(ec))
            found.push_back(it->path());
    // With two or more candidates there is no telling which one belongs to the file, so none is
    // picked.
    if (found.size() == 1) return found.front();
    tried += " and the only .atlas file of " + folder.string() + " (it has " +
             std::to_string(found.size()) + ")";
    return std::nullopt;
}

// Poses the skeleton once without any animation and stores the triangles in data.setup_mesh. The
// sprite's size and the setup drawing both come from that mesh, so the data must be completely
// read first.
void build_setup_mesh(SkeletonData& data) {
    // Each slot's setup attachment from the default skin, else from the first skin that has it,
    // so that a skeleton whose pictures all live in named skins still has a size.
    std::vector<int> attachments(data.slots.size(), -1);
    // A slot stays at -1, meaning no attachment, when it names none or when no skin holds the
    // name.
    for (std::size_t s = 0; s < data.slots.size(); ++s) {
        const std::string& name = data.slots[s].attachment;
        if (name.empty()) continue;
        for (const skel::SkinData& skin : data.skins) {
            attachments[s] = skin.find(static_cast<int>(s), name);
            if (attachments[s] >= 0) break;
        }
    }
    skel::Pose pose;
    skel::setup_pose(data, attachments, pose);
    skel::Activity active;
    skel::skin_activity(data, {}, active);
    // With no skin chosen, bones bound to a skin would be inactive, yet the loop above may have
    // taken a picture from just such a skin. All bones are switched on so that those pictures
    // count towards the size.
    std::fill(active.bones.begin(), active.bones.end(), true);
    std::vector<skel::BoneLocal> applied;
    std::vector<skel::BoneWorld> world;
    const std::vector<skel::AttachmentData> none;
    const skel::AttachmentSet set(data, none);
    skel::update_world(data, pose, active, set, nullptr, applied, world);
    const std::vector<Rgba> tints(data.slots.size());
    skel::build_mesh(data, pose, world, active.bones, set, tints, data.setup_mesh);
}

// What loading a skeleton reads without the GPU: the parsed file, its atlas and, with `decode`,
// the atlas pages' pixels. Touches nothing shared, so it may run on a loading thread.
struct SkeletonFile {
    std::string error;  // why the skeleton cannot be loaded; nothing else is then set
    skel::Json root;
    std::optional<skel::Atlas> atlas;
    std::vector<Image> pages;
    std::string tried;  // where an atlas was looked for, when none was found
};

SkeletonFile read_skeleton_file(const std::string& json_path, const std::string& atlas_path,
                                bool decode) {
    SkeletonFile f;
    // Returns a fresh object, so whatever was already parsed into f is dropped with the failure.
    auto failed = [&](std::string why) {
        SkeletonFile failure;
        failure.error = std::move(why);
        return failure;
    };
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(json_path, ec);
    if (ec) return failed("missing file");
    if (size > max_json_bytes) return failed("file too large");
    std::ifstream in(json_path, std::ios::binary);
    if (!in) return failed("cannot read the file");
    // The extra parentheses around the first argument keep this from being read as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Has to run before the parse, because the recursion it guards against happens there.
    if (!nesting_within(text, max_nesting)) return failed("JSON nested too deeply");
    try {
        f.root = skel::Json::parse(text);
    } catch (const std::exception& e) {
        return failed(std::string("not JSON: ") + e.what());
    }
    // A given path is used without a search. Finding no atlas is not a failure at this point: the
    // loader later receives a null atlas together with the list of places tried.
    const auto atlas_file =
        atlas_path.empty() ? find_atlas(json_path, f.tried) : std::filesystem::path(atlas_path);
    if (atlas_file) {
        f.atlas.emplace();
        std::string why;
        if (!skel::read_atlas(*atlas_file, decode, *f.atlas, f.pages, &why)) return failed(why);
    }
    return f;
}

// The prefix sets skeleton entries apart from others in the same read-ahead store. The path goes
// in as given, so two spellings of one file make two keys.
std::string ahead_key(const std::string& json_path) { return "skeleton " + json_path; }

}  // namespace

void read_skeleton_ahead(const std::string& json_path, SpriteStore& store) {
    // Looked up here and captured by value along with the path, so the job does not touch the
    // store from the loading thread.
    const bool decode = store.backend() != nullptr;
    store.read_ahead().ahead(ahead_key(json_path), [json_path, decode] {
        return std::any(read_skeleton_file(json_path, {}, decode));
    });
}

// Takes the file's contents from the read-ahead or reads them now, then does the rest on the
// calling thread: uploading pages, interpreting the JSON and building the setup mesh. The result
// is shared and const, so several entities can play on one copy.
std::shared_ptr<const SkeletonData> load_skeleton(const std::string& json_path, SpriteStore& store,
                                                  std::string* error, Log* log,
                                                  const std::string& atlas_path) {
    auto failed = [&](const std::string& why) -> std::shared_ptr<const SkeletonData> {
        if (error) *error = json_path + ": " + why;
        return nullptr;
    };
    std::optional<std::any> ahead;
    // The read-ahead searched for the atlas itself, so its result fits only a call that names
    // none.
    if (atlas_path.empty()) ahead = store.read_ahead().take(ahead_key(json_path));
    // A read that failed ahead of time arrives here too, carrying its error, and is reported just
    // like one that fails now.
    SkeletonFile file = ahead ? std::any_cast<SkeletonFile>(std::move(*ahead))
                              : read_skeleton_file(json_path, atlas_path, store.backend() != nullptr);
    if (!file.error.empty()) return failed(file.error);
    auto data = std::make_shared<SkeletonData>();
    data->file = json_path;
    std::optional<skel::Atlas>& atlas = file.atlas;
    if (atlas) skel::upload_atlas_pages(*atlas, file.pages, store.backend());
    skel::SkeletonLoader loader(*data, atlas ? &*atlas : nullptr, file.tried);
    try {
        loader.read(file.root);
        // The pages move into the skeleton before the mesh is built, since that step is handed the
        // skeleton and not the atlas.
        if (atlas) data->pages = std::move(atlas->pages);
        build_setup_mesh(*data);
        const SkeletonBounds& b = data->setup_mesh.bounds;
        // Huge coordinates overflow the pose's floats; the sprite's size must fit an int.
        for (double v : {b.left, b.top, b.right, b.bottom})
            if (!std::isfinite(v) || std::abs(v) > max_setup_extent)
                return failed("setup pose reaches beyond " +
                              std::to_string(static_cast<int>(max_setup_extent)) + " units");
    } catch (const skel::LoadFailure& f) {
        return failed(f.message);
    } catch (const std::exception& e) {
        return failed(e.what());
    }
    // Reached only after a successful load; all the notes share one line, separated by commas.
    if (log && !loader.notes().empty()) {
        std::string line = "[skeleton] " + json_path + ": read but not played:";
        for (std::size_t i = 0; i < loader.notes().size(); ++i)
            line += (i ? ", " : " ") + loader.notes()[i];
        log->debug_output(line);
    }
    return data;
}

SpriteId load_skeleton_sprite(const std::string& json_path, SpriteStore& store, LoadError* error,
                              Log* log, const std::string& name) {
    std::string why;
    std::shared_ptr<const SkeletonData> data = load_skeleton(json_path, store, &why, log);
    if (!data) {
        // The text already begins with the file's path, added by load_skeleton.
        if (error) error->message = why;
        return no_sprite;
    }
    const SkeletonBounds b = data->setup_mesh.bounds;
    Sprite s;
    s.name = name.empty() ? json_path : name;
    // Sizes round up so that nothing is cut off, while the box keeps the exact extent: edges at
    // -10.5 and 20.2 give a width of 31 and a box 30.7 wide.
    s.width = static_cast<int>(std::ceil(b.right - b.left));
    s.height = static_cast<int>(std::ceil(b.bottom - b.top));
    // The skeleton's origin lies at (0, 0) within the bounds, so its distance from the left and
    // top edges is their negation: a left edge at -30 puts the origin 30 pixels in.
    s.xorigin = -b.left;
    s.yorigin = -b.top;
    s.bbox = {0, 0, b.right - b.left, b.bottom - b.top};
    // One premultiplied page is enough to mark the whole sprite; the skeleton's own drawing goes
    // by the flag of each run instead.
    s.premultiplied = std::any_of(data->pages.begin(), data->pages.end(),
                                  [](const skel::AtlasPage& p) { return p.premultiplied; });
    // Moved last, because the lines above still read the pages through data.
    s.skeleton = std::move(data);
    return store.add_frames(std::move(s));
}

SkeletonBounds skeleton_setup_bounds(const SkeletonData& data) {
    return data.setup_mesh.bounds;
}

std::vector<std::string> skeleton_animation_names(const SkeletonData& data) {
    std::vector<std::string> out;
    for (const auto& a : data.animations) out.push_back(a.name);
    return out;
}

std::vector<std::string> skeleton_skin_names(const SkeletonData& data) {
    std::vector<std::string> out;
    for (const auto& s : data.skins) out.push_back(s.name);
    return out;
}

double skeleton_animation_duration(const SkeletonData& data, std::string_view animation) {
    const int i = data.find_animation(animation);
    return i < 0 ? 0 : data.animations[static_cast<std::size_t>(i)].duration;
}

void draw_skeleton_setup(Gfx& gfx, const SkeletonData& data, double x, double y,
                         const SpriteStyle& style) {
    // Reuses the mesh built at load time, so no pose is computed here.
    skel::draw_posed_mesh(gfx, data.setup_mesh, x, y, style);
}

// Scales each vertex, flips it from y up to y down, turns it, and moves it to (x, y), one draw
// call per textured run. At 90 degrees and scale 1 the vertex (10, 0) lands at (x, y - 10), so
// positive angles turn counter-clockwise on screen.
void skel::draw_posed_mesh(Gfx& gfx, const PosedMesh& mesh, double x, double y,
                           const SpriteStyle& st) {
    if (!gfx.active() || mesh.runs.empty()) return;
    const double a = st.angle * pi / 180, ca = std::cos(a), sa = std::sin(a);
    const Rgba tint = to_rgba(st.color, st.alpha);
    // Remembered because runs may switch the blend mode; it is put back at the end so that later
    // drawing is unaffected.
    const Blend before = gfx.blend();
    // Static so that its memory is reused from run to run and call to call.
    static std::vector<TexturedVertex> batch;  // drawing happens on one thread
    for (const MeshRun& run : mesh.runs) {
        if (!run.texture) continue;
        // Every slot blend other than additive is drawn as normal.
        const Blend want = run.blend == SlotBlend::Additive ? Blend::Add : Blend::Normal;
        if (gfx.blend() != want) gfx.set_blend(want);
        batch.resize(run.count);
        for (std::size_t i = 0; i < run.count; ++i) {
            const MeshVertex& v = mesh.vertices[run.first + i];
            const double sx = v.x * st.xscale, sy = -v.y * st.yscale;
            auto channel = [](float c) {
                // Clamped first, since a colour outside 0..1 would spill out of its byte, then
                // rounded to nearest: 0.5 gives 127.5 + 0.5 = 128.
                return static_cast<int>(std::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f);
            };
            // The vertex's own colour is multiplied by the style's tint. Opacity stays a fraction,
            // while the colour channels become whole numbers from 0 to 255.
            batch[i] = {x + sx * ca + sy * sa,
                        y - sx * sa + sy * ca,
                        v.u,
                        v.v,
                        make_color_rgb(channel(v.color.r * tint.r), channel(v.color.g * tint.g),
                                       channel(v.color.b * tint.b)),
                        std::clamp(static_cast<double>(v.color.a * tint.a), 0.0, 1.0)};
        }
        gfx.draw_triangles(*run.texture, batch, run.premultiplied);
    }
    if (gfx.blend() != before) gfx.set_blend(before);
}

}  // namespace lt
