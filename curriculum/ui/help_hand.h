#pragma once
// The hint hand: an animated hand that fades in over the scene, presses, and then lets go (a
// "click"), keeps pressing (a "hold") or drags along its points (a "drag"), and fades out. Given
// a target, it operates the target as a finger would: left press when it presses, then left
// release and global release when it lets go, the target following the hand during a drag.
// Its callback runs once its release is done. `help_stop` removes every hand at once.
//
// Frames from the call of `show_help`: fade in 1..10, press 11..15 (picture frame 1 from 11),
// the target's press at 16; a "click" lets go at 26 (10 frames later), a "hold" at 46 (30
// later), a "drag" 1 frame after the end of its path; the release takes 5 frames and the
// callback comes on its last; 10 frames of fade out; the hand removes itself on the next frame.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/entity.h"

namespace lt {

// Whose user event a hand performs: one entity, or every entity of a type (the bath and the
// assemble game name their controller's type).
struct HelpCallback {
    EntityId id;
    std::string type_name;  // every entity of this type, when not empty

    HelpCallback() = default;
    HelpCallback(EntityId entity) : id(entity) {}
    HelpCallback(const TypeInfo& type) : type_name(type.name) {}
    HelpCallback(std::string_view type) : type_name(type) {}
    HelpCallback(const char* type) : type_name(type) {}

    bool none() const { return !id.valid() && type_name.empty(); }
    // Performs user event `event` of the entity, or of every live entity of the type.
    void perform(World& world, int event) const;
};

class help_hand : public Entity {
    LT_ENTITY(help_hand, Entity)

    std::string my_type = "click";          // "click", "hold" or "drag"
    std::vector<double> path_points_array;  // x0, y0, x1, y1, ... in room units
    HelpCallback callback_object;           // none: no callback
    int callback_event = -1;
    EntityId object_to_interract;     // the target; none once it has been released
    double _speed = 16;               // drag speed, room units a frame (read at the press)
    PathRef _path = make_path(true);  // the drag path; it goes with the hand

    // The picture: frame 0 the open hand, frame 1 the pressing hand (`image_index`), shown from
    // the first press step until the first release step. The logical scale (1 at rest, 0.95
    // fully pressed) sits in `start_xscale_for_camera` / `start_yscale_for_camera`; it is drawn
    // times the scrolling camera's zoom.

    void on_create() override;
    void on_user_event(int n) override;
    void on_alarm(int n) override;
    void on_end_step() override;
    void on_path_end() override;

private:
    enum class Phase { Idle, FadeIn, Press, Hold, Release, FadeOut, End };

    void step_animation();
    void act();
    void release_target();
    void set_scale(double logical);
    double logical_scale() const;

    Phase phase_ = Phase::Idle;
    int ticks_ = 0;  // steps taken in the current phase
};

// Shows a hint hand at (points[0], points[1]) above everything visible and starts it. `type` is
// "click", "hold" or "drag" (a drag needs at least two points: 4 numbers). Returns the hand, or
// no_entity (and an error line) when the type or the number of points is wrong. A hand already on
// screen stays; call `help_stop` first where only one is wanted.
EntityId show_help(const std::vector<double>& points, std::string_view type = "click",
                   HelpCallback cb_entity = {}, int cb_event = -1, EntityId target = no_entity);

// Removes every hint hand at once (a target a hand pressed gets no release from it, and no
// callback runs) and cancels alarm 10, the hint timer, of `entity`.
void help_stop(EntityId entity);
// The same for the entity whose event is running now.
void help_stop();

}  // namespace lt
