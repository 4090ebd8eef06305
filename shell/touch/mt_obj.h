#pragma once
// The base of every touchable entity type. The touch layer (`mtPool`) delivers left press, left
// release, global press and global release to enabled touchables; entities keep their own held
// flag `md` by convention (set at their left press, cleared at their global release).

#include "platform/engine/entity.h"

namespace lt {

class mtObj : public Entity {
    LT_ENTITY(mtObj, Entity)

    int mt_devId_p = -1;                    // touch device (0..4) holding this entity; -1 none
    int mt_globalDevId = -1;                // device of the last global press received
    double mt_mouse_x = 0, mt_mouse_y = 0;  // room position of the touch this entity follows
    double mt_mouse_xprev = 0, mt_mouse_yprev = 0;  // that position one update earlier
    bool mt_enable = true;   // false: the touch layer passes it by (the hint hand still reaches it)
    bool mt_prec = false;    // hit tests use the precise shape of the mask
    bool mt_over = false;    // the touch holding it is over it
    bool mt_global = false;  // also gets global press and release for every touch anywhere

    // The conventional held flag and grab offset; the touch layer never touches them.
    bool md = false;
    double md_x = 0, md_y = 0;
};

}  // namespace lt
