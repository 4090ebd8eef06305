/*
 * Turns a skeleton description into a Spine export and also draws it directly with cairo for
 * previews. On the export path, add_skeleton registers a job that packs the regions into a page,
 * draws and bleeds them, then writes the page, the atlas text and the JSON from skeleton_json. On
 * the preview path, pose works out a matrix and colour for each visible slot at one frame, and
 * render_pose paints the result from a cache of drawn regions shared under a mutex. Both paths
 * read the same SkeletonSpec and count time in frames at 60 per second, so a rule changed in one,
 * such as a default size or a stepped key, has to be matched in the other.
 */
#include "tools/asset_gen/skeleton_spec.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "tools/asset_gen/assemble_art.h"
#include "tools/asset_gen/bath_art.h"
#include "tools/asset_gen/bridge_art.h"
#include "tools/asset_gen/character_rig.h"
#include "tools/asset_gen/props_art.h"
#include "tools/asset_gen/race_art.h"
#include "tools/asset_gen/tracing_art.h"

namespace lt::assets {

namespace {

using json = nlohmann::ordered_json;

// Converts frames at 60 per second to seconds, rounded to four decimals to keep the JSON short:
// frame 8 gives 0.1333 and frame 30 gives 0.5.
double seconds(double frame) {
    return std::round(frame / 60.0 * 10000.0) / 10000.0;
}

// Writes eight lowercase hex digits in the order r, g, b, a. Channels outside 0..1 are clamped
// first, so each one fits two digits: 0.5 becomes 127.5, rounds to 128 and prints as 80.
std::string hex_color(const Rgba& c) {
    auto byte = [](double v) {
        return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
    };
    // Eight digits and the terminating zero.
    char buf[9];
    std::snprintf(buf, sizeof buf, "%02x%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return buf;
}

// Cuts the last five characters without looking at them, so the path has to end in ".json".
std::string base_path(const std::string& json_path) {
    return json_path.substr(0, json_path.size() - std::string(".json").size());
}
std::string file_name(const std::string& path) {
    // With no slash rfind gives npos, and npos + 1 wraps to 0, so a bare file name comes back
    // whole.
    return path.substr(path.rfind('/') + 1);
}

const RegionSpec* find_region(const SkeletonSpec& spec, const std::string& name) {
    for (const auto& r : spec.regions)
        if (r.name == name) return &r;
    return nullptr;
}

// Searches the skins in spec order and returns the first match. A non-empty `only` limits the
// search to that skin and "default"; an empty one accepts a match from any skin. The pointer
// refers into the spec.
const AttachmentSpec* find_attachment(const SkeletonSpec& spec, const std::string& slot,
                                      const std::string& name, const std::string& only = "") {
    for (const auto& skin : spec.skins) {
        if (!only.empty() && skin.name != only && skin.name != "default") continue;
        auto it = skin.attachments.find(slot);
        if (it == skin.attachments.end()) continue;
        for (const auto& a : it->second)
            if (a.name == name) return &a;
    }
    return nullptr;
}

// Writes just the fields that differ from Spine's defaults, apart from width and height, which are
// always present. An unknown region throws here, while pose() skips such an attachment.
json attachment_json(const SkeletonSpec& spec, const AttachmentSpec& a) {
    const RegionSpec* region = find_region(spec, a.region);
    if (!region) throw std::logic_error(spec.path + ": no region " + a.region);
    json j;
    // Spine looks up the image by the attachment's name unless a path is given, so the path is
    // needed once the two names differ.
    if (a.region != a.name) j["path"] = a.region;
    if (a.x != 0) j["x"] = a.x;
    if (a.y != 0) j["y"] = a.y;
    if (a.rotation != 0) j["rotation"] = a.rotation;
    if (a.scale_x != 1) j["scaleX"] = a.scale_x;
    if (a.scale_y != 1) j["scaleY"] = a.scale_y;
    // A width or height of zero or less means "use the region's own size"; pose() applies the same
    // rule.
    j["width"] = a.width > 0 ? a.width : region->width;
    j["height"] = a.height > 0 ? a.height : region->height;
    return j;
}

// Rotation keys carry one number under "value"; translate and scale keys carry a pair under "x"
// and "y". A key without "curve" is linear up to the next key, and a stepped one holds its value.
json keys_json(const std::vector<Key>& keys, bool single_value) {
    json arr = json::array();
    for (const auto& k : keys) {
        json j;
        j["time"] = seconds(k.frame);
        if (single_value) {
            j["value"] = k.a;
        } else {
            j["x"] = k.a;
            j["y"] = k.b;
        }
        if (k.stepped) j["curve"] = "stepped";
        arr.push_back(std::move(j));
    }
    return arr;
}

// Atlas packing: shelves of regions, tallest first, 2 pixels apart.
struct Placement {
    // Points into spec.regions, so the spec must outlive the packing and its region list must not
    // change meanwhile.
    const RegionSpec* region;
    int x, y;
};
struct Packing {
    int width = 0, height = 0;
    std::vector<Placement> placements;
};
constexpr int pad = 2;

// Fills shelves from left to right on a page whose sides are 256 times a power of two. The width
// starts at the first such size that holds the widest region with its margins: a widest region of
// 300 needs 304, so the page starts 512 wide.
Packing pack(const SkeletonSpec& spec) {
    std::vector<const RegionSpec*> order;
    int widest = 0;
    for (const auto& r : spec.regions) {
        order.push_back(&r);
        widest = std::max(widest, r.width);
    }
    // A stable sort keeps regions of equal height in spec order, so the same spec gives the same
    // layout each time.
    std::stable_sort(order.begin(), order.end(), [](const RegionSpec* a, const RegionSpec* b) {
        return a->height > b->height;
    });
    Packing p;
    p.width = 256;
    while (p.width < widest + 2 * pad) p.width *= 2;
    // Widen the page while that keeps it from growing taller than wide.
    for (;;) {
        p.placements.clear();
        int x = pad, y = pad, shelf = 0;
        for (const RegionSpec* r : order) {
            // Starts a new shelf when the region and its right margin no longer fit. One wrap is
            // enough, because the starting width guarantees that the widest region fits at x =
            // pad. With the tallest regions first, the first region on a shelf sets its height.
            if (x + r->width + pad > p.width) {
                x = pad;
                y += shelf + pad;
                shelf = 0;
            }
            p.placements.push_back({r, x, y});
            x += r->width + pad;
            shelf = std::max(shelf, r->height);
        }
        // Bottom of the last shelf plus the lower margin. If this is 600 at width 256, the height
        // becomes 1024, which is more than the width, so the loop repacks at 512.
        const int used = y + shelf + pad;
        p.height = 256;
        while (p.height < used) p.height *= 2;
        // Doubling stops once the page is no taller than wide, or once it is 2048 or more wide; in
        // the second case the height may still exceed the width, up to the limit checked below.
        if (p.height <= p.width || p.width >= 2048) break;
        p.width *= 2;
    }
    if (p.height > 4096) throw std::logic_error(spec.path + ": atlas page too large");
    return p;
}

// Gives fully transparent pixels the colour of an opaque neighbour, so that filtering at a
// region's edge does not pull in black.
void bleed_edges(std::vector<std::uint8_t>& rgba, int w, int h, int passes) {
    // Each pass reads `rgba` and writes `next`, so colour moves outward by exactly one pixel per
    // pass, whatever the scan order.
    for (int pass = 0; pass < passes; ++pass) {
        std::vector<std::uint8_t> next = rgba;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                std::uint8_t* o = &next[(static_cast<std::size_t>(y) * w + x) * 4];
                // Pixels with any alpha keep their colour. Those filled in below keep alpha 0, so
                // the visible picture does not change.
                if (rgba[(static_cast<std::size_t>(y) * w + x) * 4 + 3] != 0) continue;
                int sum[3] = {0, 0, 0}, n = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                        const std::uint8_t* q = &rgba[(static_cast<std::size_t>(ny) * w + nx) * 4];
                        // A transparent black neighbour has no colour to pass on. A transparent
                        // neighbour with colour does count, which lets the second pass continue
                        // from pixels filled by the first.
                        if (q[3] == 0 && (q[0] | q[1] | q[2]) == 0) continue;
                        for (int c = 0; c < 3; ++c) sum[c] += q[c];
                        ++n;
                    }
                // Integer average of the neighbours that had colour, rounded down; with none, the
                // pixel stays as it was and may be reached by a later pass.
                if (n)
                    for (int c = 0; c < 3; ++c) o[c] = static_cast<std::uint8_t>(sum[c] / n);
            }
        rgba.swap(next);
    }
}

}  // namespace

