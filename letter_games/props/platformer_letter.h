#pragma once
// A letter lying in the world that, once picked, flares up, joins the camera's fixed screen
// entities, grows, flies along the one speed profile into its slot `my_pos` of the word plate,
// settles there and makes the plate shake. The creator sets `my_letter`, `my_pos`, `my_sprite`,
// `my_floor` (and `pick_distance` for a ground letter) and performs user event 0 (show).
//
// Events: 0 show (take `my_sprite`, place the glow), 1 pick, 2 fly (performed by itself when
// growing ends), 3 settle (when the flight ends), 4 raise itself by 2 in depth (the dust's
// callback). Its glow goes with it.
//
// The race's letter derives from it: it answers its own event numbers and composes its steps
// from the protected ones below.

#include <functional>
#include <string>

#include "letter_games/props/letter_motion.h"
#include "platform/engine/entity.h"

namespace lt {

class platformer_word_plate;

class platformer_letter : public Entity {
    LT_ENTITY(platformer_letter, Entity)

    std::string my_letter;
    SpriteId my_sprite;
    int my_pos = 0;     // its slot on the plate
    int my_floor = -1;  // floor of its platform; -1 on the ground
    double pick_distance = 100;
    bool collected = false;
    bool check_pick_fail = true;  // the runner reports it when passing it unpicked
    std::string pick_sound = "ln_platformer_2";
    EntityId glow;
    // Runs at the pick, before the picker counts the letter: the platformer reports it there.
    std::function<void(const platformer_letter&)> pick_report;

    bool growing() const { return growing_; }
    bool flying() const { return flying_; }
    bool settling() const { return settling_; }
    const LetterFlight& flight() const { return flight_; }

    void on_user_event(int n) override;
    void on_step() override;
    void on_destroy() override;

protected:
    // The events it performs on itself when growing and the flight end.
    virtual int fly_event() const { return 2; }
    virtual int settle_event() const { return 3; }
    // Whether its settling dust raises it by 2 in depth when it ends.
    virtual bool raise_after_settling() const { return true; }

    // The steps of the events.
    void show();
    void place_glow();
    // Depth above the plate, glow gone, the fire effect, on the screen, growing.
    void flare();
    // Joins the camera's fixed screen entities (once) with its start position taken from where
    // it stands now; the zoom-1 scales are taken from its scales where it has none.
    void join_screen();
    // Flies from its start position to its slot at `flight_depth`, arriving at `arrival_depth`
    // (both relative to the plate's depth). A slot the plate lacks removes the letter.
    void start_flight(double flight_depth, double arrival_depth);
    void start_settle();
    // The dust of the settle; with `call_back` it raises the letter when it ends.
    void settle_dust(bool call_back);

    platformer_word_plate* plate() const;
    double screen_scale() const;
    void set_screen_scale(double s);

private:
    void pick();
    void fly();
    void finish_settle();

    bool growing_ = false, flying_ = false, settling_ = false;
    ScaleChange scale_change_;
    LetterFlight flight_;
};

// The camera's left and top edges now; the visible area's when there is no camera.
std::pair<double, double> camera_top_left();
// Makes `e` one of the camera's fixed screen entities (once), its start position the place on
// the screen where it stands now.
void hold_on_screen(Entity& e);

}  // namespace lt
