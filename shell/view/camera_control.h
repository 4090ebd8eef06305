#pragma once
// The scrolling camera of the games whose world is wider than the screen. Its position is the
// centre of the view it shows; each step it eases toward its target (or a followed entity)
// within its borders, zooms, shakes, keeps the `ui_objects` fixed on the screen and places the
// home buttons, and performs a one-shot callback on arrival. Destroying it gives the room its
// fitted view back.

#include <optional>
#include <vector>

#include "platform/engine/entity.h"
#include "platform/gfx/gfx.h"

namespace lt {

// An entity, or every instance of an entity type (derived types included).
struct CameraRef {
    EntityId id;
    const TypeInfo* type = nullptr;

    CameraRef() = default;
    CameraRef(EntityId e) : id(e) {}
    CameraRef(const TypeInfo& t) : type(&t) {}
    bool none() const { return !id.valid() && type == nullptr; }
    bool operator==(const CameraRef&) const = default;

    // The live entities it names now.
    std::vector<Entity*> resolve(World& world) const;
    // The entity itself, or the last instance of the type; null when none exists.
    Entity* last(World& world) const;
};

class camera_control : public Entity {
    LT_ENTITY(camera_control, Entity)

    double target_x = 0, target_y = 0;  // the point the view centre moves toward
    // Zoom as a share of the visible area: 1 shows game_width × game_height, 0.5 half of it.
    double current_scale = 1, target_scale = 1;
    double min_scale = 0.5, max_scale = 1;
    // The rectangle shown this step (narrower while shaking).
    double current_width = 0, current_height = 0;
    double ratio = 1;  // game_width / game_height at creation: divides the vertical shake
    // The world rectangle the view may show.
    double left_border = 0, right_border = 0, top_border = 0, bot_border = 0;
    double smooth_kef = 0.2;  // easing per step toward the target and the zoom
    // Limits of the movement per step and the present limit, in units.
    double min_speed = 5, max_speed = 200, current_speed = 5;

    CameraRef target_obj;  // followed entity (or the last instance of a type)
    bool follow_target_x = false, follow_target_y = false;
    // Offset of the target from the followed entity, in units at zoom 1.
    double target_obj_x_displacement = 0, target_obj_y_displacement = 0;

    double shake_magnitude = 0;  // horizontal amplitude in units; none at 0.5 or below
    double shake_fade = 0.5;     // decrease per step while the shake fades (alarm 1)
    int shake_time = 30;         // frames before the fade that user event 1 starts

    // Kept fixed on the screen by their start position and zoom-1 scales.
    std::vector<CameraRef> ui_objects;
    // One-shot arrival callback: user event `callback_event` of `callback_obj`.
    EntityId callback_obj;
    int callback_event = -1;

    void remove_ui(const CameraRef& ref);
    // The rectangle the view shows after this step (shake included).
    Rect shown() const { return shown_; }

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_user_event(int n) override;
    void on_draw() override;
    void on_destroy() override;

private:
    void debug_controls();
    void hold_ui_objects(double left, double top);
    void check_arrival();

    Rect shown_;
};

// Creates the camera at (x, y), depth -100, aimed at (x, y) at zoom `scale` with the given
// borders: by default the room's width and the visible area's height.
camera_control* set_custom_camera(double x, double y, double scale = 1, double left = 0,
                                  std::optional<double> right = std::nullopt,
                                  std::optional<double> top = std::nullopt,
                                  std::optional<double> bottom = std::nullopt);

}  // namespace lt