// Returns null for an unknown name, which pose() takes as a request for the setup pose.
const AnimationSpec* SkeletonSpec::animation(const std::string& name) const {
    for (const auto& a : animations)
        if (a.name == name) return &a;
    return nullptr;
}

// The largest frame over bone, slot and event keys, found without relying on key order. An
// animation with no keys gives 0.
double SkeletonSpec::last_frame(const AnimationSpec& anim) const {
    double last = 0;
    for (const auto& [_, t] : anim.bones)
        for (const auto* keys : {&t.rotate, &t.translate, &t.scale})
            for (const auto& k : *keys) last = std::max(last, k.frame);
    for (const auto& [_, t] : anim.slots) {
        for (const auto& k : t.rgba) last = std::max(last, k.frame);
        for (const auto& k : t.attachment) last = std::max(last, k.frame);
    }
    for (const auto& e : anim.events) last = std::max(last, e.frame);
    return last;
}

// Builds the document in an ordered_json, which keeps insertion order. The loops therefore walk
// spec.bones and spec.slots and look names up in the maps, so the output follows the spec's order.
// Timelines for a bone or slot that the spec does not list are not written.
std::string skeleton_json(const SkeletonSpec& spec) {
    json root;
    json skel;
    skel["spine"] = spine_version;
    // Puts the origin at the centre of the box: a width of 1024 gives x = -512.
    skel["x"] = -spec.width / 2;
    skel["y"] = -spec.height / 2;
    skel["width"] = spec.width;
    skel["height"] = spec.height;
    skel["images"] = "./";
    root["skeleton"] = skel;

    json bones = json::array();
    // Spine needs a parent listed before its children, and the bones are written in the order
    // given, so the spec has to keep that order.
    for (const auto& b : spec.bones) {
        json j;
        j["name"] = b.name;
        if (!b.parent.empty()) j["parent"] = b.parent;
        if (b.x != 0) j["x"] = b.x;
        if (b.y != 0) j["y"] = b.y;
        if (b.rotation != 0) j["rotation"] = b.rotation;
        if (b.scale_x != 1) j["scaleX"] = b.scale_x;
        if (b.scale_y != 1) j["scaleY"] = b.scale_y;
        bones.push_back(std::move(j));
    }
    root["bones"] = std::move(bones);

    json slots = json::array();
    for (const auto& s : spec.slots) {
        json j;
        j["name"] = s.name;
        j["bone"] = s.bone;
        const std::string c = hex_color(s.color);
        // Opaque white is the default and is left out. The test is on the rounded text, so 0.999
        // in a channel also counts as full.
        if (c != "ffffffff") j["color"] = c;
        if (!s.attachment.empty()) j["attachment"] = s.attachment;
        slots.push_back(std::move(j));
    }
    root["slots"] = std::move(slots);

    json skins = json::array();
    for (const auto& skin : spec.skins) {
        json atts;
        for (const auto& s : spec.slots) {  // slots in draw order, for a stable file
            auto it = skin.attachments.find(s.name);
            if (it == skin.attachments.end()) continue;
            json per_slot;
            for (const auto& a : it->second) per_slot[a.name] = attachment_json(spec, a);
            atts[s.name] = std::move(per_slot);
        }
        json j;
        j["name"] = skin.name;
        j["attachments"] = std::move(atts);
        skins.push_back(std::move(j));
    }
    root["skins"] = std::move(skins);

    if (!spec.event_names.empty()) {
        json events;
        for (const auto& e : spec.event_names) events[e] = json::object();
        root["events"] = std::move(events);
    }

    json animations;
    for (const auto& anim : spec.animations) {
        json a;
        if (!anim.bones.empty()) {
            json bones_j;
            for (const auto& b : spec.bones) {
                auto it = anim.bones.find(b.name);
                if (it == anim.bones.end()) continue;
                json t;
                if (!it->second.rotate.empty()) t["rotate"] = keys_json(it->second.rotate, true);
                if (!it->second.translate.empty())
                    t["translate"] = keys_json(it->second.translate, false);
                if (!it->second.scale.empty()) t["scale"] = keys_json(it->second.scale, false);
                bones_j[b.name] = std::move(t);
            }
            a["bones"] = std::move(bones_j);
        }
        if (!anim.slots.empty()) {
            json slots_j;
            for (const auto& s : spec.slots) {
                auto it = anim.slots.find(s.name);
                if (it == anim.slots.end()) continue;
                json t;
                if (!it->second.rgba.empty()) {
                    json keys = json::array();
                    for (const auto& k : it->second.rgba) {
                        json j;
                        j["time"] = seconds(k.frame);
                        j["color"] = hex_color(k.color);
                        if (k.stepped) j["curve"] = "stepped";
                        keys.push_back(std::move(j));
                    }
                    t["rgba"] = std::move(keys);
                }
                if (!it->second.attachment.empty()) {
                    json keys = json::array();
                    for (const auto& k : it->second.attachment) {
                        json j;
                        j["time"] = seconds(k.frame);
                        // An empty name becomes null, which clears the slot from that time on;
                        // pose() likewise skips a slot whose attachment name is empty.
                        j["name"] = k.name.empty() ? json(nullptr) : json(k.name);
                        keys.push_back(std::move(j));
                    }
                    t["attachment"] = std::move(keys);
                }
                slots_j[s.name] = std::move(t);
            }
            a["slots"] = std::move(slots_j);
        }
        if (!anim.events.empty()) {
            json events = json::array();
            for (const auto& e : anim.events) {
                json j;
                j["time"] = seconds(e.frame);
                j["name"] = e.name;
                events.push_back(std::move(j));
            }
            a["events"] = std::move(events);
        }
        animations[anim.name] = std::move(a);
    }
    root["animations"] = std::move(animations);
    return root.dump(1) + "\n";
}

