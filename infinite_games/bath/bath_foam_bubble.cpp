/*
 * Flies a particle of foam to the soap in a straight line and, once no other particle of its group
 * is left, tells the soap to fill one step. When the round has enough pops, that last landing also
 * starts the wait before the finale.
 */
#include "infinite_games/bath/bath_foam_bubble.h"

#include "infinite_games/bath/bath_character.h"
#include "infinite_games/bath/bath_controller.h"
#include "infinite_games/bath/bath_soap.h"
#include "platform/runtime/engine.h"
#include "shell/logging.h"

namespace lt {

namespace {

constexpr double soap_x = 230, soap_y = 150;
constexpr double fly_speed = 40, fly_point_speed = 40;  // 16 units a frame
constexpr double finale_delay = 2;                      // seconds after the last foam lands

}  // namespace

void bath_foam_bubble::fly() {
    my_path = make_path(false);
    my_path->add_point(x, y, fly_point_speed);
    my_path->add_point(soap_x, soap_y, fly_point_speed);
    path_start(my_path, fly_speed);
}

// destroy() comes before the search, because a particle that still found itself there would return
// every time and the soap would stay empty.
void bath_foam_bubble::on_path_end() {
    my_path = nullptr;
    destroy();
    for (const bath_foam_bubble* other : world().all<bath_foam_bubble>())
        if (other->group_index == group_index) return;
    logging(log_debug, "SOAP++");
    const bath_controller* ctl = bath_ctl();
    if (!ctl) return;
    world().perform_user(ctl->soap, 1);
    if (ctl->soap_counter >= ctl->soap_max)
        if (auto* c = world().get<bath_character>(ctl->character))
            c->set_alarm(2, seconds(finale_delay));
}

}  // namespace lt
