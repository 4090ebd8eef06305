#include "shell/globals.h"

namespace lt {

Globals& g() {
    return engine().service<Globals>();
}

}  // namespace lt
