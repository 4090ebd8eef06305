#pragma once
// Skeletons written in the Spine JSON format (4.1) with their text atlas and PNG pages. A skeleton
// uses only plain, well-documented features: bones, slots, region attachments, named skins,
// rotate / translate / scale and slot colour / attachment timelines with linear or stepped keys,
// and events. Times are given in frames at 60 a second and written in seconds.
//
// A skeleton can also be posed at a frame by the generator itself: the previews on the contact
// sheet and the splash's coverage check use that.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tools/asset_gen/canvas.h"
#include "tools/asset_gen/picture.h"
#include "tools/asset_gen/plan.h"

namespace lt::assets {

inline constexpr const char* spine_version = "4.1.24";

struct Rgba {
    double r = 1, g = 1, b = 1, a = 1;
};

// An image packed into the atlas; `draw` paints a canvas of width x height.
struct RegionSpec {
    std::string name;
    int width = 0, height = 0;
    DrawFn draw;
};

struct BoneSpec {
    std::string name, parent;  // parent empty for the root
    double x = 0, y = 0, rotation = 0, scale_x = 1, scale_y = 1;
};

struct AttachmentSpec {
    std::string name;    // the attachment's name on its slot
    std::string region;  // the atlas region it shows
    double x = 0, y = 0, rotation = 0, scale_x = 1, scale_y = 1;
    double width = 0, height = 0;  // size in skeleton units; 0 = the region's own size
};

struct SlotSpec {
    std::string name, bone;
    Rgba color;
    std::string attachment;  // shown in the setup pose; empty = none
};

// A named skin: attachments per slot.
struct SkinSpec {
    std::string name;
    std::map<std::string, std::vector<AttachmentSpec>> attachments;
};

struct Key {
    double frame = 0;
    double a = 0, b = 0;   // rotate: a; translate and scale: a = x, b = y
    bool stepped = false;  // hold this key's value until the next key
};
struct ColorKey {
    double frame = 0;
    Rgba color;
    bool stepped = false;
};
struct AttachmentKey {
    double frame = 0;
    std::string name;  // empty = no attachment
};

struct BoneTimelines {
    std::vector<Key> rotate, translate, scale;
};
struct SlotTimelines {
    std::vector<ColorKey> rgba;
    std::vector<AttachmentKey> attachment;
};
struct EventKey {
    double frame = 0;
    std::string name;
};

struct AnimationSpec {
    std::string name;
    std::map<std::string, BoneTimelines> bones;
    std::map<std::string, SlotTimelines> slots;
    std::vector<EventKey> events;
};

struct SkeletonSpec {
    std::string path;              // the ".json" path; the atlas and page are named after it
    double width = 0, height = 0;  // the setup pose's box, centred on the skeleton's origin
    std::vector<RegionSpec> regions;
    std::vector<BoneSpec> bones;
    std::vector<SlotSpec> slots;  // in draw order
    std::vector<SkinSpec> skins;  // the first is "default"
    std::vector<std::string> event_names;
    std::vector<AnimationSpec> animations;

    const AnimationSpec* animation(const std::string& name) const;
    double last_frame(const AnimationSpec& anim) const;
};

// The Spine JSON text of the skeleton and the atlas text for packed pages.
std::string skeleton_json(const SkeletonSpec& spec);

// Adds the job that writes the skeleton, its atlas and page(s), with their manifest entries.
void add_skeleton(AssetPlan& plan, std::shared_ptr<const SkeletonSpec> spec);

// A posed slot: the region drawn, its transform from image pixels to skeleton units (y up), and
// its colour.
struct PosedSlot {
    std::string slot, region;
    double region_w = 0, region_h = 0;
    cairo_matrix_t matrix;  // image pixel (u, v), v down -> skeleton (x, y), y up
    Rgba color;
};
// With a skin named, attachments come from that skin and then the default skin; without one,
// from the first skin that holds the name.
std::vector<PosedSlot> pose(const SkeletonSpec& spec, const std::string& animation, double frame,
                            const std::string& skin = "");

// Paints the posed skeleton through the current transform (skeleton units, y up).
void render_pose(cairo_t* cr, const SkeletonSpec& spec, const std::string& animation, double frame,
                 const std::string& skin = "");

// Previews on the contact sheet.
struct SkeletonPreview {
    std::string path, animation;
    std::vector<double> frames;
    std::shared_ptr<const SkeletonSpec> spec;
    std::string skin;  // empty: the first skin holding each attachment
};
std::vector<SkeletonPreview> skeleton_previews();
// Draws the pose into a w x h box: the skeleton's box fitted and centred.
void draw_skeleton_pose(cairo_t* cr, const SkeletonPreview& preview, double frame, double w,
                        double h);

// The skeletons of the shell, for the previews and the checks.
std::shared_ptr<const SkeletonSpec> splash_spec();
std::shared_ptr<const SkeletonSpec> logo_spec();

}  // namespace lt::assets
