#pragma once
// The shared data of one skeleton file: bones, slots, skins with their attachments, constraints,
// events and animations, and the atlas pages the attachments draw from. Built once by the loader
// and only read afterwards, by every instance that plays it.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/color.h"
#include "platform/skeleton/skeleton.h"

namespace lt {

class Texture;

namespace skel {

enum class Inherit : std::uint8_t {
    Normal,
    OnlyTranslation,
    NoRotationOrReflection,
    NoScale,
    NoScaleOrReflection
};

// Multiply and screen blending are drawn as normal (the loader notes them).
enum class SlotBlend : std::uint8_t { Normal, Additive };

// A bone's local transform: the setup pose, or a pose an animation made of it.
struct BoneLocal {
    double x = 0, y = 0;
    double rotation = 0;  // degrees, counter-clockwise (the file's y axis points up)
    double scale_x = 1, scale_y = 1;
    double shear_x = 0, shear_y = 0;
    Inherit inherit = Inherit::Normal;
};

struct BoneData {
    std::string name;
    int parent = -1;  // always an earlier bone, so the list is in update order
    double length = 0;
    BoneLocal setup;
    bool skin_required = false;  // active only while a skin lists it
};

struct SlotData {
    std::string name;
    int bone = 0;
    Rgba color;
    std::string attachment;  // the setup attachment's name; empty for none
    SlotBlend blend = SlotBlend::Normal;
};

struct AtlasPage {
    std::string file;
    int width = 0, height = 0;
    bool premultiplied = false;
    std::shared_ptr<Texture> texture;  // null when nothing draws
};

// Where an image lies in its page. The packed rectangle may be turned (counter-clockwise) and
// trimmed of transparent borders; `uv` maps a point of the original image onto the page.
struct AtlasRegion {
    std::string name;
    int index = -1;
    int page = 0;
    int x = 0, y = 0;                // top-left corner of the packed rectangle in the page
    int width = 0, height = 0;       // packed size, in the image's own orientation
    int offset_x = 0, offset_y = 0;  // trimmed pixels at the left and at the bottom
    int original_width = 0, original_height = 0;
    int degrees = 0;  // 0, 90, 180 or 270

    // (s, t) run from the original image's top-left (0, 0) to its bottom-right (1, 1).
    void uv(double s, double t, const AtlasPage& page, float& u, float& v) const;
};

enum class AttachmentKind : std::uint8_t { Region, Mesh, BoundingBox, Clipping, Point, Path };

// Region attachments are stored as four-vertex meshes, so one drawing path serves both.
struct AttachmentData {
    AttachmentKind kind = AttachmentKind::Region;
    std::string name;
    int slot = -1;
    Rgba color;
    std::shared_ptr<Texture> texture;  // null when nothing draws
    bool premultiplied = false;
    int vertex_count = 0;
    bool weighted = false;
    // Unweighted: x, y per vertex in the slot's bone space. Weighted: x, y, weight per influence.
    std::vector<double> vertices;
    // Weighted only: per vertex, the number of influences followed by their bone indices.
    std::vector<int> influences;
    std::vector<float> uvs;                // page coordinates, two per vertex
    std::vector<float> region_uvs;         // meshes: the file's uvs (for linked meshes)
    std::vector<std::uint16_t> triangles;  // indices, three per triangle
    int end_slot = -1;                     // clipping: the last slot it clips
    // Paths: three vertices per point (in handle, point, out handle); `lengths` are the setup
    // pose's lengths from the start to the end of each curve.
    bool closed = false, constant_speed = true;
    std::vector<double> lengths;
    double point_x = 0, point_y = 0, point_rotation = 0;  // point attachments
    int deform_source = -1;  // the attachment whose deform keys this one follows

