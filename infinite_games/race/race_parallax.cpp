// Every frame after the camera has moved: the background layers slide slower than the camera and
// wrap around, and what is far from the camera is hidden.

#include <cmath>

#include "infinite_games/race/race_control.h"
#include "infinite_games/race/race_scenery.h"
#include "platform/runtime/engine.h"

namespace lt {

namespace {

// The share of the camera's movement by which a layer slides across the screen. When the camera
// goes 10 units right, the mountains follow by 7 and so slip back 3 on the screen.
constexpr double mountains_factor = 0.3, hills_factor = 0.1, clouds_factor = 0.2;
constexpr double cloud_drift = 1;

}  // namespace

void race_control::on_end_step() {
    parallax();
    hide_far();
}

void race_control::parallax() {
    // Without a camera the last position is used again, so both differences are 0 and only the
    // clouds' own drift goes on.
    double cx = last_camera_x, cy = last_camera_y;
    if (const Entity* cam = world().get(camera)) {
        cx = cam->x;
        cy = cam->y;
    }
    const double dx = cx - last_camera_x, dy = cy - last_camera_y;
    const double left = cx - half_view_width, right = cx + half_view_width;
    World& w = world();

    // The widths of all the mountain pieces together: moving a piece by this much takes it from
    // one end of the row to the other.
    double mountains_wrap = 0;
    for (const LayerPiece& m : mountains)
        if (const Entity* e = w.get(m.id)) mountains_wrap += e->sprite_width();
    for (const LayerPiece& m : mountains) {
        Entity* e = w.get(m.id);
        if (!e) continue;
        e->x += (1 - mountains_factor) * dx;
        e->y += (1 - mountains_factor) * dy;
        // A piece jumps only ahead of the camera's movement. Testing the direction keeps a piece
        // that has just been moved from being sent straight back.
        if (dx > 0 && e->bbox().right < left) e->x += mountains_wrap;
        if (dx < 0 && e->bbox().left > right) e->x -= mountains_wrap;
    }

    const int hill_count = static_cast<int>(hills.size());
    for (LayerPiece& h : hills) {
        Entity* e = w.get(h.id);
        if (!e) continue;
        e->x += (1 - hills_factor) * dx;
        e->y += (1 - hills_factor) * dy;
        const bool wrap_right = dx > 0 && e->bbox().right < left;
        const bool wrap_left = dx < 0 && e->bbox().left > right;
        if (!wrap_right && !wrap_left) continue;
        const double old_width = e->sprite_width();
        const int shift = wrap_right ? hill_count : -hill_count;
        // Moving to the other end shifts the picture by the number of hills, which keeps the three
        // pictures in rotation. With 4 hills, picture 2 going right becomes (2 + 4) % 3 = 0. Going
        // left, 0 gives -4 % 3 = -1, and adding 3 makes it 2; without that the index would be
        // negative.
        h.picture = ((h.picture + shift) % 3 + 3) % 3;
        e->set_sprite(pictures.hills[h.picture]);
        const double change = old_width - e->sprite_width();
        // The new picture may differ in width, so the jump is corrected by half the difference and
        // the row's length by all of it. With a row of 2000 and a hill going from 600 to 500 wide,
        // the piece moves 1950 and the row becomes 1900.
        e->x += wrap_right ? hills_wrap - change / 2 : -hills_wrap + change / 2;
        hills_wrap -= change;
    }

    const double clouds_wrap = 2 * world().room_width();
    const int cloud_count = static_cast<int>(clouds.size());
    for (LayerPiece& c : clouds) {
        Entity* e = w.get(c.id);
        if (!e) continue;
        e->x += (1 - clouds_factor) * dx - cloud_drift;
        e->y += (1 - clouds_factor) * dy;
        // Half a room width, taken as half a cloud piece: a room 1024 wide gives a wrap of 2048
        // and a half of 512.
        const double half = clouds_wrap / 4;
        // Unlike the other layers, this includes a camera at rest, because the clouds drift left
        // by themselves and must still come round again.
        if (dx >= 0 && e->x + half < left) {
            e->x += clouds_wrap;
            c.picture = (c.picture + cloud_count) % 3;
        } else if (dx < 0 && e->x - half > right) {
            e->x -= clouds_wrap;
            c.picture = ((c.picture - cloud_count) % 3 + 3) % 3;
        }
        e->set_sprite(pictures.clouds[c.picture]);
    }
    // Stored last, since the next frame's differences are measured from here.
    last_camera_x = cx;
    last_camera_y = cy;
}

void race_control::hide_far() {
    const Entity* cam = world().get(camera);
    if (!cam) return;
    const double c = cam->x, h = half_view_width;
    World& w = world();
    // The margin is wider on the left: with a half view of 512, a piece shows from 712 left of the
    // camera to 612 right of it.
    for (EntityId id : roads)
        if (Entity* r = w.get(id)) r->visible = r->x >= c - (h + 200) && r->x <= c + h + 100;
    for (EntityId id : obstacles)
        if (Entity* o = w.get(id)) o->visible = std::abs(o->x - c) <= 2 * h;
    for (EntityId id : signs)
        if (Entity* s = w.get(id)) s->visible = std::abs(s->x - c) <= h + 100;
    // Trees too, a tree's half width further: drawing them off screen costs every frame.
    for (EntityId id : trees)
        if (Entity* t = w.get(id)) t->visible = std::abs(t->x - c) <= h + 300;
    // A bird in flight is left alone, so its visibility is not changed here once it has taken off.
    for (EntityId id : birds)
        if (race_bird* b = w.get<race_bird>(id); b && !b->flying)
            b->visible = std::abs(b->x - c) <= h + 150;
    for (EntityId id : creatures) {
        race_creature* k = w.get<race_creature>(id);
        if (!k) continue;
        if (std::abs(k->x - c) <= h + 150) {
            // A near creature is sent its own event 1 instead of having `visible` set here. Its
            // sound is allowed by the signed distance, negative to the left of the camera,
            // strictly between its two limits.
            w.perform_user(k->id(), 1);
            const double d = k->x - c;
            k->can_sound = d > k->sound_range_low && d < k->sound_range_high;
        } else {
            k->visible = false;
            k->can_sound = false;
        }
    }
}

}  // namespace lt
