// The animation state one entity plays on a skeleton: tracks with mixing, skins, slot
// attachments (from the file or made at run time from pictures), tints, events and the pose.

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_pose.h"

namespace lt {
namespace {

// Tracks 0 to 15 can be used; set_animation refuses the rest.
constexpr int max_tracks = 16;
// Entry and mix times count frames at this rate while the animation data is in seconds, so values
// are converted at each crossing: 1.5 seconds are 90 frames.
constexpr double fps = 60;
constexpr double pi = 3.14159265358979323846;
// Key times are written with a few decimals, so an animation meant to last a whole number of
// frames may come out a hair longer; within this many frames the end counts as reached.
constexpr double end_tolerance = 0.01;

// The playing position of one animation. State::step moves it, and State::seconds turns it into
// the time the pose is sampled at.
struct Entry {
    // An index into the animations, or -1 for an empty entry. State::anim does not test for -1, so
    // its callers must.
    int animation = -1;
    bool loop = true;
    double time = 0;     // frames
    bool fresh = true;   // not advanced yet: keys at time 0 still fire
    bool ended = false;  // a non-looping animation reached its end
};

// One layer of animation. During a mix the pose goes from `from`, or from `snapshot` when
// from_snapshot is set, towards `current`; outside a mix those two are not read.
struct Track {
    Entry current;
    Entry from;  // what the track mixes away from
    bool mixing = false;
    bool from_snapshot = false;  // mixing from a frozen pose (a mix interrupted by another)
    skel::Pose snapshot;
    double mix_time = 0, mix_duration = 0;  // frames
};

}  // namespace

// Works out which bones and constraints are on for the chosen skins. A constraint needs no skin or
// a listing in one; a bone also needs its parent to be on.
void skel::skin_activity(const SkeletonData& data, const std::vector<int>& skins, Activity& out) {
    out.bones.assign(data.bones.size(), false);
    // Kept apart from out.bones because being listed is not enough for a bone: its parent decides
    // as well.
    std::vector<bool> listed(data.bones.size(), false);
    // Constraints: on when not tied to a skin, or listed by a chosen skin.
    auto start = [](std::vector<bool>& on, const auto& constraints) {
        on.resize(constraints.size());
        // Each flag is written anew, so `out` may still hold the result of an earlier call.
        for (std::size_t i = 0; i < constraints.size(); ++i) on[i] = !constraints[i].skin_required;
    };
    start(out.ik, data.ik);
    start(out.transforms, data.transforms);
    start(out.paths, data.paths);
    start(out.physics, data.physics);
    auto mark = [&](const SkinData& skin) {
        for (int b : skin.bones) listed[static_cast<std::size_t>(b)] = true;
        for (int i : skin.ik) out.ik[static_cast<std::size_t>(i)] = true;
        for (int t : skin.transforms) out.transforms[static_cast<std::size_t>(t)] = true;
        for (int p : skin.paths) out.paths[static_cast<std::size_t>(p)] = true;
        for (int p : skin.physics) out.physics[static_cast<std::size_t>(p)] = true;
    };
    // The default skin counts whatever was chosen. It sits at index 0, and the list must not be
    // empty.
    mark(data.skins.front());
    for (int s : skins) mark(data.skins[static_cast<std::size_t>(s)]);
    // One pass is enough because a parent comes before its children. If bone 2 needs a skin and
    // none lists it, its child 3 is off too, even when bone 3 needs no skin itself.
    for (std::size_t i = 0; i < data.bones.size(); ++i) {
        const BoneData& b = data.bones[i];
        const bool parent_on = b.parent < 0 || out.bones[static_cast<std::size_t>(b.parent)];
        out.bones[i] = parent_on && (!b.skin_required || listed[i]);
    }
}

// What an instance keeps between calls: the playing tracks, the choices made per slot, and the
// pose built from them. Changes set `dirty`, and pose() rebuilds when something reads the result.
// `data` is a plain reference, so the instance's shared pointer has to keep the skeleton alive.
struct SkeletonInstance::State {
    const SkeletonData& data;
    std::vector<Track> tracks;
    struct Mix {
        int from, to;
        double seconds;
    };
    // At most one entry per ordered pair of animations, as set_mix overwrites an existing pair.
    std::vector<Mix> mixes;
    double default_mix = 0;
    std::vector<int> skins;  // chosen skins, in order (the default skin is always consulted)
    // Attachments made from pictures. Their indices continue after those of the file: with 40 in
    // the file, runtime[2] is attachment 42.
    std::vector<skel::AttachmentData> runtime;
    // Separate from `chosen` because an empty chosen name is a choice too: it clears the slot,
    // where a slot without an override shows its setup attachment.
    std::vector<bool> overridden;  // per slot: set_attachment chose its attachment
    std::vector<std::string> chosen;
    std::vector<int> base;  // per slot: the attachment shown when no key says otherwise
    std::vector<Rgba> tints;
    skel::Activity active;
    std::vector<std::string> events;
    std::vector<int> event_ids;
    skel::PhysicsRun physics;