// Declares the three output files as manifest entries and hands the plan one job that writes them
// all, so the page, atlas and JSON come from the same spec.
void add_skeleton(AssetPlan& plan, std::shared_ptr<const SkeletonSpec> spec) {
    const std::string base = base_path(spec->path);
    const std::string atlas = base + ".atlas";
    const std::string page = base + ".png";
    ManifestEntry skel;
    skel.path = spec->path;
    skel.kind = AssetKind::Skeleton;
    skel.atlas = atlas;
    for (const auto& a : spec->animations) skel.animations.push_back(a.name);
    ManifestEntry atlas_entry;
    atlas_entry.path = atlas;
    atlas_entry.kind = AssetKind::Atlas;
    ManifestEntry page_entry;
    page_entry.path = page;
    page_entry.kind = AssetKind::AtlasPage;

    // The callback holds its own shared_ptr and copies of the paths, so the spec stays alive
    // however late the job runs.
    plan.add({spec->path,
              {skel, atlas_entry, page_entry},
              [spec, atlas, page](const Output& out) {
                  // Packing comes before any writing, so a page that is too tall throws before
                  // these files are opened.
                  const Packing packing = pack(*spec);
                  Canvas sheet(packing.width, packing.height);
                  std::string atlas_text = file_name(page) + "\n";
                  atlas_text += "size:" + std::to_string(packing.width) + "," +
                                std::to_string(packing.height) + "\n";
                  // pma:false tells the loader that colour is not premultiplied by alpha. That is
                  // why the colour stored under transparent pixels matters, and why the page is
                  // bled.
                  atlas_text += "filter:Linear,Linear\npma:false\n";
                  for (const auto& pl : packing.placements) {
                      // Each region is drawn on a canvas of its own size, so its draw function
                      // works from (0, 0) and anything beyond the edges is cut off before it can
                      // reach a neighbour.
                      Canvas region(pl.region->width, pl.region->height);
                      pl.region->draw(region);
                      cairo_t* cr = sheet.cr();
                      cairo_save(cr);
                      // SOURCE replaces pixels instead of blending, and the paint covers
                      // everything inside the clip. Without the clip it would wipe the regions
                      // already placed on the sheet.
                      cairo_rectangle(cr, pl.x, pl.y, pl.region->width, pl.region->height);
                      cairo_clip(cr);
                      cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
                      cairo_set_source_surface(cr, region.surface(), pl.x, pl.y);
                      cairo_paint(cr);
                      cairo_restore(cr);
                      // Position and size in page pixels: a 100 x 50 region placed first reads
                      // "bounds:2,2,100,50".
                      atlas_text += pl.region->name + "\nbounds:" + std::to_string(pl.x) + "," +
                                    std::to_string(pl.y) + "," + std::to_string(pl.region->width) +
                                    "," + std::to_string(pl.region->height) + "\n";
                  }
                  auto pixels = sheet.rgba();
                  // Runs on the finished sheet, so the gaps between regions take on edge colours
                  // too; two passes reach two pixels out.
                  bleed_edges(pixels, packing.width, packing.height, 2);
                  write_rgba_png(out.file(page), packing.width, packing.height, pixels);
                  std::ofstream(out.file(atlas), std::ios::binary) << atlas_text;
                  std::ofstream(out.file(spec->path), std::ios::binary) << skeleton_json(*spec);
              },
              20});
}

