#pragma once

namespace lt {

// Gives the shared globals their first values, in order, before anything reads them: the
// constants of the run, the saved settings and maps (get_setting), the analytics bookkeeping and
// the colouring progress.
void startupset();

}  // namespace lt
