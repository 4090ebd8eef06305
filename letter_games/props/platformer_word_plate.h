#pragma once
// The word plate at the top of the screen: one empty slot per character of its word, into which
// the picked letters fly. The creator sets `word`, the position and the scale and performs user
// event 0, which lays out the slots and then performs user event 1, which makes the empty-slot
// entities (`empty_letters_array`, read by the creator to keep them fixed on screen). User event
// 2 shakes the empty slots and the letters that have arrived.
//
// The race's plate derives from it: its slot widths, its empty-slot pictures, whether it deletes
// them and its shake sound are its own.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/entity.h"

namespace lt {

inline constexpr double plate_slot_spacing = 4;  // added to every slot's width

// The slots of a word laid side by side: each slot's centre measured from the left end, and the
// total width.
struct PlateLayout {
    std::vector<double> centres;
    double width = 0;
};
PlateLayout lay_out_slots(std::string_view word, const std::function<double(char)>& slot_width);

// The platformer's slot width before the spacing: 60, or 80 for "w" and "m".
double platformer_slot_width(char c);

class platformer_word_plate : public Entity {
    LT_ENTITY(platformer_word_plate, Entity)

    std::string word = "aaa";
    std::vector<std::array<double, 2>> letter_coords_array;  // slot centres, as start positions
    std::vector<EntityId> empty_letters_array;               // the empty-slot entities
    std::vector<EntityId> colored_letters_array;             // letters that have arrived
    double shake_magnitude = 0;

    void on_create() override;
    void on_user_event(int n) override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_destroy() override;

protected:
    virtual double slot_width(char c) const { return platformer_slot_width(c); }
    virtual std::string empty_slot_path(char c) const;
    virtual std::string empty_slot_cache_name(char c) const;
    bool owns_empty_pictures = true;              // deletes them when destroyed
    std::string shake_sound = "na_platformer_5";  // empty: a silent shake

private:
    void lay_out();
    void make_slots();
    void shake();
    void end_shake();

    struct Shaken {
        EntityId entity;
        double x = 0, y = 0;  // its start position before the shake
    };
    std::vector<Shaken> shake_list_;
    std::vector<SpriteId> empty_pictures_;  // each picture once
};

}  // namespace lt