namespace {

// Value of a timeline at a frame: `b` when `second` is set, otherwise `a`, and `none` when there
// are no keys. Keys must be in ascending frame order. Before the first key and after the last one,
// the end value holds.
double sample(const std::vector<Key>& keys, double frame, bool second, double none) {
    if (keys.empty()) return none;
    auto value = [&](const Key& k) { return second ? k.b : k.a; };
    if (frame <= keys.front().frame) return value(keys.front());
    if (frame >= keys.back().frame) return value(keys.back());
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const Key& k0 = keys[i];
        const Key& k1 = keys[i + 1];
        // The strict comparison means that of two inner keys on the same frame, the later one
        // applies at that frame, and the division below never sees a zero span.
        if (frame < k1.frame) {
            if (k0.stepped) return value(k0);
            // With 10 at frame 0 and 20 at frame 10, frame 4 gives t = 0.4 and a value of 14; a
            // stepped first key would still give 10.
            const double t = (frame - k0.frame) / (k1.frame - k0.frame);
            return value(k0) + (value(k1) - value(k0)) * t;
        }
    }
    return value(keys.back());
}

// The same rules as sample(), with all four channels blended together. The caller passes the
// slot's setup colour as `none`, so a keyed colour replaces the setup colour and does not multiply
// it.
Rgba sample_color(const std::vector<ColorKey>& keys, double frame, Rgba none) {
    if (keys.empty()) return none;
    if (frame <= keys.front().frame) return keys.front().color;
    if (frame >= keys.back().frame) return keys.back().color;
    for (std::size_t i = 0; i + 1 < keys.size(); ++i)
        if (frame < keys[i + 1].frame) {
            if (keys[i].stepped) return keys[i].color;
            const double t = (frame - keys[i].frame) / (keys[i + 1].frame - keys[i].frame);
            const Rgba& a = keys[i].color;
            const Rgba& b = keys[i + 1].color;
            return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                    a.a + (b.a - a.a) * t};
        }
    return keys.back().color;
}