    // The pose, made when something asks for it after a change.
    bool dirty = true;
    // While a mix is built, `scratch` holds the outgoing side and `pose` the incoming one.
    skel::Pose pose, scratch;
    std::vector<skel::BoneLocal> applied;
    std::vector<skel::BoneWorld> world;
    skel::PosedMesh mesh;

    explicit State(const SkeletonData& d) : data(d) {}

    const skel::AnimationData& anim(const Entry& e) const {
        return data.animations[static_cast<std::size_t>(e.animation)];
    }

    // The search order decides what covers what: run-time pictures first, then the chosen skins
    // from last to first, then the default skin. With skins 2 and 5 chosen, an attachment of skin
    // 5 hides one of the same name in skin 2.
    int find(int slot, std::string_view name) const {
        for (std::size_t i = runtime.size(); i-- > 0;)
            if (runtime[i].slot == slot && runtime[i].name == name)
                return static_cast<int>(data.attachments.size() + i);
        for (std::size_t i = skins.size(); i-- > 0;) {
            const int a = data.skins[static_cast<std::size_t>(skins[i])].find(slot, name);
            if (a >= 0) return a;
        }
        return data.skins.front().find(slot, name);
    }

    // Must run after a change to the skins, the overrides or the run-time attachments. Names are
    // looked up afresh, so an override keeps its name but may show another attachment after a skin
    // change. An empty or unfound name gives -1.
    void resolve() {
        for (std::size_t s = 0; s < data.slots.size(); ++s) {
            const std::string& name = overridden[s] ? chosen[s] : data.slots[s].attachment;
            base[s] = name.empty() ? -1 : find(static_cast<int>(s), name);
        }
        skel::skin_activity(data, skins, active);
        dirty = true;
    }

    // The direction matters: a time set from walk to run does not apply from run to walk, which
    // takes the default.
    double mix_for(int from, int to) const {
        for (const Mix& m : mixes)
            if (m.from == from && m.to == to) return m.seconds;
        return default_mix;
    }

    // The entry's time in seconds as its animation shows it.
    double seconds(const Entry& e) const {
        const double dur = anim(e).duration * fps;
        // An animation without length is shown at time 0.
        if (dur <= 0) return 0;
        return std::clamp(e.time, 0.0, dur) / fps;
    }

