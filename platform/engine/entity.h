#pragma once
// The base of every entity type. An entity lives in the current room (or, when persistent, in
// every room), answers the events it overrides and refers to others by EntityId.
//
// A derived handler runs its parent's handler only when it calls it: Parent::on_create().

#include <array>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "platform/engine/entity_id.h"
#include "platform/engine/entity_type.h"
#include "platform/engine/event.h"
#include "platform/gfx/color.h"
#include "platform/gfx/sprite.h"
#include "platform/paths/path.h"

namespace lt {

class World;
class SkeletonInstance;
using Message = nlohmann::json;

class Entity {
public:
    static const TypeInfo& static_type() {
        static const TypeInfo info{"entity", nullptr};
        return info;
    }
    virtual const TypeInfo& type() const { return static_type(); }

    Entity();
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    EntityId id() const { return id_; }
    // Its place in the order of creation (from 1), never given to another entity.
    std::uint64_t creation_number() const { return serial_; }
    bool alive() const { return !dead_; }
    const char* type_name() const { return type().name; }
    bool is_a(const TypeInfo& t) const { return type().is_a(t); }
    template <class T>
    bool is() const {
        return is_a(T::static_type());
    }

    // Built-in fields every entity has.
    double x = 0, y = 0;
    double xstart = 0, ystart = 0;  // where it was created, unless moved by its own code
    double depth = 0;               // smaller is drawn above and wins a touch
    bool visible = true;
    bool persistent = false;        // survives room changes
    bool track_back_key = false;    // may receive the back key
    double image_index = 0;         // frame of a picture sprite (skeletons: their own frame)
    double image_speed = 1;         // frames advanced per game frame
    double image_xscale = 1, image_yscale = 1;
    double image_angle = 0;
    int image_blend = c_white;
    double image_alpha = 1;
    // Zoom-1 scales kept by the scrolling camera for entities it holds fixed on screen.
    std::optional<double> start_xscale_for_camera, start_yscale_for_camera;

    // Sprite and mask. Assigning a skeleton sprite gives the entity its own animation state.
    SpriteId sprite() const { return sprite_; }
    void set_sprite(SpriteId s);
    SpriteId mask() const { return mask_.valid() ? mask_ : sprite_; }
    void set_mask(SpriteId s) { mask_ = s; }
    SkeletonInstance* skeleton() const { return skeleton_.get(); }
    int image_number() const;
    // Sets the frame of a picture or of the skeleton's animation.
    void set_frame(double frame);
    double sprite_width() const;   // drawn width (sprite width x scale)
    double sprite_height() const;  // drawn height
    BoundingBox bbox() const;      // room units
    bool hit_point(double px, double py, bool precise) const;
    bool hit_circle(double cx, double cy, double radius, bool precise) const;

    // Alarms 0..11: frames until each fires, -1 while idle. Setting 0 or less cancels.
    void set_alarm(int index, int frames);
    int alarm(int index) const;

    // Path following. An absolute path moves the entity through the path's own coordinates;
    // a relative one shifts the path so that it starts where the entity stands.
    void path_start(PathRef path, double speed, bool absolute = true);
    void path_end();
    bool on_path() const { return path_ != nullptr; }
    const PathRef& path() const { return path_; }
    double path_position = 0;  // 0..1 along the path
    double path_speed = 0;     // units a frame at speed factor 100

    // Draws the sprite with the entity's frame, position, scale, rotation, tint and opacity.
    void draw_self();
    // Destroys this entity now (its destroy event runs); safe to call twice.
    void destroy();

    // Events. Each default does nothing, except draw, which draws the entity itself.
    virtual void on_create() {}
    virtual void on_destroy() {}
    virtual void on_begin_step() {}
    virtual void on_alarm(int) {}
    virtual void on_step() {}
    virtual void on_end_step() {}
    virtual void on_draw_begin() {}
    virtual void on_draw() { draw_self(); }
    virtual void on_draw_end() {}
    virtual void on_post_draw() {}
    virtual void on_draw_gui() {}
    virtual void on_room_start() {}
    virtual void on_room_end() {}
    virtual void on_animation_end() {}
    virtual void on_path_end() {}
    virtual void on_key_press(int) {}
    virtual void on_async(const Message&) {}
    virtual void on_user_event(int) {}
    virtual void on_left_press() {}
    virtual void on_left_release() {}
    virtual void on_global_press() {}
    virtual void on_global_release() {}
    virtual void on_back_key() {}
    virtual void on_mouse_wheel(int) {}
    virtual void on_right_button() {}

protected:
    World& world() const { return *world_; }

private:
    friend class World;
    void advance_path();
    void advance_animation();

    World* world_ = nullptr;
    EntityId id_;
    std::uint64_t serial_ = 0;  // creation order
    bool dead_ = false;
    bool parked_ = false;       // in a kept-alive room that is not the current one
    std::uint64_t parked_at_ = 0;  // the frame it was parked in; its alarms stand still meanwhile
    std::array<std::int64_t, alarm_count> alarm_at_;  // frame at which each fires, -1 idle
    SpriteId sprite_, mask_;
    std::unique_ptr<SkeletonInstance> skeleton_;
    PathRef path_;
    double path_xoff_ = 0, path_yoff_ = 0;
};

}  // namespace lt
