// letter-trail-bench-gfx: drawing figures, one per line as "name: value unit", offscreen on the
// machine's GL ES (Mesa's software rasteriser on a machine without a GPU).
//   sprites_*: 2,000 sprites of 64 x 64 from 8 pictures, scaled and turned, over a 1280 x 720
//   frame; "interleaved" changes picture at every sprite, "sorted" draws them picture by
//   picture; the pictures share an atlas page, or ("own_textures") have textures of their own.
//   *_queue is the CPU cost of the draw calls until they are handed to GL, *_submit adds GL's
//   vertex work, *_frame the whole frame with the GPU's work finished.
// A benchmark, not a test: it prints and never fails on a figure.

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/gfx/gfx.h"
#include "platform/gfx/gpu_backend.h"
#include "platform/runtime/engine.h"
#include "platform/text/text_render.h"

namespace {

namespace fs = std::filesystem;
using clock_type = std::chrono::steady_clock;

void figure(const std::string& name, double value, const char* unit) {
    std::printf("%s: %.3f %s\n", name.c_str(), value, unit);
}

double ms_since(clock_type::time_point t0) {
    return std::chrono::duration<double, std::milli>(clock_type::now() - t0).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

fs::path temp_dir() {
    std::string pattern = (fs::temp_directory_path() / "lt-bench-gfx-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return fs::temp_directory_path() / "lt-bench-gfx";
    return pattern;
}

struct Placed {
    lt::SpriteId sprite;
    double x, y;
    lt::SpriteStyle style;
};

}  // namespace

int main(int argc, char** argv) {
    const bool headless = argc > 1 && std::string(argv[1]) == "--video=none";
    lt::EngineOptions o;
    o.video = headless ? lt::VideoMode::None : lt::VideoMode::Offscreen;
    o.width = 1280;
    o.height = 720;
    o.seed = 1;
    o.save_dir = temp_dir();
    {
        lt::Engine engine(o);
        lt::Gfx& gfx = engine.gfx();
        gfx.set_port_size(1280, 720);
        gfx.set_view(0, 0, 1280, 720);

        // Eight 64 x 64 pictures: discs of different colours with soft edges; once in the
        // atlas (the default for small pictures) and once as textures of their own.
        auto make_textures = [&](bool atlas) {
            gfx.sprites().set_atlas(atlas);
            std::vector<lt::SpriteId> out;
            for (int t = 0; t < 8; ++t) {
                std::vector<std::uint8_t> px(64 * 64 * 4);
                for (int y = 0; y < 64; ++y)
                    for (int x = 0; x < 64; ++x) {
                        const double d = std::hypot(x - 31.5, y - 31.5);
                        std::uint8_t* p = &px[static_cast<std::size_t>(y * 64 + x) * 4];
                        p[0] = static_cast<std::uint8_t>(40 + 27 * t);
                        p[1] = static_cast<std::uint8_t>(200 - 20 * t);
                        p[2] = static_cast<std::uint8_t>(90 + 15 * t);
                        p[3] = static_cast<std::uint8_t>(std::clamp((32 - d) * 64, 0.0, 255.0));
                    }
                const lt::SpriteId s = gfx.sprites().add_pixels("bench", 64, 64, px);
                gfx.sprites().set_origin(s, 32, 32);
                out.push_back(s);
            }
            gfx.sprites().set_atlas(true);
            return out;
        };
        auto scene_of = [](const std::vector<lt::SpriteId>& textures, bool sorted) {
            std::vector<Placed> scene;
            for (int i = 0; i < 2000; ++i) {
                const double k = i * 0.618034;
                const double scale = 0.5 + std::fmod(k, 1.0);
                scene.push_back({textures[static_cast<std::size_t>(i % 8)],
                                 std::fmod(k * 1280, 1280.0),
                                 std::fmod(k * 7919, 720.0),
                                 {scale, scale, std::fmod(k * 360, 360.0), lt::c_white, 0.9}});
            }
            if (sorted)
                std::stable_sort(scene.begin(), scene.end(), [](const Placed& a, const Placed& b) {
                    return a.sprite.index < b.sprite.index;
                });
            return scene;
        };

        auto run = [&](const std::string& name, const std::vector<Placed>& scene) {
            std::vector<double> queue, submit, frame;
            int calls = 0;
            for (int f = 0; f < 60; ++f) {
                const auto t0 = clock_type::now();
                gfx.begin_frame(lt::c_black);
                gfx.begin_room_draw();
                gfx.flush();
                const int before = gfx.stats().draw_calls;
                const auto t1 = clock_type::now();
                for (const Placed& p : scene) gfx.draw_sprite(p.sprite, 0, p.x, p.y, p.style);
                const double queue_ms = ms_since(t1);
                gfx.flush();
                const double submit_ms = ms_since(t1);
                calls = gfx.stats().draw_calls - before;
                gfx.end_room_draw();
                gfx.end_frame();
                if (gfx.gpu()) gfx.gpu()->finish();
                if (f >= 10) {
                    queue.push_back(queue_ms);
                    submit.push_back(submit_ms);
                    frame.push_back(ms_since(t0));
                }
            }
            figure(name + "_queue", median(queue), "ms");
            figure(name + "_submit", median(submit), "ms");
            figure(name + "_frame", median(frame), "ms");
            figure(name + "_draw_calls", calls, "calls");
        };
        const auto atlas = make_textures(true), own = make_textures(false);
        run("sprites_2000_from_8_textures_interleaved", scene_of(atlas, false));
        run("sprites_2000_from_8_textures_sorted", scene_of(atlas, true));
        run("sprites_2000_from_8_own_textures_interleaved", scene_of(own, false));
        run("sprites_2000_from_8_own_textures_sorted", scene_of(own, true));

        // The empty frame: clearing the game picture and showing it in the window.
        {
            std::vector<double> frame;
            for (int f = 0; f < 40; ++f) {
                const auto t0 = clock_type::now();
                gfx.begin_frame(lt::c_black);
                gfx.begin_room_draw();
                gfx.end_room_draw();
                gfx.end_frame();
                if (gfx.gpu()) gfx.gpu()->finish();
                if (f >= 10) frame.push_back(ms_since(t0));
            }
            figure("empty_frame", median(frame), "ms");
        }

        // A UI text: laid out, rendered and made a sprite through a target, as the shell does.
        {
            std::vector<double> times;
            for (int i = 0; i < 30; ++i) {
                const auto t0 = clock_type::now();
                lt::TextRender_create(
                    "Do you want to leave the game?\nТы хочешь выйти из игры? " + std::to_string(i),
                    32, 6, 600);
                const int w = lt::TextRender_getWidth(), h = lt::TextRender_getHeight();
                const lt::TargetId t = gfx.create_target(w, h);
                lt::TextRender_make(t);
                const lt::SpriteId s = gfx.sprite_from_target(t, 0, 0, w, h);
                gfx.free_target(t);
                gfx.sprites().remove(s);
                times.push_back(ms_since(t0));
            }
            figure("text_to_sprite_two_lines", median(times), "ms");
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    figure("peak_rss", usage.ru_maxrss / 1024.0, "MiB");
    std::error_code ec;
    fs::remove_all(o.save_dir, ec);
    return 0;
}