    // Moves an entry on; true when it ended or wrapped. With `keys`, the events and physics
    // resets it passes are collected; those of a looping animation that wraps more than once in
    // one advance come once for the whole cycles skipped.
    bool step(Entry& e, double frames, bool keys) {
        const skel::AnimationData& a = anim(e);
        const double dur = a.duration * fps;
        // Read and cleared before the branches, so keys at time 0 get this treatment on the first
        // step alone.
        const bool fresh = e.fresh;
        e.fresh = false;
        // Takes a range in seconds. A start of -1 lies before the keys, so one at time 0 is
        // included.
        auto fire = [&](double from, double to) {
            if (!keys) return;
            skel::collect_events(a, from, to, event_ids);
            skel::collect_resets(a, from, to, physics.resets);
        };
        // Without a length there is nothing to wrap over, and the fmod and division below would
        // have a zero divisor. A looping entry reports true on each step, a non-looping one just
        // once.
        if (dur <= 0) {
            e.time = 0;
            if (fresh) fire(-1, 0);
            if (e.loop) return true;
            // exchange returns the old flag, so the result is true the first time and false
            // afterwards.
            return !std::exchange(e.ended, true);
        }
        const double prev = e.time;
        double t = prev + frames;
        // Playing backwards collects neither events nor resets.
        if (frames < 0) {
            if (e.loop) {
                if (t >= 0) {
                    e.time = t;
                    return false;
                }
                // fmod keeps the sign of t: with a length of 60, t = -130 gives -10 and then 50.
                // For t = -120 the sum is 60 itself, which the next line turns into 0.
                e.time = std::fmod(t, dur) + dur;
                if (e.time >= dur) e.time = 0;
                return true;
            }
            e.time = std::max(t, 0.0);
            // Played backwards, a non-looping entry ends at its start.
            return t <= 0 && !std::exchange(e.ended, true);
        }
        const double from = fresh ? -1 : prev / fps;
        if (!e.loop) {
            fire(from, std::min(t, dur) / fps);
            // With a length of 60.005 frames, t = 60 already counts as the end, and the time is
            // set to the exact length.
            if (t >= dur - end_tolerance) {
                e.time = dur;
                return !std::exchange(e.ended, true);
            }
            e.time = t;
            return false;
        }
        if (t < dur - end_tolerance) {
            fire(from, t / fps);
            e.time = t;
            return false;
        }
        // With a length of 60, t = 130 gives two wraps and a new time of 10. At t = 59.995 the
        // tolerance already makes it one wrap; the remainder of -0.005 is raised to 0 on the next
        // line.
        const double wraps = std::floor((t + end_tolerance) / dur);
        e.time = std::max(0.0, t - wraps * dur);
        // The passage is split into the rest of the old cycle, one full cycle if any was skipped,
        // and the start of the new one. From 50 to 130 at length 60 that is 50 to 60, 0 to 60 and
        // 0 to 10.
        fire(from, a.duration);
        if (wraps >= 2) fire(-1, a.duration);
        fire(-1, e.time / fps);
        return true;
    }
};

// Starts with the first animation looping on track 0, or in the setup pose when the file has none.
SkeletonInstance::SkeletonInstance(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), state_(std::make_unique<State>(*data_)) {
    State& st = *state_;
    const std::size_t slots = data_->slots.size();
    // The per-slot lists must have their full size before resolve(), which indexes them by slot.
    st.overridden.assign(slots, false);
    st.chosen.assign(slots, {});
    st.base.assign(slots, -1);
    st.tints.assign(slots, Rgba{});
    st.physics.bodies.assign(data_->physics.size(), {});
    st.resolve();
    if (!data_->animations.empty()) set_animation(data_->animations.front().name, true, 0);
}

SkeletonInstance::~SkeletonInstance() = default;

// Starts an animation on a track, mixing from the one before when a mix time applies. False means
// an unknown name or a track out of range, and nothing has changed then.
bool SkeletonInstance::set_animation(std::string_view name, bool loop, int track) {
    State& st = *state_;
    const int index = data_->find_animation(name);
    if (index < 0 || track < 0 || track >= max_tracks) return false;
    // Tracks skipped over are created empty, with animation -1, and both advance() and pose() pass
    // them by.
    if (static_cast<int>(st.tracks.size()) <= track)
        st.tracks.resize(static_cast<std::size_t>(track) + 1);
    Track& t = st.tracks[static_cast<std::size_t>(track)];
    // Asking again for the animation that is playing changes its loop flag and does not restart
    // it, so a caller may repeat the request each frame. One that has ended starts over.
    if (t.current.animation == index && !t.current.ended) {
        t.current.loop = loop;
        return true;
    }
    if (t.current.animation >= 0) {
        const double mix = st.mix_for(t.current.animation, index) * fps;
        if (mix > 0) {
            if (t.mixing) {
                // The blend in progress is frozen as the start of the new mix. This has to happen
                // while the track still describes the old mix, as pose() builds from it.
                pose();
                t.snapshot = st.pose;
                t.from_snapshot = true;
            } else {
                // The outgoing entry is copied with its time, and advance() keeps moving it during
                // the mix.
                t.from = t.current;
                t.from_snapshot = false;
            }
            t.mixing = true;
            t.mix_time = 0;
            t.mix_duration = mix;
        } else {
            t.mixing = false;
        }
    }
    // Starts at time 0 and fresh, so its keys at 0 are collected by the next advance, not by this
    // call.
    t.current = Entry{index, loop, 0, true, false};
    st.dirty = true;
    return true;
}

// An empty or nonexistent track gives an empty name; an animation that has ended is still named.
std::string SkeletonInstance::animation(int track) const {
    const State& st = *state_;
    if (track < 0 || static_cast<std::size_t>(track) >= st.tracks.size()) return {};
    const Entry& e = st.tracks[static_cast<std::size_t>(track)].current;
    return e.animation < 0 ? std::string() : st.anim(e).name;
}

bool SkeletonInstance::has_animation(std::string_view name) const {
    return data_->find_animation(name) >= 0;
}

void SkeletonInstance::set_mix(std::string_view from, std::string_view to, double seconds) {
    const int a = data_->find_animation(from), b = data_->find_animation(to);
    // Unknown names and non-finite times are ignored. A negative time is stored as 0, which means
    // a cut.
    if (a < 0 || b < 0 || !std::isfinite(seconds)) return;
    for (State::Mix& m : state_->mixes)
        if (m.from == a && m.to == b) {
            m.seconds = std::max(0.0, seconds);
            return;
        }
    state_->mixes.push_back({a, b, std::max(0.0, seconds)});
}

void SkeletonInstance::set_default_mix(double seconds) {
    if (std::isfinite(seconds)) state_->default_mix = std::max(0.0, seconds);
}

void SkeletonInstance::clear_track(int track) {
    State& st = *state_;
    if (track < 0 || static_cast<std::size_t>(track) >= st.tracks.size()) return;
    // Replacing the whole track also drops a running mix, so the animation goes at once. The list
    // is not shortened, and other tracks keep their numbers.
    st.tracks[static_cast<std::size_t>(track)] = Track{};
    st.dirty = true;
}

// Reports track 0, held within 0 and the animation's length.
double SkeletonInstance::frame() const {
    const State& st = *state_;
    if (st.tracks.empty() || st.tracks[0].current.animation < 0) return 0;
    return st.seconds(st.tracks[0].current) * fps;
}

int SkeletonInstance::frame_count() const {
    const State& st = *state_;
    if (st.tracks.empty() || st.tracks[0].current.animation < 0) return 1;
    const double frames = st.anim(st.tracks[0].current).duration * fps;
    const double whole = std::round(frames);
    // A length of 60.006 frames counts as 60, while 60.3 rounds up to 61. The result is never
    // below 1, even without an animation.
    const double n = std::abs(frames - whole) < end_tolerance ? whole : std::ceil(frames);
    return std::max(1, static_cast<int>(n));
}

// Jumps on track 0 without collecting events. Clearing `fresh` means that a jump to 0 leaves the
// keys at 0 out of the next advance.
void SkeletonInstance::set_frame(double frame) {
    State& st = *state_;
    if (st.tracks.empty() || st.tracks[0].current.animation < 0 || !std::isfinite(frame)) return;
    Entry& e = st.tracks[0].current;
    const double dur = st.anim(e).duration * fps;
    // Zero length comes first because fmod by 0 gives NaN. The double fmod wraps both ways: at
    // length 60, frame -10 gives 50, and the outer call brings a sum of exactly 60 back to 0.
    if (dur <= 0)
        e.time = 0;
    else if (e.loop)
        e.time = std::fmod(std::fmod(frame, dur) + dur, dur);
    else
        e.time = std::clamp(frame, 0.0, dur);
    // Lets a non-looping animation that had ended run on and report its end again.
    e.ended = false;
    e.fresh = false;
    st.dirty = true;
}

bool SkeletonInstance::set_skin(std::string_view name) {
    return set_skins({std::string(name)});
}

// All or nothing: the names are gathered in a local list, so an unknown one leaves the current
// skins as they were. Later names take precedence in State::find.
bool SkeletonInstance::set_skins(const std::vector<std::string>& names) {
    std::vector<int> skins;
    for (const std::string& n : names) {
        const int s = data_->find_skin(n);
        if (s < 0) return false;
        // Index 0 is the default skin, which is consulted anyway; storing it could put it ahead of
        // the other skins. An empty list therefore leaves just the default.
        if (s > 0) skins.push_back(s);
    }
    state_->skins = std::move(skins);
    state_->resolve();
    return true;
}

bool SkeletonInstance::has_skin(std::string_view name) const {
    return data_->find_skin(name) >= 0;
}

std::vector<std::string> SkeletonInstance::slot_names() const {
    std::vector<std::string> out;
    out.reserve(data_->slots.size());
    for (const auto& s : data_->slots) out.push_back(s.name);
    return out;
}

bool SkeletonInstance::set_attachment(std::string_view slot, std::string_view attachment) {
    State& st = *state_;
    const int s = data_->find_slot(slot);
    if (s < 0) return false;
    // The name must be found under the present skins and run-time pictures, and is tested before
    // anything changes. An empty name skips the test and clears the slot.
    if (!attachment.empty() && st.find(s, attachment) < 0) return false;
    st.overridden[static_cast<std::size_t>(s)] = true;
    st.chosen[static_cast<std::size_t>(s)] = std::string(attachment);
    st.resolve();
    return true;
}

bool SkeletonInstance::set_attachment_sprite(std::string_view slot, SpriteId sprite,
                                             const SpriteStore& store) {
    const Sprite* sp = store.get(sprite);
    // The picture takes its sprite's name as attachment name, with the default placement.
    return sp && set_attachment_sprite(slot, sp->name, sprite, store, {});
}

// Builds a four-vertex region from one sprite frame, stores it as a run-time attachment and
// selects it for the slot. The checks come first, so a refusal changes nothing.
bool SkeletonInstance::set_attachment_sprite(std::string_view slot, std::string_view name,
                                             SpriteId sprite, const SpriteStore& store,
                                             const AttachmentPlacement& place) {
    State& st = *state_;
    const int s = data_->find_slot(slot);
    const Sprite* sp = store.get(sprite);
    if (s < 0 || !sp || sp->is_skeleton() || sp->frames.empty() || name.empty()) return false;
    const int count = static_cast<int>(sp->frames.size());
    // Wraps the frame in both directions: with 4 frames, -1 becomes ((-1 % 4) + 4) % 4 = 3.
    const int f = ((static_cast<int>(std::floor(place.frame)) % count) + count) % count;
    const SpriteFrame& fr = sp->frames[static_cast<std::size_t>(f)];
    skel::AttachmentData att;
    att.kind = skel::AttachmentKind::Region;
    att.name = std::string(name);
    att.slot = s;
    att.texture = fr.texture;
    att.premultiplied = sp->premultiplied;
    att.vertex_count = 4;
    // The corners run top left, top right, bottom right, bottom left in the picture, and the two
    // triangles share the diagonal from 0 to 2.
    att.triangles = {0, 1, 2, 2, 3, 0};
    const double ax = sp->xorigin + place.xoffset, ay = sp->yorigin + place.yoffset;
    const double r = place.angle * pi / 180, cs = std::cos(r), sn = std::sin(r);
    // The texture may be null when nothing draws; a size of 1 keeps the divisions below defined.
    const double tw = fr.texture ? fr.texture->width() : 1,
                 th = fr.texture ? fr.texture->height() : 1;
    const double cx[4] = {0, static_cast<double>(fr.w), static_cast<double>(fr.w), 0};
    const double cy[4] = {0, 0, static_cast<double>(fr.h), static_cast<double>(fr.h)};
    for (int k = 0; k < 4; ++k) {
        // Picture pixels (y down) around the anchor, into bone space (y up).
        const double px = (cx[k] - ax) * place.xscale, py = -(cy[k] - ay) * place.yscale;
        // Scaling and the y flip come before the turn. With the anchor at (10, 20) and scale 1,
        // corner (0, 0) becomes (-10, 20), and an angle of 90 moves it to (-20, -10).
        att.vertices.push_back(cs * px - sn * py);
        att.vertices.push_back(sn * px + cs * py);
        att.uvs.push_back(static_cast<float>((fr.x + cx[k]) / tw));
        att.uvs.push_back(static_cast<float>((fr.y + cy[k]) / th));
    }
    // The same slot and name is replaced in place, so repeated calls do not grow the list and the
    // indices of other run-time attachments stay valid.
    auto same =
        std::find_if(st.runtime.begin(), st.runtime.end(),
                     [&](const skel::AttachmentData& a) { return a.slot == s && a.name == name; });
    if (same != st.runtime.end())
        *same = std::move(att);
    else
        st.runtime.push_back(std::move(att));
    // The attachment must be in `runtime` before resolve() looks its name up.
    st.overridden[static_cast<std::size_t>(s)] = true;
    st.chosen[static_cast<std::size_t>(s)] = std::string(name);
    st.resolve();
    return true;
}

void SkeletonInstance::set_slot_color(std::string_view slot, int color, double alpha) {
    const int s = data_->find_slot(slot);
    if (s < 0) return;
    // Alpha is held within 0 and 1. The tint belongs to the slot and stays when its attachment
    // changes.
    state_->tints[static_cast<std::size_t>(s)] = to_rgba(color, std::clamp(alpha, 0.0, 1.0));
    state_->dirty = true;
}

// Moves all tracks on and collects the events passed; the result tells whether track 0 ended or
// wrapped.
bool SkeletonInstance::advance(double frames) {
    State& st = *state_;
    // Cleared before the early return, so events() is empty after an advance by 0 as well.
    st.events.clear();
    st.event_ids.clear();
    if (!std::isfinite(frames) || frames == 0) return false;
    bool ended = false;
    for (std::size_t i = 0; i < st.tracks.size(); ++i) {
        Track& t = st.tracks[i];
        if (t.current.animation < 0) continue;
        if (t.mixing) {
            // The outgoing animation keeps moving without firing keys; a snapshot stands still.
            if (!t.from_snapshot) st.step(t.from, frames, false);
            // The mix progresses by the size of the step, so it also completes when playing
            // backwards.
            t.mix_time += std::abs(frames);
            if (t.mix_time >= t.mix_duration) {
                t.mixing = false;
                t.snapshot = {};
            }
        }
        // step() stands first in the condition so that each track moves; the test of `i` only
        // limits which one is reported.
        if (st.step(t.current, frames, true) && i == 0) ended = true;
    }
    for (int e : st.event_ids) st.events.push_back(data_->events[static_cast<std::size_t>(e)].name);
    st.dirty = true;
    // Physics moves on with time only; it is simulated now, so that its motion does not depend
    // on when the pose is next looked at.
    if (!data_->physics.empty()) {
        // Time played backwards adds nothing to the simulation. The pose() call below has an
        // effect because `dirty` was set above.
        if (frames > 0) st.physics.seconds += frames / fps;
        pose();
    }
    return ended;
}

const std::vector<std::string>& SkeletonInstance::events() const {
    return state_->events;
}

// Rebuilds the cached pose, world transforms and mesh if something changed. It is const yet writes
// through state_, so reading an instance from two threads at once needs a lock.
void SkeletonInstance::pose() const {
    State& st = *state_;
    if (!st.dirty) return;
    st.dirty = false;
    const SkeletonData& data = *data_;
    const skel::AttachmentSet attachments(data, st.runtime);
    const skel::AttachmentFinder find = [&st](int slot, std::string_view name) {
        return st.find(slot, name);
    };
    // Each rebuild starts again from the setup pose, then lays the tracks over it in ascending
    // order, so a later track works on the result of the earlier ones.
    skel::setup_pose(data, st.base, st.pose);
    for (Track& t : st.tracks) {
        if (t.current.animation < 0) continue;
        if (t.mixing) {
            if (t.from_snapshot) {
                st.scratch = t.snapshot;
            } else {
                // Copied before the current animation is applied, so both sides of the mix start
                // from the same lower tracks.
                st.scratch = st.pose;
                skel::apply_animation(data, st.anim(t.from), st.seconds(t.from), attachments, find,
                                      st.scratch);
            }
            skel::apply_animation(data, st.anim(t.current), st.seconds(t.current), attachments,
                                  find, st.pose);
            // The share of the incoming animation: 3 frames into a mix of 12 give 0.25.
            const double f =
                t.mix_duration > 0 ? std::clamp(t.mix_time / t.mix_duration, 0.0, 1.0) : 1;
            skel::blend_poses(st.scratch, st.pose, f, st.pose);
        } else {
            skel::apply_animation(data, st.anim(t.current), st.seconds(t.current), attachments,
                                  find, st.pose);
        }
    }
    // The mesh is built from the world transforms, so this must come first.
    skel::update_world(data, st.pose, st.active, attachments, &st.physics, st.applied, st.world);
    skel::build_mesh(data, st.pose, st.world, st.active.bones, attachments, st.tints, st.mesh);
}

// An unknown name returns false and leaves `out` untouched. The angle is that of the bone's x
// axis, in degrees.
bool SkeletonInstance::bone(std::string_view name, BoneTransform& out) const {
    const int b = data_->find_bone(name);
    if (b < 0) return false;
    pose();
    const skel::BoneWorld& w = state_->world[static_cast<std::size_t>(b)];
    out = {w.a, w.b, w.c, w.d, w.x, w.y, std::atan2(w.c, w.a) * 180 / pi};
    return true;
}

void SkeletonInstance::draw(Gfx& gfx, double x, double y, const SpriteStyle& style) const {
    // Tested before pose(), so an inactive Gfx costs no rebuild.
    if (!gfx.active()) return;
    pose();
    skel::draw_posed_mesh(gfx, state_->mesh, x, y, style);
}

SkeletonBounds SkeletonInstance::bounds() const {
    // Brings the mesh up to date first, as the bounds are stored with it.
    pose();
    return state_->mesh.bounds;
}

}  // namespace lt
