#include "platform/skeleton/skeleton.h"

namespace lt {

// Stand-in until the skeleton runtime lands: every skeleton file fails to load.
class SkeletonData {};

struct SkeletonInstance::State {
    std::vector<std::string> events;
};

std::shared_ptr<const SkeletonData> load_skeleton(const std::string& json_path, SpriteStore&,
                                                  std::string* error) {
    if (error) *error = json_path + ": skeletons are not supported yet";
    return nullptr;
}

SkeletonBounds skeleton_setup_bounds(const SkeletonData&) { return {}; }

SkeletonInstance::SkeletonInstance(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), state_(std::make_unique<State>()) {}
SkeletonInstance::~SkeletonInstance() = default;
bool SkeletonInstance::set_animation(std::string_view, bool, int) { return false; }
std::string SkeletonInstance::animation(int) const { return {}; }
bool SkeletonInstance::has_animation(std::string_view) const { return false; }
void SkeletonInstance::set_mix(std::string_view, std::string_view, double) {}
void SkeletonInstance::set_default_mix(double) {}
double SkeletonInstance::frame() const { return 0; }
int SkeletonInstance::frame_count() const { return 1; }
void SkeletonInstance::set_frame(double) {}
bool SkeletonInstance::set_skin(std::string_view) { return false; }
bool SkeletonInstance::set_skins(const std::vector<std::string>&) { return false; }
bool SkeletonInstance::has_skin(std::string_view) const { return false; }
std::vector<std::string> SkeletonInstance::slot_names() const { return {}; }
bool SkeletonInstance::set_attachment(std::string_view, std::string_view) { return false; }
bool SkeletonInstance::set_attachment_sprite(std::string_view, SpriteId, const SpriteStore&) {
    return false;
}
void SkeletonInstance::set_slot_color(std::string_view, int, double) {}
bool SkeletonInstance::advance(double) { return false; }
const std::vector<std::string>& SkeletonInstance::events() const { return state_->events; }
void SkeletonInstance::draw(Gfx&, double, double, const SpriteStyle&) const {}
SkeletonBounds SkeletonInstance::bounds() const { return {}; }

}  // namespace lt