    // Deform keys hold x, y offsets per vertex (unweighted) or per influence (weighted).
    std::size_t deform_size() const { return weighted ? vertices.size() / 3 * 2 : vertices.size(); }
};

struct SkinData {
    std::string name;
    // Per slot: attachment names and their indices in SkeletonData::attachments.
    std::vector<std::vector<std::pair<std::string, int>>> by_slot;
    // Skin-only bones and constraints it switches on.
    std::vector<int> bones, ik, transforms, paths, physics;

    int find(int slot, std::string_view name) const;
};

struct IkData {
    std::string name;
    int order = 0;
    bool skin_required = false;
    std::vector<int> bones;  // one, or a parent and its child
    int target = 0;
    double mix = 1, softness = 0;
    bool bend_positive = true, compress = false, stretch = false, uniform = false;
};

struct TransformData {
    std::string name;
    int order = 0;
    bool skin_required = false;
    std::vector<int> bones;
    int target = 0;
    double offset_rotation = 0, offset_x = 0, offset_y = 0;
    double offset_scale_x = 0, offset_scale_y = 0, offset_shear_y = 0;
    // rotate, x, y, scale x, scale y, shear y
    double mix[6] = {1, 1, 1, 1, 1, 1};
    bool local = false, relative = false;
};

enum class PositionMode : std::uint8_t { Percent, Fixed };
enum class SpacingMode : std::uint8_t { Length, Fixed, Percent, Proportional };
enum class RotateMode : std::uint8_t { Tangent, Chain, ChainScale };

struct PathData {
    std::string name;
    int order = 0;
    bool skin_required = false;
    std::vector<int> bones;  // in the order they are placed along the path
    int target = 0;          // the slot whose path attachment the bones follow
    PositionMode position_mode = PositionMode::Percent;
    SpacingMode spacing_mode = SpacingMode::Length;
    RotateMode rotate_mode = RotateMode::Tangent;
    double offset_rotation = 0;
    double position = 0, spacing = 0;
    double mix_rotate = 1, mix_x = 1, mix_y = 1;
};

// The animated values of a physics constraint (timelines key them, one by one or for every
// constraint marked global for that value).
struct PhysicsValues {
    double inertia = 1, strength = 100, damping = 1, mass_inverse = 1, wind = 0, gravity = 0,
           mix = 1;
};

struct PhysicsData {
    std::string name;
    int order = 0;
    bool skin_required = false;
    int bone = 0;
    // How much of the simulated motion reaches each property, 0..1.
    double x = 0, y = 0, rotate = 0, scale_x = 0, shear_x = 0;
    double limit = 5000;     // units a second beyond which movement adds no more motion
    double step = 1 / 60.0;  // seconds of one simulation step
    PhysicsValues setup;
    // Per value of PhysicsValues in its order: keyed by the timelines that name no constraint.
    bool global[7] = {};
};

struct EventData {
    std::string name;
};

// A cubic Bézier between two keys (t1, v1) and (t2, v2) with handles (cx1, cy1), (cx2, cy2):
// time on one axis, the value on the other. Kept as polynomials in the curve parameter with
// the time at nine even steps of it, which brackets the parameter for a few Newton steps.
class Bezier {
public:
    Bezier() = default;
    // The handles' times must lie between the keys' (so time only moves forward along the curve).
    Bezier(double t1, double v1, double cx1, double cy1, double cx2, double cy2, double t2,
           double v2);
    double value_at(double t) const;

private:
    static constexpr int steps = 8;
    double t1_ = 0, t2_ = 1, v1_ = 0, v2_ = 1;
    double xa_ = 0, xb_ = 0, xc_ = 1, ya_ = 0, yb_ = 0,
           yc_ = 1;  // x(s) = ((xa s + xb) s + xc) s + t1
    double xs_[steps + 1] = {};
};

enum class CurveType : std::uint8_t { Linear, Stepped, Bezier };

enum class TimelineKind : std::uint8_t {
    Rotate,
    Translate,
    TranslateX,
    TranslateY,
    Scale,
    ScaleX,
    ScaleY,
    Shear,
    ShearX,
    ShearY,
    Inherit,
    Rgba,
    Rgb,
    Alpha,
    Rgba2,
    Rgb2,
    Attachment,
    Deform,
    DrawOrder,
    Event,
    Ik,
    Transform,
    PathPosition,
    PathSpacing,
    PathMix,
    // Physics values, in the order of PhysicsValues; a target of -1 keys every constraint whose
    // value is global.
    PhysicsInertia,
    PhysicsStrength,
    PhysicsDamping,
    PhysicsMass,
    PhysicsWind,
    PhysicsGravity,
    PhysicsMix,
    PhysicsReset
};

// One property's keys. Numeric timelines keep `width` values per key with a curve per key (the
// segment to the next key); the others keep one entry per key in their own list.
struct Timeline {
    TimelineKind kind = TimelineKind::Rotate;
    int target = -1;      // bone, slot or constraint
    int attachment = -1;  // deform: the attachment deformed
    int width = 1;
    std::vector<double> times;
    std::vector<double> values;
    std::vector<CurveType> curves;
    std::vector<int> bezier_first;  // per key: index of its first Bézier (one per value), or -1
    std::vector<Bezier> beziers;
    std::vector<std::string> names;           // attachment keys ("" clears the slot)
    std::vector<std::vector<int>> orders;     // draw order keys (empty: the setup order)
    std::vector<int> events;                  // event keys
    std::vector<std::vector<float>> deforms;  // deform keys: full offset lists
    std::vector<Inherit> inherits;            // inherit keys
    std::vector<std::uint8_t> flags;          // IK keys: bend positive, compress, stretch bits