// Scales first, then rotates, then moves by (x, y). With a rotation of 90 and sx = 2, the point
// (1, 0) lands at (x, y + 2).
cairo_matrix_t local_matrix(double x, double y, double rotation, double sx, double sy) {
    cairo_matrix_t m;
    const double r = rotation * M_PI / 180.0;
    // Spine: y up, rotation counter-clockwise.
    cairo_matrix_init(&m, std::cos(r) * sx, std::sin(r) * sx, -std::sin(r) * sy, std::cos(r) * sy,
                      x, y);
    return m;
}

}  // namespace

// Resolves bones to world matrices, then turns each slot that shows something into an image
// placement, in draw order. An unknown animation yields the setup pose.
std::vector<PosedSlot> pose(const SkeletonSpec& spec, const std::string& animation, double frame,
                            const std::string& skin) {
    const AnimationSpec* anim = spec.animation(animation);
    std::map<std::string, cairo_matrix_t> world;
    for (const auto& b : spec.bones) {
        double x = b.x, y = b.y, rot = b.rotation, sx = b.scale_x, sy = b.scale_y;
        if (anim) {
            auto it = anim->bones.find(b.name);
            if (it != anim->bones.end()) {
                // Keys are relative to the setup pose: rotation and translation add, scale
                // multiplies. Hence the neutral values 0 and 1 for empty timelines.
                rot += sample(it->second.rotate, frame, false, 0);
                x += sample(it->second.translate, frame, false, 0);
                y += sample(it->second.translate, frame, true, 0);
                sx *= sample(it->second.scale, frame, false, 1);
                sy *= sample(it->second.scale, frame, true, 1);
            }
        }
        cairo_matrix_t m = local_matrix(x, y, rot, sx, sy);
        if (!b.parent.empty()) {
            cairo_matrix_t out;
            // cairo applies the first matrix first, so this goes from bone to parent to world. The
            // parent's matrix must already be stored: at() throws if a child is listed before its
            // parent.
            cairo_matrix_multiply(&out, &m, &world.at(b.parent));
            m = out;
        }
        world[b.name] = m;
    }
    std::vector<PosedSlot> posed;
    for (const auto& s : spec.slots) {
        std::string att = s.attachment;
        Rgba color = s.color;
        if (anim) {
            auto it = anim->slots.find(s.name);
            if (it != anim->slots.end()) {
                color = sample_color(it->second.rgba, frame, color);
                // The last key at or before the frame wins, which again needs ascending keys.
                // Before the first key the setup attachment stays, unlike colours and bone values,
                // which already take their first key's value.
                for (const auto& k : it->second.attachment)
                    if (k.frame <= frame) att = k.name;
            }
        }
        if (att.empty()) continue;
        const AttachmentSpec* a = find_attachment(spec, s.name, att, skin);
        if (!a) continue;
        const RegionSpec* r = find_region(spec, a->region);
        if (!r) continue;
        const double w = a->width > 0 ? a->width : r->width;
        const double h = a->height > 0 ? a->height : r->height;
        // Folds the size override into the scale: a 100-pixel region in an attachment 50 wide is
        // drawn at half its size.
        cairo_matrix_t m = local_matrix(a->x, a->y, a->rotation, a->scale_x * w / r->width,
                                        a->scale_y * h / r->height);
        cairo_matrix_t image;  // pixel (u, v) -> region-local, centred, y up
        // For a 100 x 50 region, pixel (0, 0) goes to (-50, 25) and (100, 50) to (50, -25). The
        // negative y turns the image's downward rows into Spine's upward axis.
        cairo_matrix_init(&image, 1, 0, 0, -1, -r->width / 2.0, r->height / 2.0);
        cairo_matrix_t t1, t2;
        cairo_matrix_multiply(&t1, &image, &m);
        // The full chain is pixel, region, attachment, bone, world, so the stored matrix takes
        // image pixels straight to skeleton space.
        cairo_matrix_multiply(&t2, &t1, &world.at(s.bone));
        posed.push_back({s.name, r->name, double(r->width), double(r->height), t2, color});
    }
    return posed;
}

