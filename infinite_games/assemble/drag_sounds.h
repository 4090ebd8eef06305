#pragma once
// The sounds of a dragged piece dropped on its place or beside it.

namespace lt {

void drag_success();  // "btn_succes"
void drag_fail();     // "btn_fail"

}  // namespace lt