    // The key at or before `time`, -1 before the first.
    int key_at(double time) const;
    // Value `i` at `time` (numeric timelines; `time` at or after the first key).
    double value(double time, int i) const;
    // 0..1 between key k and the next (deform timelines).
    double fraction(double time, int k) const;
};

struct AnimationData {
    std::string name;
    double duration = 0;  // seconds
    std::vector<Timeline> timelines;
};

enum class ConstraintKind : std::uint8_t { Ik, Transform, Path, Physics };

// A constraint in update order.
struct ConstraintRef {
    ConstraintKind kind = ConstraintKind::Ik;
    int index = 0;
};

// The drawn triangles of one pose in skeleton space (the file's y axis up), grouped in runs that
// share a texture and a blend mode.
struct MeshVertex {
    float x, y, u, v;
    Rgba color;
};
struct MeshRun {
    const Texture* texture = nullptr;
    bool premultiplied = false;
    SlotBlend blend = SlotBlend::Normal;
    std::size_t first = 0, count = 0;
};
struct PosedMesh {
    std::vector<MeshVertex> vertices;  // three per triangle
    std::vector<MeshRun> runs;
    SkeletonBounds bounds;  // room orientation (y down), relative to the skeleton's origin
};

}  // namespace skel

class SkeletonData {
public:
    std::string file;
    std::vector<skel::BoneData> bones;
    std::vector<skel::SlotData> slots;
    std::vector<skel::SkinData> skins;  // the default skin first (it may be empty)
    std::vector<skel::AttachmentData> attachments;
    std::vector<skel::IkData> ik;
    std::vector<skel::TransformData> transforms;
    std::vector<skel::PathData> paths;
    std::vector<skel::PhysicsData> physics;
    std::vector<skel::ConstraintRef> constraint_order;
    std::vector<skel::EventData> events;
    std::vector<skel::AnimationData> animations;
    std::vector<skel::AtlasPage> pages;
    // Per bone, every bone below it in update order.
    std::vector<std::vector<int>> descendants;
    skel::PosedMesh setup_mesh;

    int find_bone(std::string_view name) const;
    int find_slot(std::string_view name) const;
    int find_skin(std::string_view name) const;
    int find_animation(std::string_view name) const;
    int find_ik(std::string_view name) const;
    int find_transform(std::string_view name) const;
    int find_path(std::string_view name) const;
    int find_physics(std::string_view name) const;
    int find_event(std::string_view name) const;
};

}  // namespace lt