void render_pose(cairo_t* cr, const SkeletonSpec& spec, const std::string& animation, double frame,
                 const std::string& skin) {
    static std::mutex mutex;
    // Keyed by the spec's address and the region name, and kept until the program ends. A region
    // is drawn once, so later changes to a spec's regions do not show, and a spec used here should
    // keep its address to itself.
    static std::map<std::pair<const SkeletonSpec*, std::string>, std::shared_ptr<Canvas>> cache;
    for (const auto& p : pose(spec, animation, frame, skin)) {
        std::shared_ptr<Canvas> img;
        {
            // Held while drawing, so two threads cannot draw the same region at once. The copied
            // pointer lets the painting below run without the lock.
            std::lock_guard lock(mutex);
            auto& slot = cache[{&spec, p.region}];
            if (!slot) {
                // Not null here, since pose() returns just slots whose region was found.
                const RegionSpec* r = find_region(spec, p.region);
                slot = std::make_shared<Canvas>(r->width, r->height);
                r->draw(*slot);
            }
            img = slot;
        }
        const double det = p.matrix.xx * p.matrix.yy - p.matrix.xy * p.matrix.yx;
        // A matrix that cannot be inverted would put the cairo context into an error state, and
        // everything drawn after it would be lost.
        if (std::abs(det) < 1e-9 || p.color.a <= 0) continue;  // scaled to nothing
        cairo_save(cr);
        cairo_transform(cr, &p.matrix);
        if (p.color.r > 0.999 && p.color.g > 0.999 && p.color.b > 0.999) {
            cairo_set_source_surface(cr, img->surface(), 0, 0);
            cairo_paint_with_alpha(cr, p.color.a);
        } else {
            // For a tinted slot the image serves as a mask: its alpha gives the shape, and the
            // slot colour fills it flat.
            cairo_set_source_rgba(cr, p.color.r, p.color.g, p.color.b, p.color.a);
            cairo_mask_surface(cr, img->surface(), 0, 0);
        }
        cairo_restore(cr);
    }
}

