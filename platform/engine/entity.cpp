#include "platform/engine/entity.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/world.h"
#include "platform/gfx/gfx.h"
#include "platform/skeleton/skeleton.h"

namespace lt {
namespace {

constexpr double pi = 3.14159265358979323846;

// A room point in the entity's unscaled, unturned sprite space (origin at the entity's position).
struct Local {
    double x, y;
};

Local to_local(const Entity& e, double px, double py) {
    const double dx = px - e.x, dy = py - e.y;
    const double a = e.image_angle * pi / 180.0, ca = std::cos(a), sa = std::sin(a);
    const double sx = dx * ca - dy * sa, sy = dx * sa + dy * ca;
    return {e.image_xscale != 0 ? sx / e.image_xscale : 1e30,
            e.image_yscale != 0 ? sy / e.image_yscale : 1e30};
}

}  // namespace

Entity::Entity() { alarm_at_.fill(-1); }
Entity::~Entity() = default;

void Entity::set_sprite(SpriteId s) {
    if (s == sprite_) return;
    sprite_ = s;
    skeleton_.reset();
    if (!world_) return;
    const Sprite* sp = world_->sprites().get(s);
    if (sp && sp->is_skeleton()) skeleton_ = std::make_unique<SkeletonInstance>(sp->skeleton);
}

int Entity::image_number() const {
    if (skeleton_) return skeleton_->frame_count();
    const Sprite* sp = world_ ? world_->sprites().get(sprite_) : nullptr;
    return sp ? sp->frame_count() : 0;
}

void Entity::set_frame(double frame) {
    image_index = frame;
    if (!skeleton_) return;
    skeleton_->set_frame(frame);
    image_index = skeleton_->frame();  // wrapped or held as the animation shows it
}

double Entity::sprite_width() const {
    const Sprite* sp = world_ ? world_->sprites().get(sprite_) : nullptr;
    if (skeleton_) {
        const SkeletonBounds b = skeleton_->bounds();
        return (b.right - b.left) * std::abs(image_xscale);
    }
    return sp ? sp->width * std::abs(image_xscale) : 0;
}

double Entity::sprite_height() const {
    const Sprite* sp = world_ ? world_->sprites().get(sprite_) : nullptr;
    if (skeleton_) {
        const SkeletonBounds b = skeleton_->bounds();
        return (b.bottom - b.top) * std::abs(image_yscale);
    }
    return sp ? sp->height * std::abs(image_yscale) : 0;
}

BoundingBox Entity::bbox() const {
    const Sprite* sp = world_ ? world_->sprites().get(mask()) : nullptr;
    if (!sp) return {x, y, x, y};
    double l, t, r, b;
    if (sp->is_skeleton()) {
        const SkeletonBounds sb = (skeleton_ && mask() == sprite_) ? skeleton_->bounds()
                                                                   : skeleton_setup_bounds(*sp->skeleton);
        l = sb.left;
        t = sb.top;
        r = sb.right;
        b = sb.bottom;
    } else {
        l = sp->bbox.left - sp->xorigin;
        t = sp->bbox.top - sp->yorigin;
        r = sp->bbox.right - sp->xorigin;
        b = sp->bbox.bottom - sp->yorigin;
    }
    const double a = image_angle * pi / 180.0, ca = std::cos(a), sa = std::sin(a);
    const double cx[4] = {l, r, r, l}, cy[4] = {t, t, b, b};
    BoundingBox out{1e300, 1e300, -1e300, -1e300};
    for (int i = 0; i < 4; ++i) {
        const double sx = cx[i] * image_xscale, sy = cy[i] * image_yscale;
        const double px = x + sx * ca + sy * sa, py = y - sx * sa + sy * ca;
        out.left = std::min(out.left, px);
        out.right = std::max(out.right, px);
        out.top = std::min(out.top, py);
        out.bottom = std::max(out.bottom, py);
    }
    return out;
}

bool Entity::hit_point(double px, double py, bool precise) const {
    const Sprite* sp = world_ ? world_->sprites().get(mask()) : nullptr;
    if (!sp) return false;
    const Local p = to_local(*this, px, py);
    if (sp->is_skeleton()) {
        const SkeletonBounds b = (skeleton_ && mask() == sprite_) ? skeleton_->bounds()
                                                                  : skeleton_setup_bounds(*sp->skeleton);
        return p.x >= b.left && p.x < b.right && p.y >= b.top && p.y < b.bottom;
    }
    const double lx = p.x + sp->xorigin, ly = p.y + sp->yorigin;
    if (lx < sp->bbox.left || lx >= sp->bbox.right || ly < sp->bbox.top || ly >= sp->bbox.bottom)
        return false;
    if (!precise || sp->masks.empty()) return true;
    const int count = static_cast<int>(sp->masks.size());
    const int f = ((static_cast<int>(std::floor(image_index)) % count) + count) % count;
    return sp->masks[static_cast<std::size_t>(f)].at(static_cast<int>(std::floor(lx)),
                                                      static_cast<int>(std::floor(ly)));
}

bool Entity::hit_circle(double cx, double cy, double radius, bool precise) const {
    if (hit_point(cx, cy, precise)) return true;
    const Sprite* sp = world_ ? world_->sprites().get(mask()) : nullptr;
    if (!sp || radius <= 0) return false;
    // Test points on the circle's rim and two inner rings.
    for (double ring : {1.0, 0.66, 0.33})
        for (int i = 0; i < 24; ++i) {
            const double a = 2 * pi * i / 24;
            if (hit_point(cx + std::cos(a) * radius * ring, cy + std::sin(a) * radius * ring,
                          precise))
                return true;
        }
    return false;
}

void Entity::set_alarm(int index, int frames) {
    if (index < 0 || index >= alarm_count) return;
    alarm_at_[static_cast<std::size_t>(index)] =
        frames <= 0 ? -1 : static_cast<std::int64_t>(world_ ? world_->frame() : 0) + frames;
}

int Entity::alarm(int index) const {
    if (index < 0 || index >= alarm_count) return -1;
    const std::int64_t at = alarm_at_[static_cast<std::size_t>(index)];
    if (at < 0) return -1;
    return static_cast<int>(at - static_cast<std::int64_t>(world_ ? world_->frame() : 0));
}

void Entity::path_start(PathRef path, double speed, bool absolute) {
    path_ = std::move(path);
    path_position = 0;
    path_speed = speed;
    path_xoff_ = path_yoff_ = 0;
    if (!path_ || path_->points().empty()) return;  // nothing to follow: it stays, then ends
    const PathPoint p = path_->point_at(0);
    if (!absolute) {
        path_xoff_ = x - p.x;
        path_yoff_ = y - p.y;
    }
    x = p.x + path_xoff_;
    y = p.y + path_yoff_;
}

void Entity::path_end() { path_.reset(); }

void Entity::advance_path() {
    if (!path_) return;
    const double len = path_->length();
    bool ended = !(len > 0) || !std::isfinite(len);
    if (!ended) {
        const double factor = path_->point_at(path_position).speed / 100.0;
        const double next = path_position + path_speed * factor / len;
        path_position = std::isfinite(next) ? next : 1.0;
        if (path_position >= 1 || (path_position <= 0 && path_speed < 0)) {
            path_position = std::clamp(path_position, 0.0, 1.0);
            ended = true;
        }
    }
    if (!path_->points().empty()) {
        const PathPoint p = path_->point_at(path_position);
        x = p.x + path_xoff_;
        y = p.y + path_yoff_;
    }
    if (ended) {
        path_.reset();
        world_->perform(this, {EventKind::PathEnd, 0});
    }
}

void Entity::advance_animation() {
    if (skeleton_) {
        if (image_speed == 0) return;
        const bool ended = skeleton_->advance(image_speed);
        image_index = skeleton_->frame();
        if (ended) world_->perform(this, {EventKind::AnimationEnd, 0});
        return;
    }
    const Sprite* sp = world_->sprites().get(sprite_);
    if (!sp || image_speed == 0) return;
    const double n = sp->frame_count();
    image_index += image_speed;
    if (image_index >= n || image_index < 0) {
        image_index = std::fmod(image_index, n);
        if (image_index < 0) image_index += n;
        world_->perform(this, {EventKind::AnimationEnd, 0});
    }
}

void Entity::draw_self() {
    if (!world_ || !world_->graphics() || !world_->graphics()->active()) return;
    const SpriteStyle style{image_xscale, image_yscale, image_angle, image_blend, image_alpha};
    if (skeleton_) {
        skeleton_->draw(*world_->graphics(), x, y, style);
        return;
    }
    world_->graphics()->draw_sprite(sprite_, image_index, x, y, style);
}

void Entity::destroy() {
    if (world_) world_->destroy(this);
}

}  // namespace lt
