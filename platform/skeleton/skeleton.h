#pragma once
// Skeletons in the Spine JSON format: the shared data of one file (with its atlas and pages) and
// the animation state one entity plays on it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/gfx.h"

namespace lt {

class SkeletonData;

// Loads "file.json" with its atlas "file.atlas" beside it. Returns null and fills error on failure.
std::shared_ptr<const SkeletonData> load_skeleton(const std::string& json_path, SpriteStore& store,
                                                  std::string* error);

// Width, height and origin of the setup pose, for the sprite that stands for the skeleton.
struct SkeletonBounds {
    double left = 0, top = 0, right = 0, bottom = 0;
};
SkeletonBounds skeleton_setup_bounds(const SkeletonData& data);

class SkeletonInstance {
public:
    explicit SkeletonInstance(std::shared_ptr<const SkeletonData> data);
    ~SkeletonInstance();

    const SkeletonData& data() const { return *data_; }

    // Animations (track 0 unless given). False when the skeleton has no such animation.
    bool set_animation(std::string_view name, bool loop = true, int track = 0);
    std::string animation(int track = 0) const;
    bool has_animation(std::string_view name) const;
    void set_mix(std::string_view from, std::string_view to, double seconds);
    void set_default_mix(double seconds);

    // Frames are counted at 60 a second of animation time.
    double frame() const;
    int frame_count() const;
    void set_frame(double frame);

    // Skins: one by name, or several combined.
    bool set_skin(std::string_view name);
    bool set_skins(const std::vector<std::string>& names);
    bool has_skin(std::string_view name) const;

    std::vector<std::string> slot_names() const;
    bool set_attachment(std::string_view slot, std::string_view attachment);
    // An attachment made at run time from a picture, set on a named slot.
    bool set_attachment_sprite(std::string_view slot, SpriteId sprite, const SpriteStore& store);
    void set_slot_color(std::string_view slot, int color, double alpha);

    // Advances by `frames` animation frames; true when the animation on track 0 ended (or looped)
    // during this advance.
    bool advance(double frames);
    // Event names fired during the last advance.
    const std::vector<std::string>& events() const;

    void draw(Gfx& gfx, double x, double y, const SpriteStyle& style) const;
    SkeletonBounds bounds() const;

private:
    struct State;
    std::shared_ptr<const SkeletonData> data_;
    std::unique_ptr<State> state_;
};

}  // namespace lt