// Lists the animations and frames to show for each skeleton. Entries for one skeleton share the
// same spec object, so render_pose() finds their regions under the same cache key.
std::vector<SkeletonPreview> skeleton_previews() {
    std::vector<SkeletonPreview> out = {
        {"UI/win_end/transition_letters.json",
         "action",
         {0, 8, 16, 24, 31, 40, 50, 58, 66, 76},
         splash_spec()},
    };
    const auto character = character_spec();
    for (const char* rest : {"idle1", "idle_right", "idle_left", "idle_back"})
        out.push_back({character->path, rest, {44}, character});
    for (const char* walk :
         {"action_go_full_face", "action_go", "action_go_left", "action_go_back"})
        out.push_back({character->path, walk, {0, 9, 18, 27}, character});
    out.push_back({character->path, "action_jump_down", {15, 30, 36, 40}, character});
    out.push_back(
        {character->path, "action_jump_on_letter", {0, 10, 15, 19, 25, 28, 34}, character});
    out.push_back({character->path, "action_jump_up_2", {0, 7, 11, 14}, character});
    out.push_back({character->path, "action_jump_down_2", {6, 10, 13, 18}, character});
    for (const char* close : {"action_close_up_1", "idle9", "action_close_up_2"})
        out.push_back({character->path, close, {0, 14, 24, 40}, character});
    out.push_back({character->path, "action_jump_platformer", {0, 6, 10, 16}, character});
    for (const char* fly : {"idle_fly_platformer", "idle_fly_platformer2"})
        out.push_back({character->path, fly, {0, 12}, character});
    out.push_back({character->path, "idle_fall_platformer", {0, 6, 11, 22}, character});
    out.push_back({character->path, "action_jump_side", {0, 5, 15}, character});
    for (const char* idle : {"idle2", "idle3", "idle5", "idle6", "idle7", "idle8", "idle10"})
        out.push_back({character->path, idle, {16, 30}, character});
    const auto letter = assemble_letter_spec(0);
    out.push_back({letter->path, "action", {0, 4, 10, 22}, letter});
    const auto stars = assemble_stars_spec();
    out.push_back({stars->path, "action", {4, 12, 24}, stars});
    const auto bather = bath_character_spec();
    out.push_back({bather->path, "idle_in_bath", {0, 60}, bather});
    out.push_back({bather->path, "action_in_bath", {0, 22, 60, 149}, bather});
    const auto bath_item = bath_item_spec();
    // The last field picks the skin. Left empty, find_attachment() would take the first skin that
    // has a matching attachment.
    out.push_back({bath_item->path, "action_1", {6, 22}, bath_item, "skin_a"});
    out.push_back({bath_item->path, "action_2", {6, 14}, bath_item, "skin_ship"});
    out.push_back({bath_item->path, "idle_2", {0}, bath_item, "skin_dolphin"});
    out.push_back({bath_item->path, "action_3", {15}, bath_item, "skin_submarine"});
    const auto bubble = bath_bubble_spec();
    out.push_back({bubble->path, "action_1", {4, 12, 26}, bubble, "pink"});
    out.push_back({bubble->path, "idle_2", {10}, bubble, "pink"});
    out.push_back({bubble->path, "action_2", {4, 10}, bubble, "white"});
    const auto basket = tracing_basket_spec();
    out.push_back({basket->path, "idle_0", {0}, basket, "skin_a"});
    out.push_back({basket->path, "action_2", {0, 6, 12, 24}, basket, "skin_b"});
    out.push_back({basket->path, "idle_4", {0}, basket, "skin_s"});
    out.push_back({basket->path, "idle_3", {0}, basket, "skin_x"});
    const auto glow = tracing_basket_glow_spec();
    out.push_back({glow->path, "action", {0, 8, 16, 28}, glow});
    const auto item = tracing_item_spec();
    out.push_back({item->path, "action_1", {4, 10, 22}, item, "skin_a"});
    out.push_back({item->path, "idle", {10, 30}, item, "skin_q"});
    out.push_back({item->path, "action_2", {4, 12, 20}, item, "skin_y"});
    const auto dust = tracing_drop_effect_spec();
    out.push_back({dust->path, "action", {2, 8, 16, 26}, dust});
    const auto intro = tracing_glow_spec();
    out.push_back({intro->path, "show", {8, 20, 40}, intro});
    out.push_back({intro->path, "idle", {30}, intro});
    for (SkeletonPreview& p : props_previews()) out.push_back(std::move(p));
    for (SkeletonPreview& p : bridge_previews()) out.push_back(std::move(p));
    for (SkeletonPreview& p : race_skeleton_previews()) out.push_back(std::move(p));
    return out;
}

