// skeleton-shot SKELETON.json ANIMATION SECONDS OUT.png [--skin NAME] [--scale N] [--atlas FILE]
// Renders one pose of a skeleton offscreen (the animation played up to SECONDS, or to its end,
// frame by frame so that physics moves as in the game) on a light grey background with a margin
// around the pose, and writes it as a PNG. --scale enlarges small skeletons for a closer look;
// --atlas names the atlas when it is not found as the game finds it (named after the skeleton,
// else after it without its last dash-part, else the only .atlas file of its folder).

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/gfx/gpu_backend.h"
#include "platform/runtime/video.h"
#include "platform/skeleton/skeleton.h"

namespace {

constexpr int margin = 16;
constexpr int max_side = 4096;

int usage(const char* why) {
    std::fprintf(stderr,
                 "skeleton-shot: %s\n"
                 "usage: skeleton-shot SKELETON.json ANIMATION SECONDS OUT.png [--skin NAME] "
                 "[--scale N] [--atlas FILE]\n",
                 why);
    return 2;
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? "(none)" : out;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string skin, atlas;
    double scale = 1;
    for (std::size_t i = 0; i < args.size();) {
        if (args[i] == "--skin" || args[i] == "--scale" || args[i] == "--atlas") {
            if (i + 1 >= args.size()) return usage((args[i] + " needs a value").c_str());
            if (args[i] == "--skin") {
                skin = args[i + 1];
            } else if (args[i] == "--atlas") {
                atlas = args[i + 1];
            } else {
                char* end = nullptr;
                scale = std::strtod(args[i + 1].c_str(), &end);
                if (*end != '\0' || !(scale > 0 && scale <= 64)) return usage("bad --scale");
            }
            args.erase(args.begin() + static_cast<long>(i),
                       args.begin() + static_cast<long>(i) + 2);
        } else if (args[i].rfind("--", 0) == 0) {
            return usage(("unknown option " + args[i]).c_str());
        } else {
            ++i;
        }
    }
    if (args.size() != 4) return usage("wrong number of arguments");
    const std::string& json = args[0];
    const std::string& animation = args[1];
    const std::string& out = args[3];
    char* end = nullptr;
    const double seconds = std::strtod(args[2].c_str(), &end);
    if (end == args[2].c_str() || *end != '\0' || !std::isfinite(seconds) || seconds < 0)
        return usage("SECONDS must be a number of seconds, 0 or more");

    // Only drawing is needed: an offscreen GL context, no engine, no sound.
    std::string error;
    if (!lt::Video::acquire(lt::VideoMode::Offscreen, 64, 64, &error)) {
        std::fprintf(stderr, "skeleton-shot: %s\n", error.c_str());
        return 1;
    }
    lt::Log log;
    lt::Gfx gfx(std::make_unique<lt::GpuBackend>(log), log, 64, 64);
    auto data = lt::load_skeleton(json, gfx.sprites(), &error, &log, atlas);
    if (!data) {
        std::fprintf(stderr, "skeleton-shot: %s\n", error.c_str());
        return 1;
    }
    lt::SkeletonInstance pose(data);
    if (!skin.empty() && !pose.set_skin(skin)) {
        std::fprintf(stderr, "skeleton-shot: no skin \"%s\"; skins: %s\n", skin.c_str(),
                     joined(lt::skeleton_skin_names(*data)).c_str());
        return 1;
    }
    if (!pose.set_animation(animation, false)) {
        std::fprintf(stderr, "skeleton-shot: no animation \"%s\"; animations: %s\n",
                     animation.c_str(), joined(lt::skeleton_animation_names(*data)).c_str());
        return 1;
    }
    // Frame by frame, as the world plays it; the last step lands on the time asked for.
    const double frames = std::min(seconds, lt::skeleton_animation_duration(*data, animation)) * 60;
    for (double done = 0; done < frames; done += 1) pose.advance(std::min(1.0, frames - done));
    lt::SkeletonBounds b = pose.bounds();
    b = {b.left * scale, b.top * scale, b.right * scale, b.bottom * scale};
    const int w =
        std::clamp(static_cast<int>(std::ceil(b.right - b.left)) + 2 * margin, 1, max_side);
    const int h =
        std::clamp(static_cast<int>(std::ceil(b.bottom - b.top)) + 2 * margin, 1, max_side);
    gfx.begin_frame(lt::c_black);
    const lt::TargetId target = gfx.create_target(w, h);
    gfx.set_target(target);
    gfx.clear(lt::make_color_rgb(221, 221, 221), 1);
    pose.draw(gfx, margin - b.left, margin - b.top, {scale, scale});
    const bool written = gfx.save_target_png(target, out);
    gfx.reset_target();
    gfx.free_target(target);
    gfx.end_frame();
    if (!written) {
        std::fprintf(stderr, "skeleton-shot: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("skeleton-shot: %s %dx%d, \"%s\" frame %.1f of %d\n", out.c_str(), w, h,
                animation.c_str(), pose.frame(), pose.frame_count());
    return 0;
}
