#pragma once
// The width of each letter's slot on the race's word plate, before the spacing between slots.
// Plain data: the plate lays out its slots with it, and the asset generator sizes the race's
// letter pictures to it.

namespace lt {

// A lower-case letter's width in units; 60 for any other character.
double race_letter_width(char c);

}  // namespace lt
