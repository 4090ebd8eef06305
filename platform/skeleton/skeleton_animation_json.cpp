// The animation half of the loader: every timeline kind, its keys and their curves.

#include <algorithm>
#include <cmath>

#include "platform/skeleton/skeleton_loader.h"

namespace lt::skel {
namespace {

// Turns the JSON description of each animation into the Timeline lists that apply_animation plays.
// read_animations walks the named animations, read_animation hands each part to its own reader,
// and those readers share key_times, numeric and read_curves. Slots, bones, skins, attachments and
// events are looked up by name in data_, so they have to be loaded beforehand. Broken input ends
// in fail, after which the code relies on not continuing, while unsupported parts are only noted.
// The key and deform totals grow over the whole file rather than per animation.
constexpr std::size_t max_animations = 10000;
// Limits the sum over all timelines, so many short lists count as much as one long one.
constexpr std::size_t max_keys = 4000000;
// This is 33,554,432 floats, or 128 MiB at four bytes each.
constexpr std::size_t max_deform_floats = 32u << 20;
constexpr double max_time = 100000;  // seconds

}  // namespace

// Checks the shape of the whole list once, so the readers can look up members in each key without
// testing it again. An empty list passes. The result is the same list, not a copy.
const Json& key_list(const Json& j, const std::string& where) {
    if (!j.is_array()) fail(where + ": keys are not a list");
    for (const Json& k : j)
        if (!k.is_object()) fail(where + ": a key is not an object");
    return j;
}

void SkeletonLoader::count_keys(std::size_t n, const std::string& where) {
    keys_ += n;
    if (keys_ > max_keys) fail(where + ": too many keys in the file");
}

// Returns one time per key in file order, so index k means the same key in times and in the lists
// filled beside it. A key without a time counts as 0.
std::vector<double> SkeletonLoader::key_times(const Json& keys, const std::string& where) {
    // Counting comes before reserving, so a file over the limit fails before memory is set aside
    // for this list.
    count_keys(keys.size(), where);
    std::vector<double> times;
    times.reserve(keys.size());
    for (const Json& k : keys) {
        const double t = number(k, "time", 0, where);
        if (t < 0 || t > max_time) fail(where + ": key time out of range");
        // Equal times are accepted, as in 0, 1, 1, but a step back is not. Timeline::key_at does a
        // binary search and depends on this order.
        if (!times.empty() && t < times.back()) fail(where + ": keys out of time order");
        times.push_back(t);
    }
    return times;
}

// Needs tl.times to be filled already, and tl.values too unless percent is set, because the ends
// of each curve come from them. With percent, a key has a single curve from 0 to 1, the form
// Timeline::fraction expects.
void SkeletonLoader::read_curves(Timeline& tl, const Json& keys, bool percent,
                                 const std::string& where) {
    const std::size_t n = tl.times.size();
    const std::size_t w = static_cast<std::size_t>(tl.width);
    // Both lists get an entry for every key, so they can be indexed like times. Without a curve, a
    // key stays linear and its first index is -1.
    tl.curves.assign(n, CurveType::Linear);
    tl.bezier_first.assign(n, -1);
    for (std::size_t k = 0; k < n; ++k) {
        auto c = keys[k].find("curve");
        if (c == keys[k].end()) continue;
        if (c->is_string()) {
            if (c->get<std::string>() != "stepped")
                fail(where + ": unknown curve \"" + c->get<std::string>() + "\"");
            tl.curves[k] = CurveType::Stepped;
            continue;
        }
        if (!c->is_array()) fail(where + ": a curve is neither \"stepped\" nor a list");
        if (k + 1 == n) continue;  // the last key has no segment to shape
        // Four numbers per value: the handles' time and value, absolute (0..1 for deform keys).
        const std::size_t values = percent ? 1 : w;
        // A timeline with two channels needs eight numbers: the first four shape channel 0 and the
        // next four channel 1. Extra numbers are ignored, though they too must be finite.
        if (c->size() < 4 * values) fail(where + ": a curve has too few numbers");
        for (const Json& x : *c)
            if (!x.is_number() || !std::isfinite(x.get<double>()))
                fail(where + ": a curve value is not a number");
        tl.curves[k] = CurveType::Bezier;
        // The index is taken before the curves are added, so it points at channel 0 and the other
        // channels follow directly.
        tl.bezier_first[k] = static_cast<int>(tl.beziers.size());
        const double t1 = tl.times[k], t2 = tl.times[k + 1];
        for (std::size_t i = 0; i < values; ++i) {
            // Picks number n of channel i's group of four; for channel 1, at(2) reads entry 6 of
            // the list.
            auto at = [&](std::size_t n) { return (*c)[4 * i + n].get<double>(); };
            // Handle times are clamped into the segment so that time never runs backwards along
            // the curve, which the search in Bezier::value_at needs: between keys at 1 and 2, a
            // handle at 2.4 becomes 2. Handle values stay unclamped, so a curve may overshoot its
            // keys.
            tl.beziers.emplace_back(t1, percent ? 0 : tl.values[k * w + i],
                                    std::clamp(at(0), t1, t2), at(1), std::clamp(at(2), t1, t2),
                                    at(3), t2, percent ? 1 : tl.values[(k + 1) * w + i]);
        }
    }
}

// Builds any timeline made of plain numbers. The callback gets one key and a pointer to width
// doubles, and must fill all of them. The steps are ordered: times fix the number of keys, values
// fill the rows, and read_curves comes last because it takes its end points from both.
Timeline SkeletonLoader::numeric(TimelineKind kind, int target, int width, const Json& keys,
                                 const std::string& where, const KeyValues& values) {
    key_list(keys, where);
    Timeline tl;
    tl.kind = kind;
    tl.target = target;
    tl.width = width;
    tl.times = key_times(keys, where);
    // Channel i of key k is at k * width + i, the layout Timeline::value reads. With no keys the
    // timeline stays empty, and apply_animation skips it.
    tl.values.resize(tl.times.size() * static_cast<std::size_t>(width));
    for (std::size_t k = 0; k < tl.times.size(); ++k)
        values(keys[k], &tl.values[k * static_cast<std::size_t>(width)]);
    read_curves(tl, keys, false, where);
    return tl;
}

// A file without animations is accepted and adds nothing.
void SkeletonLoader::read_animations(const Json& root) {
    const Json* anims = object_member(root, "animations", "animations");
    if (!anims) return;
    if (anims->size() > max_animations) fail("too many animations");
    for (auto it = anims->begin(); it != anims->end(); ++it) {
        if (!it->is_object()) fail("animation \"" + it.key() + "\": not an object");
        read_animation(it.key(), *it);
    }
}

// The animation is assembled in a local object and joins data_ only after all its parts have been
// read. The order of the parts matters, as it becomes the order in which apply_animation runs the
// timelines.
void SkeletonLoader::read_animation(const std::string& name, const Json& json) {
    AnimationData anim;
    anim.name = name;
    const std::string where = "animation \"" + name + "\"";
    if (data_.find_animation(name) >= 0) fail(where + ": defined twice");
    // Slot timelines come first so that attachment keys are applied before deform keys.
    if (const Json* slots = object_member(json, "slots", where))
        read_slot_timelines(*slots, anim, where);
    if (const Json* bones = object_member(json, "bones", where))
        read_bone_timelines(*bones, anim, where);
    read_constraint_timelines(json, anim, where);
    if (const Json* atts = object_member(json, "attachments", where))
        read_deform_timelines(*atts, anim, where);
    // Both spellings are read. If a file has both, two timelines result, and the second overrides
    // the first from its own first key on.
    for (const char* key : {"drawOrder", "draworder"})
        if (const Json* keys = array_member(json, key, where)) read_draw_order(*keys, anim, where);
    if (const Json* keys = array_member(json, "events", where)) read_event_keys(*keys, anim, where);
    for (auto it = json.begin(); it != json.end(); ++it) {
        // Every part read above has to be listed here, or it would be loaded and still noted as
        // unknown.
        static const char* known[] = {"slots",   "bones",       "ik",        "transform", "path",
                                      "physics", "attachments", "drawOrder", "draworder", "events"};
        if (std::none_of(std::begin(known), std::end(known),
                         [&](const char* k) { return it.key() == k; }))
            note(where + ": unknown part \"" + it.key() + "\"");
    }
    // Times are in ascending order, so the last one is each timeline's end. The longest sets the
    // duration, and events count too: a rotation ending at 1.2 and an event at 1.5 give 1.5.
    for (const Timeline& tl : anim.timelines)
        if (!tl.times.empty()) anim.duration = std::max(anim.duration, tl.times.back());
    data_.animations.push_back(std::move(anim));
}

// Adds one timeline for each supported kind found under a slot. Kinds that are only noted add
// none, but their value must still be a list of objects, because key_list runs before the kind is
// examined.
void SkeletonLoader::read_slot_timelines(const Json& json, AnimationData& anim,
                                         const std::string& anim_where) {
    for (auto s = json.begin(); s != json.end(); ++s) {
        const int slot = slot_named(s.key(), anim_where);
        const std::string slot_where = anim_where + " slot \"" + s.key() + "\"";
        if (!s->is_object()) fail(slot_where + ": not an object");
        for (auto t = s->begin(); t != s->end(); ++t) {
            const std::string& kind = t.key();
            const std::string where = slot_where + " " + kind;
            const Json& keys = key_list(*t, where);
            // Copies only the first n channels, so a three-channel colour never writes a fourth
            // entry.
            auto colour = [&](const Json& k, const char* key, float* out, int n) {
                const Rgba c = color(k, key, {}, where);
                const float v[4] = {c.r, c.g, c.b, c.a};
                std::copy(v, v + n, out);
            };
            auto to_doubles = [](const float* f, double* out, int n) {
                for (int i = 0; i < n; ++i) out[i] = f[i];
            };
            if (kind == "attachment") {
                Timeline tl;
                tl.kind = TimelineKind::Attachment;
                tl.target = slot;
                tl.times = key_times(keys, where);
                for (const Json& k : keys) {
                    auto n = k.find("name");
                    std::string name;
                    // A missing or null name stays empty, which apply_animation takes as hiding
                    // the slot's attachment from that key on.
                    if (n != k.end() && !n->is_null()) name = text(k, "name", "", where);
                    // One skin holding the name for this slot is enough, since the lookup for the
                    // skin in use happens only when the animation is applied.
                    if (!name.empty() &&
                        std::none_of(data_.skins.begin(), data_.skins.end(),
                                     [&](const SkinData& sk) { return sk.find(slot, name) >= 0; }))
                        fail(where + ": no attachment \"" + name + "\" in any skin");
                    tl.names.push_back(std::move(name));
                }
                // No curves are read for this kind: names switch at their key and are found
                // through key_at alone.
                anim.timelines.push_back(std::move(tl));
            } else if (kind == "rgba" || kind == "rgb") {
                const int n = kind == "rgba" ? 4 : 3;
                anim.timelines.push_back(numeric(n == 4 ? TimelineKind::Rgba : TimelineKind::Rgb,
                                                 slot, n, keys, where,
                                                 [&](const Json& k, double* out) {
                                                     // Colours arrive as floats while timelines store
                                                     // doubles, hence the buffer and the conversion.
                                                     float f[4];
                                                     colour(k, "color", f, n);
                                                     to_doubles(f, out, n);
                                                 }));
            } else if (kind == "alpha") {
                anim.timelines.push_back(numeric(
                    TimelineKind::Alpha, slot, 1, keys, where,
                    [&](const Json& k, double* out) { out[0] = number(k, "value", 0, where); }));
            } else if (kind == "rgba2" || kind == "rgb2") {
                // The light colour tints; the dark colour is read for the curve layout only.
                const int n = kind == "rgba2" ? 4 : 3;
                note(where + ": the dark colour");
                // The light channels come first, because apply_animation reads the colour from
                // channel 0 onwards. The width is 7 or 6, so a curve on such a key must bring at
                // least 28 or 24 numbers.
                anim.timelines.push_back(numeric(n == 4 ? TimelineKind::Rgba2 : TimelineKind::Rgb2,
                                                 slot, n + 3, keys, where,
                                                 [&](const Json& k, double* out) {
                                                     float f[4];
                                                     colour(k, "light", f, n);
                                                     to_doubles(f, out, n);
                                                     colour(k, "dark", f, 3);
                                                     to_doubles(f, out + n, 3);
                                                 }));
            } else if (kind == "sequence") {
                // Sequence keys are noted without adding a timeline, so they do not lengthen the
                // animation either.
                note(where);
            } else {
                note(where + ": unknown timeline");
            }
        }
    }
}

// The fallback given for each kind is the value that leaves the setup unchanged: 0 where
// apply_animation adds the key, 1 for scale, where it multiplies. A scale key with only x
// therefore keeps the setup's y scale.
void SkeletonLoader::read_bone_timelines(const Json& json, AnimationData& anim,
                                         const std::string& anim_where) {
    for (auto b = json.begin(); b != json.end(); ++b) {
        const int bone = bone_named(b.key(), anim_where);
        const std::string bone_where = anim_where + " bone \"" + b.key() + "\"";
        if (!b->is_object()) fail(bone_where + ": not an object");
        for (auto t = b->begin(); t != b->end(); ++t) {
            const std::string& kind = t.key();
            const std::string where = bone_where + " " + kind;
            const Json& keys = *t;
            auto one = [&](TimelineKind k, const char* key, double fallback) {
                anim.timelines.push_back(numeric(
                    k, bone, 1, keys, where,
                    [&](const Json& j, double* out) { out[0] = number(j, key, fallback, where); }));
            };
            // Both axes share the key times, but each has its own channel and so its own curve.
            auto two = [&](TimelineKind k, double fallback) {
                anim.timelines.push_back(
                    numeric(k, bone, 2, keys, where, [&](const Json& j, double* out) {
                        out[0] = number(j, "x", fallback, where);
                        out[1] = number(j, "y", fallback, where);
                    }));
            };
            if (kind == "rotate") {
                anim.timelines.push_back(numeric(
                    TimelineKind::Rotate, bone, 1, keys, where, [&](const Json& j, double* out) {
                        // "value" takes precedence, "angle" is the alternative name, and 0 applies
                        // when neither is present.
                        out[0] = number(j, "value", number(j, "angle", 0, where), where);
                    }));
            } else if (kind == "translate") {
                two(TimelineKind::Translate, 0);
            } else if (kind == "translatex") {
                one(TimelineKind::TranslateX, "value", 0);
            } else if (kind == "translatey") {
                one(TimelineKind::TranslateY, "value", 0);
            } else if (kind == "scale") {
                two(TimelineKind::Scale, 1);
            } else if (kind == "scalex") {
                one(TimelineKind::ScaleX, "value", 1);
            } else if (kind == "scaley") {
                one(TimelineKind::ScaleY, "value", 1);
            } else if (kind == "shear") {
                two(TimelineKind::Shear, 0);
            } else if (kind == "shearx") {
                one(TimelineKind::ShearX, "value", 0);
            } else if (kind == "sheary") {
                one(TimelineKind::ShearY, "value", 0);
            } else if (kind == "inherit") {
                // The other kinds get this check inside numeric; this one builds its timeline by
                // hand and has to make the call itself.
                key_list(keys, where);
                Timeline tl;
                tl.kind = TimelineKind::Inherit;
                tl.target = bone;
                tl.times = key_times(keys, where);
                // A key that names no mode means "normal", not the mode the bone has in its setup.
                for (const Json& k : keys)
                    tl.inherits.push_back(inherit_mode(text(k, "inherit", "normal", where), where));
                anim.timelines.push_back(std::move(tl));
            } else {
                note(where + ": unknown timeline");
            }
        }
    }
}

// Walks three levels: skin, slot, then attachment. Each attachment with a "deform" list gives one
// timeline; one without it is passed over.
void SkeletonLoader::read_deform_timelines(const Json& json, AnimationData& anim,
                                           const std::string& anim_where) {
    for (auto sk = json.begin(); sk != json.end(); ++sk) {
        const int skin = data_.find_skin(sk.key());
        if (skin < 0) fail(anim_where + ": no skin \"" + sk.key() + "\"");
        if (!sk->is_object()) fail(anim_where + ": skin \"" + sk.key() + "\" is not an object");
        for (auto s = sk->begin(); s != sk->end(); ++s) {
            const int slot = slot_named(s.key(), anim_where);
            if (!s->is_object()) fail(anim_where + ": slot \"" + s.key() + "\" is not an object");
            for (auto a = s->begin(); a != s->end(); ++a) {
                const std::string where = anim_where + " attachment \"" + a.key() + "\"";
                if (!a->is_object()) fail(where + ": not an object");
                // The lookup is tied to this skin, so attachments with the same name in two skins
                // get separate timelines. The index found here is what apply_deform compares with
                // the shown attachment's deform_source.
                const int index = data_.skins[static_cast<std::size_t>(skin)].find(slot, a.key());
                if (index < 0) fail(where + ": no such attachment in skin \"" + sk.key() + "\"");
                const AttachmentData& att = data_.attachments[static_cast<std::size_t>(index)];
                if (a->contains("sequence")) note(where + ": sequence keys");
                const Json* keys = array_member(*a, "deform", where);
                if (!keys) continue;
                key_list(*keys, where);
                if (att.kind != AttachmentKind::Mesh && att.kind != AttachmentKind::Path)
                    fail(where + ": only meshes and paths can be deformed");
                const std::size_t size = att.deform_size();
                // Counts full lists, because each key is expanded to the full size however few
                // numbers it has in the file: 50 keys on a mesh of 100 floats count as 5000. The
                // check comes before the lists are allocated.
                deform_floats_ += size * keys->size();
                if (deform_floats_ > max_deform_floats) fail(where + ": too many deform values");
                Timeline tl;
                tl.kind = TimelineKind::Deform;
                tl.target = slot;
                tl.attachment = index;
                tl.times = key_times(*keys, where);
                for (const Json& k : *keys) {
                    // Starting from zeros leaves every value the key does not list undeformed, and
                    // a key without "vertices" is the plain setup shape. It also gives all keys
                    // the same length, which blending between them requires.
                    std::vector<float> offsets(size, 0.0f);
                    if (const Json* v = array_member(k, "vertices", where)) {
                        const int offset = integer(k, "offset", 0, where);
                        // The sign is tested first, since a negative offset would turn into a huge
                        // number in the cast. For a size of 8, offset 6 leaves room for two values
                        // but not three.
                        if (offset < 0 || static_cast<std::size_t>(offset) + v->size() > size)
                            fail(where + ": deform values do not fit the mesh");
                        for (std::size_t i = 0; i < v->size(); ++i) {
                            const Json& x = (*v)[i];
                            if (!x.is_number() || !std::isfinite(x.get<double>()))
                                fail(where + ": a deform value is not a number");
                            offsets[static_cast<std::size_t>(offset) + i] = x.get<float>();
                        }
                    }
                    tl.deforms.push_back(std::move(offsets));
                }
                // One curve per key drives all vertices together, as progress from this shape to
                // the next.
                read_curves(tl, *keys, true, where);
                anim.timelines.push_back(std::move(tl));
            }
        }
    }
}

// Expands each key's short list of moved slots into a full order, where order[position] is the
// slot drawn there. With four slots and slot 0 moved by 2, position 2 gets slot 0, slots 1, 2 and
// 3 fill the gaps, and the result is 1, 2, 0, 3.
void SkeletonLoader::read_draw_order(const Json& keys, AnimationData& anim,
                                     const std::string& anim_where) {
    const std::string where = anim_where + " drawOrder";
    key_list(keys, where);
    Timeline tl;
    tl.kind = TimelineKind::DrawOrder;
    tl.times = key_times(keys, where);
    const std::size_t n = data_.slots.size();
    for (const Json& k : keys) {
        const Json* offsets = array_member(k, "offsets", where);
        if (!offsets) {
            // The empty order stands for the setup order and still takes a place, so orders stays
            // in step with times.
            tl.orders.emplace_back();
            continue;
        }
        // Listed slots move by their offset; the rest keep their order in the gaps left.
        std::vector<int> order(n, -1), unchanged;
        // The next slot not yet dealt with: every slot below it is either placed in order or
        // waiting in unchanged.
        std::size_t original = 0;
        for (const Json& o : *offsets) {
            if (!o.is_object()) fail(where + ": an offset is not an object");
            const int slot = slot_named(text(o, "slot", "", where), where);
            const int offset = integer(o, "offset", 0, where);
            // After a slot has been handled, original is one past it, so this rejects a slot
            // listed twice as well as one out of order.
            if (static_cast<std::size_t>(slot) < original)
                fail(where + ": offsets are not in slot order");
            while (original != static_cast<std::size_t>(slot))
                unchanged.push_back(static_cast<int>(original++));
            // The sum is formed in a wider type so that a very large offset cannot overflow before
            // the range check.
            const long long to = static_cast<long long>(original) + offset;
            if (to < 0 || to >= static_cast<long long>(n) ||
                order[static_cast<std::size_t>(to)] != -1)
                fail(where + ": an offset moves a slot out of range or onto another");
            order[static_cast<std::size_t>(to)] = static_cast<int>(original++);
        }
        while (original < n) unchanged.push_back(static_cast<int>(original++));
        // Fills the gaps from the end, taking the highest waiting slot each time, which keeps the
        // unlisted slots in their original order. The test reads i before lowering it, so the
        // unsigned counter stops cleanly at 0.
        for (std::size_t i = n; i-- > 0;) {
            if (order[i] != -1) continue;
            if (unchanged.empty()) fail(where + ": offsets do not form an order");
            order[i] = unchanged.back();
            unchanged.pop_back();
        }
        tl.orders.push_back(std::move(order));
    }
    anim.timelines.push_back(std::move(tl));
}

// Stores an index into the skeleton's events for each key, parallel to times, as collect_events
// expects. A name that matches no event fails the load. Keys at the same time keep their file
// order, and collect_events reports them in that order.
void SkeletonLoader::read_event_keys(const Json& keys, AnimationData& anim,
                                     const std::string& anim_where) {
    const std::string where = anim_where + " events";
    key_list(keys, where);
    Timeline tl;
    tl.kind = TimelineKind::Event;
    tl.times = key_times(keys, where);
    for (const Json& k : keys) {
        const std::string name = text(k, "name", "", where);
        const int e = data_.find_event(name);
        if (e < 0) fail(where + ": no event \"" + name + "\"");
        tl.events.push_back(e);
    }
    anim.timelines.push_back(std::move(tl));
}

}  // namespace lt::skel
