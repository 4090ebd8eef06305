// The constraints of the loader: IK, transform, path and physics constraints, their update order
// and their timelines.

#include <algorithm>

#include "platform/skeleton/skeleton_loader.h"

namespace lt::skel {
namespace {

// Each of the four lists is tested against this on its own, before its first entry is read.
constexpr std::size_t max_constraints = 2048;

// Turns a string member into the enumerator at the same position in `names`, so a table must list
// its words in the order the enum declares them: "fixed" is entry 1 of `positions` and becomes
// PositionMode::Fixed. Reordering either side alone would change the meaning of files without any
// message.
template <class Mode, std::size_t N>
Mode mode_named(const Json& c, const char* key, const char* const (&names)[N],
                const std::string& where) {
    // The first word of the table doubles as the default, so entry 0 must be the mode an absent
    // member stands for.
    const std::string value = text(c, key, names[0], where);
    for (std::size_t i = 0; i < N; ++i)
        if (value == names[i]) return static_cast<Mode>(i);
    // No value is returned after this, so the function relies on fail not coming back.
    fail(where + ": unknown " + key + " \"" + value + "\"");
}

// Every constraint list starts the same way: a list of objects, each with a new name.
template <class Data, class Find>
Data constraint_head(const Json& c, const char* kind, Find find, std::string& where) {
    // Tested first because the member reads below expect an object.
    if (!c.is_object()) fail(std::string(kind) + ": a constraint is not an object");
    Data d;
    // The name is read under the bare kind, as `where` can quote the name only once it is known.
    // From then on the caller's `where` serves the messages of the remaining members.
    d.name = text(c, "name", "", kind);
    where = std::string(kind) + " \"" + d.name + "\"";
    // Names are unique within one kind, since `find` searches that kind's list alone: a path may
    // share its name with an IK constraint. The readers append a constraint after its head is
    // read, so a repeat is caught against the entries before it.
    if (d.name.empty() || find(d.name) >= 0) fail(where + ": missing or repeated name");
    // An absent order reads as 0, so several constraints may hold the same number; it is not
    // checked for repeats here.
    d.order = integer(c, "order", 0, where);
    d.skin_required = boolean(c, "skin", false, where);
    return d;
}

}  // namespace

// Resolves the "bones" list to indices in the order the file gives them. Callers depend on that
// order: read_ik takes the first as the parent, and path bones are placed along the path in it.
// The bones must already be loaded, as both the size test and the lookup use data_.bones.
std::vector<int> SkeletonLoader::constraint_bones(const Json& c, const std::string& where) const {
    const Json* names = array_member(c, "bones", where);
    // An absent list and an empty one fail alike, so callers may use element 0 without a test.
    if (!names || names->empty()) fail(where + ": no bones");
    if (names->size() > data_.bones.size()) fail(where + ": too many bones");
    std::vector<int> out;
    for (const Json& n : *names) {
        if (!n.is_string()) fail(where + ": a bone name is not a string");
        out.push_back(bone_named(n.get<std::string>(), where));
    }
    return out;
}

// Hands each list in the root object to the reader of its kind; a kind the file leaves out is
// passed over. Bones and slots have to be in data_ before this runs, because the readers resolve
// their names at once.
void SkeletonLoader::read_constraints(const Json& root) {
    // The key serves both to find the list and to name it in messages. A new kind needs a row here
    // and a reader with the same signature.
    const std::pair<const char*, void (SkeletonLoader::*)(const Json&)> kinds[] = {
        {"ik", &SkeletonLoader::read_ik},
        {"transform", &SkeletonLoader::read_transforms},
        {"path", &SkeletonLoader::read_paths},
        {"physics", &SkeletonLoader::read_physics}};
    for (const auto& [key, read] : kinds)
        if (const Json* list = array_member(root, key, key)) {
            // Tested before the reader runs, so an oversized list adds nothing to data_.
            if (list->size() > max_constraints)
                fail(std::string("too many ") + key + " constraints");
            (this->*read)(*list);
        }
}

// Reads the IK constraints, each moving one bone or a parent with its direct child. The position
// in data_.ik becomes the target index of the IK timelines.
void SkeletonLoader::read_ik(const Json& list) {
    for (const Json& c : list) {
        std::string where;
        IkData ik = constraint_head<IkData>(
            c, "ik", [&](const std::string& n) { return data_.find_ik(n); }, where);
        ik.bones = constraint_bones(c, where);
        // With the empty list already refused by constraint_bones, one or two bones remain after
        // this.
        if (ik.bones.size() > 2) fail(where + ": more than two bones");
        // The parent must be named first and the child must hang directly from it. With
        // bones[5].parent equal to 3, the list 3, 5 passes, while 5, 3 fails because the parent of
        // bone 3 is an earlier bone. A grandchild fails too.
        if (ik.bones.size() == 2 &&
            data_.bones[static_cast<std::size_t>(ik.bones[1])].parent != ik.bones[0])
            fail(where + ": the second bone must be a child of the first");
        // An absent target is looked up as the empty name, so it goes through bone_named like a
        // misspelt one.
        ik.target = bone_named(text(c, "target", "", where), where);
        ik.mix = number(c, "mix", 1, where);
        ik.softness = number(c, "softness", 0, where);
        ik.bend_positive = boolean(c, "bendPositive", true, where);
        ik.compress = boolean(c, "compress", false, where);
        ik.stretch = boolean(c, "stretch", false, where);
        ik.uniform = boolean(c, "uniform", false, where);
        // Appended once complete, which also makes the name visible to the repeat test of the next
        // entry.
        data_.ik.push_back(std::move(ik));
    }
}

// Reads the transform constraints, which make a list of bones follow a target bone.
void SkeletonLoader::read_transforms(const Json& list) {
    for (const Json& c : list) {
        std::string where;
        TransformData t = constraint_head<TransformData>(
            c, "transform", [&](const std::string& n) { return data_.find_transform(n); }, where);
        t.bones = constraint_bones(c, where);
        t.target = bone_named(text(c, "target", "", where), where);
        // The offsets default to 0, those for scale included, so a constraint that gives none adds
        // no offset.
        t.offset_rotation = number(c, "rotation", 0, where);
        t.offset_x = number(c, "x", 0, where);
        t.offset_y = number(c, "y", 0, where);
        t.offset_scale_x = number(c, "scaleX", 0, where);
        t.offset_scale_y = number(c, "scaleY", 0, where);
        t.offset_shear_y = number(c, "shearY", 0, where);
        // The six slots run rotate, x, y, scale x, scale y, shear y. The transform timelines fill
        // their values in this same order, so the two must change together.
        t.mix[0] = number(c, "mixRotate", 1, where);
        t.mix[1] = number(c, "mixX", 1, where);
        // Y falls back on the x value just read, not on 1: a file with only "mixX": 0.5 gets 0.5
        // for both. The x line must therefore stay above this one.
        t.mix[2] = number(c, "mixY", t.mix[1], where);
        t.mix[3] = number(c, "mixScaleX", 1, where);
        // The scale pair follows the same rule as x and y.
        t.mix[4] = number(c, "mixScaleY", t.mix[3], where);
        t.mix[5] = number(c, "mixShearY", 1, where);
        t.local = boolean(c, "local", false, where);
        t.relative = boolean(c, "relative", false, where);
        data_.transforms.push_back(std::move(t));
    }
}

// Reads the path constraints, which place bones along the path attachment of a slot.
void SkeletonLoader::read_paths(const Json& list) {
    // These three tables are indexed by enum value through mode_named, and their first words are
    // the defaults: percent, length and tangent.
    static const char* const positions[] = {"percent", "fixed"};
    static const char* const spacings[] = {"length", "fixed", "percent", "proportional"};
    static const char* const rotations[] = {"tangent", "chain", "chainScale"};
    for (const Json& c : list) {
        std::string where;
        PathData p = constraint_head<PathData>(
            c, "path", [&](const std::string& n) { return data_.find_path(n); }, where);
        p.bones = constraint_bones(c, where);
        // The target here is a slot index, unlike the bone index that IK and transform constraints
        // keep in a member of the same name.
        p.target = slot_named(text(c, "target", "", where), where);
        p.position_mode = mode_named<PositionMode>(c, "positionMode", positions, where);
        p.spacing_mode = mode_named<SpacingMode>(c, "spacingMode", spacings, where);
        p.rotate_mode = mode_named<RotateMode>(c, "rotateMode", rotations, where);
        p.offset_rotation = number(c, "rotation", 0, where);
        p.position = number(c, "position", 0, where);
        p.spacing = number(c, "spacing", 0, where);
        p.mix_rotate = number(c, "mixRotate", 1, where);
        p.mix_x = number(c, "mixX", 1, where);
        // An absent "mixY" takes the mix_x read on the line before.
        p.mix_y = number(c, "mixY", p.mix_x, where);
        data_.paths.push_back(std::move(p));
    }
}

// Reads the physics constraints. Each acts on a single bone, and its animated values go to `setup`
// apart from the fixed ones.
void SkeletonLoader::read_physics(const Json& list) {
    // The order matches the fields of PhysicsValues and the seven entries of PhysicsData::global;
    // swapping two words would mark the wrong value as global.
    static const char* const globals[] = {"inertiaGlobal", "strengthGlobal", "dampingGlobal",
                                          "massGlobal",    "windGlobal",     "gravityGlobal",
                                          "mixGlobal"};
    for (const Json& c : list) {
        std::string where;
        PhysicsData p = constraint_head<PhysicsData>(
            c, "physics", [&](const std::string& n) { return data_.find_physics(n); }, where);
        p.bone = bone_named(text(c, "bone", "", where), where);
        p.x = number(c, "x", 0, where);
        p.y = number(c, "y", 0, where);
        p.rotate = number(c, "rotate", 0, where);
        p.scale_x = number(c, "scaleX", 0, where);
        p.shear_x = number(c, "shearX", 0, where);
        p.limit = number(c, "limit", 5000, where);
        const double fps = number(c, "fps", 60, where);
        // Written as a negated range so that NaN, which fails each comparison, is refused as well.
        // The lower bound also rules out a division by zero below.
        if (!(fps >= 1 && fps <= 1000)) fail(where + ": fps must lie between 1 and 1000");
        // Kept as seconds per step: 60 gives about 0.0167, and the permitted extremes give 1 and
        // 0.001.
        p.step = 1 / fps;
        PhysicsValues& v = p.setup;
        v.inertia = number(c, "inertia", 1, where);
        v.strength = number(c, "strength", 100, where);
        v.damping = number(c, "damping", 1, where);
        const double mass = number(c, "mass", 1, where);
        // Zero would make the inverse infinite; the negated form refuses NaN too.
        if (!(mass > 0)) fail(where + ": the mass must be above 0");
        // Stored as the inverse, so a mass of 4 becomes 0.25.
        v.mass_inverse = 1 / mass;
        v.wind = number(c, "wind", 0, where);
        v.gravity = number(c, "gravity", 0, where);
        v.mix = number(c, "mix", 1, where);
        for (std::size_t i = 0; i < std::size(globals); ++i)
            p.global[i] = boolean(c, globals[i], false, where);
        data_.physics.push_back(std::move(p));
    }
}

// Adds one animation's constraint timelines to `anim`. Names are resolved against data_, so
// read_constraints must have run first; a name that is not found fails the load. IK and transform
// entries are key lists themselves, while path and physics entries hold one list per value and go
// to readers of their own.
void SkeletonLoader::read_constraint_timelines(const Json& json, AnimationData& anim,
                                               const std::string& anim_where) {
    if (const Json* ik = object_member(json, "ik", anim_where)) {
        for (auto c = ik->begin(); c != ik->end(); ++c) {
            const std::string where = anim_where + " ik \"" + c.key() + "\"";
            const int index = data_.find_ik(c.key());
            if (index < 0) fail(where + ": no such IK constraint");
            // Mix and softness are the two numeric values of a key. The switches cannot be
            // interpolated, so they go to `flags` below.
            Timeline tl =
                numeric(TimelineKind::Ik, index, 2, *c, where, [&](const Json& k, double* out) {
                    out[0] = number(k, "mix", 1, where);
                    out[1] = number(k, "softness", 0, where);
                });
            // A second pass over the same keys in the same order gives one flag byte per key. A
            // key with no switches yields 1, as the bend is positive by default; adding "stretch":
            // true yields 1 | 4 = 5.
            for (const Json& k : *c)
                tl.flags.push_back(
                    static_cast<std::uint8_t>((boolean(k, "bendPositive", true, where) ? 1 : 0) |
                                              (boolean(k, "compress", false, where) ? 2 : 0) |
                                              (boolean(k, "stretch", false, where) ? 4 : 0)));
            anim.timelines.push_back(std::move(tl));
        }
    }
    if (const Json* tc = object_member(json, "transform", anim_where)) {
        for (auto c = tc->begin(); c != tc->end(); ++c) {
            const std::string where = anim_where + " transform \"" + c.key() + "\"";
            const int index = data_.find_transform(c.key());
            if (index < 0) fail(where + ": no such transform constraint");
            // Six values per key, laid out like TransformData::mix.
            anim.timelines.push_back(numeric(TimelineKind::Transform, index, 6, *c, where,
                                             [&](const Json& k, double* out) {
                                                 out[0] = number(k, "mixRotate", 1, where);
                                                 out[1] = number(k, "mixX", 1, where);
                                                 // The fallback is the x value of the same key, not
                                                 // the constraint's setup mix or the previous key;
                                                 // the scale pair below does likewise.
                                                 out[2] = number(k, "mixY", out[1], where);
                                                 out[3] = number(k, "mixScaleX", 1, where);
                                                 out[4] = number(k, "mixScaleY", out[3], where);
                                                 out[5] = number(k, "mixShearY", 1, where);
                                             }));
        }
    }
    if (const Json* paths = object_member(json, "path", anim_where))
        read_path_timelines(*paths, anim, anim_where);
    if (const Json* physics = object_member(json, "physics", anim_where))
        read_physics_timelines(*physics, anim, anim_where);
}

// Walks two levels, constraint name and then timeline name, and adds one timeline for each
// recognised entry.
void SkeletonLoader::read_path_timelines(const Json& json, AnimationData& anim,
                                         const std::string& anim_where) {
    for (auto c = json.begin(); c != json.end(); ++c) {
        const std::string at = anim_where + " path \"" + c.key() + "\"";
        const int index = data_.find_path(c.key());
        if (index < 0) fail(at + ": no such path constraint");
        if (!c->is_object()) fail(at + ": not an object");
        for (auto t = c->begin(); t != c->end(); ++t) {
            const std::string where = at + " " + t.key();
            // Serves the timelines with one number per key; a key without "value" counts as 0.
            auto one = [&](TimelineKind kind) {
                anim.timelines.push_back(numeric(
                    kind, index, 1, *t, where,
                    [&](const Json& k, double* out) { out[0] = number(k, "value", 0, where); }));
            };
            if (t.key() == "position") {
                one(TimelineKind::PathPosition);
            } else if (t.key() == "spacing") {
                one(TimelineKind::PathSpacing);
            } else if (t.key() == "mix") {
                // The three mixes share one timeline of width 3, in the order rotate, x, y.
                anim.timelines.push_back(numeric(TimelineKind::PathMix, index, 3, *t, where,
                                                 [&](const Json& k, double* out) {
                                                     out[0] = number(k, "mixRotate", 1, where);
                                                     out[1] = number(k, "mixX", 1, where);
                                                     out[2] = number(k, "mixY", out[1], where);
                                                 }));
            } else {
                // An unknown timeline is noted and skipped, whereas an unknown constraint name
                // ends the load.
                note(where + ": unknown timeline");
            }
        }
    }
}

// Like the path reader, but a timeline may also address a whole group of constraints through the
// empty name, and "reset" keys carry no value.
void SkeletonLoader::read_physics_timelines(const Json& json, AnimationData& anim,
                                            const std::string& anim_where) {
    static const std::pair<const char*, TimelineKind> values[] = {
        {"inertia", TimelineKind::PhysicsInertia}, {"strength", TimelineKind::PhysicsStrength},
        {"damping", TimelineKind::PhysicsDamping}, {"mass", TimelineKind::PhysicsMass},
        {"wind", TimelineKind::PhysicsWind},       {"gravity", TimelineKind::PhysicsGravity},
        {"mix", TimelineKind::PhysicsMix}};
    for (auto c = json.begin(); c != json.end(); ++c) {
        // An empty name keys every constraint that takes the value globally.
        const std::string at = anim_where + " physics \"" + c.key() + "\"";
        // Here -1 is a valid target, meaning the constraints marked global for the value. The same
        // number from find_physics means not found, hence the second test of the name on the next
        // line.
        const int index = c.key().empty() ? -1 : data_.find_physics(c.key());
        if (!c.key().empty() && index < 0) fail(at + ": no such physics constraint");
        if (!c->is_object()) fail(at + ": not an object");
        for (auto t = c->begin(); t != c->end(); ++t) {
            const std::string where = at + " " + t.key();
            const auto* value = std::find_if(std::begin(values), std::end(values),
                                             [&](const auto& v) { return t.key() == v.first; });
            if (value != std::end(values)) {
                // Mass and mix default to 1 and the rest to 0. These are defaults of a key, not of
                // the constraint: strength is 100 in an unkeyed setup but 0 in a key without
                // "value". A mass key is stored as written, not inverted as in the setup.
                const double fallback = value->second == TimelineKind::PhysicsMix ||
                                                value->second == TimelineKind::PhysicsMass
                                            ? 1
                                            : 0;
                anim.timelines.push_back(
                    numeric(value->second, index, 1, *t, where, [&](const Json& k, double* out) {
                        out[0] = number(k, "value", fallback, where);
                    }));
            } else if (t.key() == "reset") {
                key_list(*t, where);
                // A reset is a moment, so the timeline holds times and no values or curves; the
                // target may be -1 here too.
                Timeline tl;
                tl.kind = TimelineKind::PhysicsReset;
                tl.target = index;
                tl.times = key_times(*t, where);
                anim.timelines.push_back(std::move(tl));
            } else {
                note(where + ": unknown timeline");
            }
        }
    }
}

}  // namespace lt::skel
