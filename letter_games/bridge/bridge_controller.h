#pragma once
// The bridge room's controller: four islands joined by three bridges, one per picture word of the
// round's letter, each missing the plank of that letter; three loose planks above the scene; the
// rider; the camera over the wide scene; the tutorial's demonstration, the idle hint and the
// room's analytics. In endless mode a toilet stands on the last island and every round is a new
// entry into the room.
//
// User events: 0 opens the current word for play (the bubble, once it has appeared), 1 the
// tutorial's demonstration (the voice queue), 14 arms the hint timer, alarm 10.

#include <string>
#include <vector>

#include "curriculum/words.h"
#include "letter_games/bridge/bridge_geometry.h"
#include "platform/engine/entity.h"

namespace lt {

inline constexpr int bridge_word_count = 3;

class bridge_controller : public Entity {
    LT_ENTITY(bridge_controller, Entity)

    bool tutorial = false;       // the first-play demonstration is due
    bool infinite_mode = false;  // endless mode
    std::string symbol_name;     // the round's letter
    LetterWordList bridge_words;
    int current_word = 0;  // the bridge being built; 3 once all are done
    BridgeScene scene;     // islands, bridges, their arcs and slots
    SpriteId background;
    double background_width = 0;

    void on_create() override;
    void on_user_event(int n) override;
    void on_alarm(int n) override;
    void on_key_press(int key) override;
    void on_draw() override;
    void on_room_end() override;
    void on_destroy() override;

private:
    void build_scene();
    void build_bridge(int b, const BridgeSpan& span);
    void open_word();
    void demonstrate();
    void hint();
    // The plank and the gap a hint shows, or false (logged) when either is missing.
    bool hint_points(std::vector<double>& points, EntityId& plank) const;
    // The steps the hint and the demonstration share: nothing once every word is done;
    // otherwise the hint timer runs again and, unless the rider walks or a plank is held, the
    // plank and gap to show.
    bool next_hint(std::vector<double>& points, EntityId& plank);
};

// The room's controller, or null.
bridge_controller* bridge_control();
// Reports a game event of the room: ("bridge", value) in endless mode, ("{letter}", "bridge",
// value) in the letter round.
void bridge_event(const std::string& value);

}  // namespace lt
