// The cost of one skeleton of a size the games use: 60 bones, 40 slots (30 regions, 10 weighted
// meshes), every bone keyed on Bézier curves, some slots keyed in colour. Written to a temporary
// folder as Spine JSON with its atlas and page, loaded like any skeleton, then posed and drawn.

#include "bench/skeleton_bench.h"

#include <time.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/gfx/png.h"
#include "platform/runtime/engine.h"
#include "platform/skeleton/skeleton.h"

namespace lt::bench {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr int bone_count = 60;
constexpr int slot_count = 40;
constexpr int mesh_count = 10;

void write_skeleton(const fs::path& dir) {
    // The page: 40 tiles of 24 x 24 in a 256 x 128 picture.
    const int pw = 256, ph = 128;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(pw) * ph * 4, 0);
    std::string atlas = "bench.png\nsize: 256, 128\nfilter: Linear, Linear\n";
    for (int i = 0; i < slot_count; ++i) {
        const int x = (i % 10) * 25, y = (i / 10) * 25;
        for (int j = 0; j < 24; ++j)
            for (int k = 0; k < 24; ++k) {
                const std::size_t p = (static_cast<std::size_t>(y + j) * pw + x + k) * 4;
                px[p] = static_cast<std::uint8_t>(40 + i * 5);
                px[p + 1] = static_cast<std::uint8_t>(200 - i * 4);
                px[p + 2] = 128;
                px[p + 3] = 255;
            }
        atlas += "tile" + std::to_string(i) + "\nbounds: " + std::to_string(x) + ", " +
                 std::to_string(y) + ", 24, 24\n";
    }
    write_png(dir / "bench.png", pw, ph, px.data());
    std::ofstream(dir / "bench.atlas") << atlas;

    Json j;
    j["skeleton"] = {{"spine", "4.2.00"}};
    // Four limbs of 15 bones hang off the root, each bone 20 along its parent.
    Json bones = Json::array({{{"name", "b0"}}});
    for (int i = 1; i < bone_count; ++i) {
        const int parent = (i - 1) % 15 == 0 ? 0 : i - 1;
        bones.push_back({{"name", "b" + std::to_string(i)},
                         {"parent", "b" + std::to_string(parent)},
                         {"length", 20},
                         {"x", parent == 0 ? 0 : 20},
                         {"rotation", parent == 0 ? 90 * ((i - 1) / 15) : 5}});
    }
    j["bones"] = bones;
    Json slots = Json::array(), atts = Json::object();
    for (int i = 0; i < slot_count; ++i) {
        const std::string slot = "s" + std::to_string(i), bone = "b" + std::to_string(1 + i);
        slots.push_back(
            {{"name", slot}, {"bone", bone}, {"attachment", "tile" + std::to_string(i)}});
        Json a;
        if (i < mesh_count) {
            // A strip of eight vertices weighted between the slot's bone and its parent.
            const int b = 1 + i, parent = (b - 1) % 15 == 0 ? 0 : b - 1;
            Json uvs = Json::array(), verts = Json::array(), tris = Json::array();
            for (int v = 0; v < 8; ++v) {
                const double u = (v / 2) / 3.0, w = v % 2;
                uvs.push_back(u);
                uvs.push_back(w);
                verts.insert(verts.end(), {2, b, u * 24, w * 24 - 12, 0.7, parent, u * 24 + 20,
                                           w * 24 - 12, 0.3});
            }
            for (int q = 0; q < 3; ++q)
                tris.insert(tris.end(),
                            {2 * q, 2 * q + 1, 2 * q + 2, 2 * q + 1, 2 * q + 3, 2 * q + 2});
            a = {{"type", "mesh"},
                 {"uvs", uvs},
                 {"triangles", tris},
                 {"vertices", verts},
                 {"hull", 8}};
        } else {
            a = {{"x", 10}, {"width", 24}, {"height", 24}};
        }
        atts[slot]["tile" + std::to_string(i)] = a;
    }
    j["slots"] = slots;
    j["skins"] = Json::array({{{"name", "default"}, {"attachments", atts}}});
    Json bone_keys = Json::object(), slot_keys = Json::object();
    for (int i = 1; i < bone_count; ++i) {
        const Json curve = {0.2, 0, 0.3, 20};
        bone_keys["b" + std::to_string(i)] = {
            {"rotate", Json::array({{{"value", 0}, {"curve", {0.15, 5, 0.35, 15}}},
                                    {{"time", 0.5}, {"value", 20}, {"curve", {0.65, 15, 0.85, 5}}},
                                    {{"time", 1}, {"value", 0}}})},
            {"translate", Json::array({{{"x", 0}, {"y", 0}}, {{"time", 1}, {"x", 2}, {"y", 1}}})}};
    }
    for (int i = 0; i < slot_count; i += 4)
        slot_keys["s" + std::to_string(i)] = {
            {"rgba", Json::array({{{"color", "ffffffff"}}, {{"time", 1}, {"color", "ff8080c0"}}})}};
    j["animations"] = {{"move", {{"bones", bone_keys}, {"slots", slot_keys}}}};
    std::ofstream(dir / "bench.json") << j.dump();
}

void figure(const char* name, double value, const char* unit) {
    std::printf("%s: %.4f %s\n", name, value, unit);
}

// This thread's processor time: offscreen, the software renderer's own threads run beside us,
// and their work (a GPU's, on a device) is not the skeleton's cost.
double thread_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

}  // namespace

void skeleton_bench(bool headless, const fs::path& scratch) {
    fs::create_directories(scratch);
    write_skeleton(scratch);
    EngineOptions o;
    o.video = headless ? VideoMode::None : VideoMode::Offscreen;
    o.width = 1280;
    o.height = 720;
    o.seed = 1;
    o.save_dir = scratch / "save";
    Engine engine(o);
    std::string error;
    double t0 = thread_ms();
    auto data = load_skeleton((scratch / "bench.json").string(), engine.gfx().sprites(), &error);
    if (!data) {
        std::fprintf(stderr, "skeleton bench: %s\n", error.c_str());
        return;
    }
    figure("skeleton_load_60_bones", thread_ms() - t0, "ms");
    SkeletonInstance skeleton(data);
    // Update and draw run in separate loops: offscreen, the software renderer's threads rasterise
    // each frame after it is sent, and would otherwise crowd the next frame's update.
    constexpr int frames = 6000;
    t0 = thread_ms();
    for (int f = 0; f < frames; ++f) {
        skeleton.advance(1);
        skeleton.bounds();  // the pose is made when first asked for after a change
    }
    const double update = (thread_ms() - t0) / frames;
    figure("skeleton_update_60_bones_40_slots", update, "ms");
    if (headless) return;
    Gfx& gfx = engine.gfx();
    double draw = 0;
    for (int f = 0; f < frames; ++f) {
        gfx.begin_frame(c_black);
        gfx.begin_room_draw();
        t0 = thread_ms();
        skeleton.draw(gfx, 512, 400, {});
        draw += thread_ms() - t0;
        gfx.end_room_draw();
        gfx.end_frame();
    }
    figure("skeleton_draw_60_bones_40_slots", draw / frames, "ms");
    figure("skeleton_update_and_draw_60_bones_40_slots", update + draw / frames, "ms");
}

}  // namespace lt::bench
