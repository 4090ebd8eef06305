#pragma once
// The year wheel's scrolling, apart from its entity: an offset along rows `age_wheel_pitch`
// units apart, a speed that a finger sets and that slows by 2 units a frame, and on release a
// coast that is tuned to end exactly on a row.

namespace lt {

inline constexpr double age_wheel_pitch = 80;

struct AgeWheel {
    double offset = 0;      // units scrolled; row r is centred at offset = pitch x r
    double speed = 0;       // units a frame; positive scrolls toward later rows
    double max_offset = 0;  // pitch x the last row

    // While held: the finger moved from `prev_y` to `y` (up scrolls toward later rows); the
    // speed stops at either end.
    void drag(double prev_y, double y);
    // One frame of motion: the speed slows by 2 and moves the offset, which stops at the ends.
    void coast();
    // The row at the centre.
    int row() const;
    bool moving() const { return speed != 0; }

    // The finger let go after a drag: the coast is tuned to end on the nearest row to where the
    // speed would carry it (or back on the current row when it would not reach another).
    void release_drag();
    // The finger let go without dragging, `dy` units from the wheel's centre: the wheel coasts
    // that many whole rows (halves away from zero).
    void release_tap(double dy);

private:
    // Moves the offset by a small jump and sets the speed so that a coast from speed 2 t over
    // the distance d, adjusted, ends exactly on a row.
    void snap(double d, double t);
};

}  // namespace lt
