#include "platform/engine/event.h"

namespace lt {

int event_log_number(const Event& e) {
    switch (e.kind) {
        case EventKind::BeginStep: return 1;
        case EventKind::EndStep: return 2;
        case EventKind::Alarm: return e.number;
        case EventKind::User: return 10 + e.number;
        case EventKind::RoomStart: return 4;
        case EventKind::RoomEnd: return 5;
        case EventKind::AnimationEnd: return 7;
        case EventKind::PathEnd: return 8;
        case EventKind::DrawGui: return 64;
        case EventKind::Async: return 70;
        case EventKind::KeyPress: return e.number;
        case EventKind::DrawBegin: return 72;
        case EventKind::DrawEnd: return 73;
        case EventKind::PostDraw: return 77;
        case EventKind::LeftPress: return 4;
        case EventKind::LeftRelease: return 7;
        case EventKind::GlobalPress: return 53;
        case EventKind::GlobalRelease: return 56;
        case EventKind::MouseWheel: return e.number > 0 ? 60 : 61;
        case EventKind::RightButton: return 5;
        default: return 0;
    }
}

}  // namespace lt
