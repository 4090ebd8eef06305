/*
 * Looks a width up by the letter's distance from 'a': 'd' has index 3 and gives 50.
 */
#include "infinite_games/race/race_letter_widths.h"

namespace lt {

double race_letter_width(char c) {
    static constexpr double widths[26] = {48, 44, 48, 50, 36, 35, 55, 52, 18, 34, 47, 36, 67,
                                          52, 52, 44, 56, 44, 43, 40, 51, 50, 70, 51, 44, 47};
    return c >= 'a' && c <= 'z' ? widths[c - 'a'] : 60;
}

}  // namespace lt
