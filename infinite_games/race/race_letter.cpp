/*
 * Gives the flying letter its race pictures and sounds, and answers the numbered events that take
 * it from the road to its slot.
 */
#include "infinite_games/race/race_letter.h"

#include "infinite_games/race/race_assets.h"
#include "shell/sound/fsnd.h"
#include "shell/sound/snd.h"

namespace lt {

void race_letter::on_user_event(int n) {
    switch (n) {
        case 0:
            my_sprite = load_race_letter(my_letter);
            picture_width = race_sprite_width(my_sprite);
            picture_height = race_sprite_height(my_sprite);
            // The scales are copied as they stand, so they have to be set before event 0 is sent.
            start_xscale_for_camera = image_xscale;
            start_yscale_for_camera = image_yscale;
            show();
            break;
        case 15:
            // A repeated event 15 does nothing, so the sounds and the flare come once.
            if (collected) break;
            collected = true;
            check_pick_fail = false;
            snd(pick_sound);
            snd_lfplay("gc_en_" + my_letter);
            flare();
            break;
        case 14:
            start_flight(-3, -2);  // from where it was taken on the screen
            break;
        case 13:
            snd("na_platformer_5");
            start_settle();
            break;
        default:
            break;
    }
}

}  // namespace lt
