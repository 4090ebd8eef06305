#pragma once
// The settings buttons' actions: the music switch (music and sound effects) and the voice switch.
// Each flips its switch, saves the settings and reports the change; a calling button (`btn`)
// shows its icon whole while the switch is on and at half opacity while it is off.

namespace lt {

class Entity;

// Flips `music`. Switched on, the room's track (`menu_snd` in the menu, `actions_snd` elsewhere)
// starts when it is not playing and becomes `cur_music`; either way the tracks fade to the new
// switch over 300 ms, so switched off they run on silently.
void toggle_music(Entity* caller = nullptr);
// Flips `sound`; switched off, every voice line stops (and calls back).
void toggle_sound(Entity* caller = nullptr);

}  // namespace lt