// Draws one frame centred in a w x h area, with guide boxes on top. The skeleton's box is fitted
// at a single scale: 1024 x 575 into 512 x 512 gives min(0.5, 0.89) = 0.5.
void draw_skeleton_pose(cairo_t* cr, const SkeletonPreview& preview, double frame, double w,
                        double h) {
    const SkeletonSpec& spec = *preview.spec;
    const double s = std::min(w / spec.width, h / spec.height);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    // The negative y makes up positive, as in Spine. It cancels the flip in pose()'s image matrix,
    // so pictures come out upright.
    cairo_scale(cr, s, -s);
    render_pose(cr, spec, preview.animation, frame, preview.skin);
    // The skeleton's box in red, the reference stage (1024 x 575) and the widest and tallest
    // screens (1440 x 575, 1024 x 800) in blue.
    cairo_set_line_width(cr, 2 / s);
    cairo_rectangle(cr, -spec.width / 2, -spec.height / 2, spec.width, spec.height);
    cairo_set_source_rgba(cr, 1, 0, 0, 0.8);
    // Stroking also clears the path, so the red box is not drawn again with the blue ones, which
    // are gathered into one path and stroked together.
    cairo_stroke(cr);
    for (auto [sw, sh] :
         {std::pair{1024.0, 575.0}, std::pair{1440.0, 575.0}, std::pair{1024.0, 800.0}})
        cairo_rectangle(cr, -sw / 2, -sh / 2, sw, sh);
    cairo_set_source_rgba(cr, 0, 0.3, 1, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace lt::assets
