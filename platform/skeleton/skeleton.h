#pragma once
// Skeletons in the Spine JSON format: the shared data of one file (with its atlas and pages) and
// the animation state one entity plays on it. Our own runtime, written from the format's
// documentation.
//
// What the loader reads (anything else in a file is refused with an error, or noted once in the
// log and left out where the list says so):
// - Files: "name.json" with its text atlas and the atlas's PNG pages beside that. The atlas is
//   the one given, else "name.atlas" (or "name.atlas.txt") beside the file, else the one named
//   without the file's last dash-part ("hero-pro.json" and "hero-ess.json" share "hero.atlas"),
//   else the only .atlas file of the folder. The "spine" version in "skeleton" must start with
//   4.0, 4.1 or 4.2 (a file without one is read as 4.2). Skins are the 4.x list form.
// - Bones: name, parent (a bone listed earlier), length, x, y, rotation, scaleX, scaleY, shearX,
//   shearY, "inherit" (4.2) or "transform" (4.1): normal, onlyTranslation,
//   noRotationOrReflection, noScale, noScaleOrReflection; "skin" (bone active only in the skins
//   that list it).
// - Slots: name, bone, color (RRGGBBAA), attachment, blend (normal, additive; multiply and
//   screen are drawn as normal). "dark" (two-colour tint) is read and ignored.
// - Skins: the default skin and named skins with their attachments and their "bones", "ik",
//   "transform", "path" and "physics" lists. Attachments (the key is the name the skin holds;
//   "name" and "path" name the atlas region): region (x, y, rotation, scaleX, scaleY, width and
//   height, by default the region's original size, color), mesh (uvs 0..1 across the original image
//   with v down from its top, triangles, vertices weighted or not, color; hull and edges unused),
//   linkedmesh (parent, skin, timelines), boundingbox, clipping (end slot; the polygon is split
//   into triangles that clip what is drawn), point, path (closed, constantSpeed, lengths, vertices
//   weighted or not; followed by path constraints, not drawn). "sequence" shows its setup
//   frame (path + zero-padded number).
// - Constraints, run in their "order": ik (one or two bones, mix, softness, bendPositive,
//   compress, stretch, uniform, skin); transform (offsets rotation, x, y, scaleX, scaleY,
//   shearY; mixRotate, mixX, mixY, mixScaleX, mixScaleY, mixShearY; local, relative, skin);
//   path (bones along the path of the target slot; positionMode fixed or percent, spacingMode
//   length, fixed, percent or proportional, rotateMode tangent, chain or chainScale; rotation,
//   position, spacing, mixRotate, mixX, mixY, skin); physics (4.2: bone; x, y, rotate, scaleX,
//   shearX; limit, fps, inertia, strength, damping, mass, wind, gravity, mix and their "Global"
//   flags, skin), simulated by our own damped-spring model (skeleton_physics.cpp) in steps of
//   1/fps seconds as the animation advances.
// - Events by name (their int, float, string and audio values are not kept).
// - Animations: bone rotate, translate, translatex/y, scale, scalex/y, shear, shearx/y, inherit;
//   slot attachment, rgba, rgb, alpha, rgba2 and rgb2 (light colour only); deform (under
//   "attachments", meshes and paths); drawOrder; events; ik and transform mixes; path position,
//   spacing and mix; physics inertia, strength, damping, mass, wind, gravity, mix (for one
//   constraint, or under "" for every one global in that value) and reset. Curves: linear (no
//   "curve"), "stepped", or the 4.x Bézier list (cx1, cy1, cx2, cy2 per value, handle times in
//   seconds and values in the property's own units; deform curves use 0..1). Sequence keys are
//   ignored.
// - Atlas: pages with "size", "pma" (premultiplied alpha; format, filter, repeat and scale are
//   accepted and not used) and regions with "bounds" or "xy"/"size", "offsets" or
//   "orig"/"offset" (trimmed borders: left and bottom, then the original size), "rotate"
//   (false, true = 90, or 90/180/270: the region is stored turned that far counter-clockwise in
//   the page; "bounds" give the size in the image's own orientation) and "index". Page file names
//   must lie beside the atlas (no absolute paths, no "..").
// - A slot's setup attachment comes from the default skin; the setup pose (the sprite's size)
//   takes it from the first skin that has it when the default skin does not.
// Limits: 64 MiB of JSON nested at most 64 deep, 2048 bones, slots and constraints each, 4096
// skins, 65536 attachments, 65535 vertices per attachment (clipping 1024), 10000 animations and
// events, 4 million keys, key times up to 100000 s; atlases of 8 MiB, 64 pages and pages of at
// most 8192 pixels a side; a setup pose within 1048576 units of the origin.
//
// Time: frames are counted at 60 a second of animation time. Colours are the engine's 24-bit
// numbers. Coordinates: the file's y axis points up; bounds and drawing are in room orientation
// (y down) around the skeleton's origin, which is the entity's position.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/gfx.h"

namespace lt {

class Log;
class SkeletonData;

// Loads "file.json" with its atlas (`atlas_path`, or the one found as listed above). Returns
// null and fills error on failure; an error for a missing atlas names the files tried. Without
// a GPU the pages are only checked (their sizes read), not decoded. What the file holds beyond
// what is played is written to `log` in one line, each skipped part named. A file read ahead
// (read_skeleton_ahead) is taken from the loader.
std::shared_ptr<const SkeletonData> load_skeleton(const std::string& json_path, SpriteStore& store,
                                                  std::string* error, Log* log = nullptr,
                                                  const std::string& atlas_path = {});

// Reads the file ahead on the sprite store's loader (its JSON parsed, its atlas read and the
// atlas's pages decoded), for a later load_skeleton of the same path without an atlas path.
void read_skeleton_ahead(const std::string& json_path, SpriteStore& store);

// A sprite that stands for the skeleton (named `name`, else by its path): its size, origin and
// bounding box are those of the setup pose; drawing the sprite draws the setup pose. No sprite
// (and `error` filled) on failure.
SpriteId load_skeleton_sprite(const std::string& json_path, SpriteStore& store,
                              LoadError* error = nullptr, Log* log = nullptr,
                              const std::string& name = {});

// Width, height and origin of the setup pose, for the sprite that stands for the skeleton.
struct SkeletonBounds {
    double left = 0, top = 0, right = 0, bottom = 0;
};
SkeletonBounds skeleton_setup_bounds(const SkeletonData& data);

std::vector<std::string> skeleton_animation_names(const SkeletonData& data);
std::vector<std::string> skeleton_skin_names(const SkeletonData& data);
// Duration of an animation in seconds; 0 for an unknown name.
double skeleton_animation_duration(const SkeletonData& data, std::string_view animation);

// Draws the setup pose (default skin) at (x, y).
void draw_skeleton_setup(Gfx& gfx, const SkeletonData& data, double x, double y,
                         const SpriteStyle& style);

// A bone's world transform in skeleton space (the file's y axis up): its x axis (a, c), its y
// axis (b, d), its position, and the angle of its x axis in degrees.
struct BoneTransform {
    double a = 1, b = 0, c = 0, d = 1, x = 0, y = 0;
    double rotation = 0;
};

// How a picture made into an attachment sits on its slot's bone: the picture's point at its
// origin plus (xoffset, yoffset) (picture pixels, y down) lies on the bone; the picture is scaled
// and turned (degrees, counter-clockwise) around that point.
struct AttachmentPlacement {
    double frame = 0;
    double xoffset = 0, yoffset = 0;
    double xscale = 1, yscale = 1;
    double angle = 0;
};

class SkeletonInstance {
public:
    // Starts with the default skin and the file's first animation looping on track 0.
    explicit SkeletonInstance(std::shared_ptr<const SkeletonData> data);
    ~SkeletonInstance();

    const SkeletonData& data() const { return *data_; }

    // Animations (track 0 unless given). False when the skeleton has no such animation. Asking
    // for the animation a track is already playing changes nothing unless it has ended (a
    // non-looping one), which starts it again. A change mixes from the old pose over the mix time.
    bool set_animation(std::string_view name, bool loop = true, int track = 0);
    std::string animation(int track = 0) const;
    bool has_animation(std::string_view name) const;
    void set_mix(std::string_view from, std::string_view to, double seconds);
    void set_default_mix(double seconds);
    // Stops a track; track 0 then shows the setup pose.
    void clear_track(int track);

    // Frames are counted at 60 a second of animation time (track 0). A looping animation's frame
    // wraps into [0, frame count); a non-looping one's is held between 0 and its end.
    double frame() const;
    int frame_count() const;
    void set_frame(double frame);

    // Skins: one by name, or several combined (a later one wins where two hold the same
    // attachment name); the default skin is always consulted last. False (nothing changes) when
    // a name is unknown.
    bool set_skin(std::string_view name);
    bool set_skins(const std::vector<std::string>& names);
    bool has_skin(std::string_view name) const;

    std::vector<std::string> slot_names() const;
    // Shows the named attachment (looked up through the skins and the run-time attachments) on
    // the slot until changed; an empty name empties the slot. Animation keys still apply on top.
    bool set_attachment(std::string_view slot, std::string_view attachment);
    // An attachment made at run time from a picture, set on a named slot. The first form names it
    // after the slot and centres the picture on the bone.
    bool set_attachment_sprite(std::string_view slot, SpriteId sprite, const SpriteStore& store);
    bool set_attachment_sprite(std::string_view slot, std::string_view name, SpriteId sprite,
                               const SpriteStore& store, const AttachmentPlacement& placement);
    // Multiplies the slot's colour (and its opacity) from now on.
    void set_slot_color(std::string_view slot, int color, double alpha);

    // Advances by `frames` animation frames; true when the animation on track 0 ended (or looped)
    // during this advance.
    bool advance(double frames);
    // Event names fired during the last advance.
    const std::vector<std::string>& events() const;

    // The pose's bone in skeleton space; false for an unknown bone.
    bool bone(std::string_view name, BoneTransform& out) const;

    void draw(Gfx& gfx, double x, double y, const SpriteStyle& style) const;
    // The current pose's drawn extent around the origin, room orientation, unscaled.
    SkeletonBounds bounds() const;

private:
    struct State;
    void pose() const;
    std::shared_ptr<const SkeletonData> data_;
    std::unique_ptr<State> state_;
};

}  // namespace lt
