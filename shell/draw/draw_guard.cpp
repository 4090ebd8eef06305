#include "shell/draw/draw_guard.h"

#include <string>

#include "platform/runtime/engine.h"
#include "shell/logging.h"

namespace lt {

namespace {
// Deeper than any drawing nests targets; a guard never loops on a stack it cannot unwind.
constexpr int max_target_depth = 64;
}  // namespace

DrawGuard::DrawGuard()
    : gfx_(engine().gfx()),
      blend_(gfx_.blend()),
      color_write_(gfx_.color_write()),
      alpha_(gfx_.alpha()),
      color_(gfx_.color()),
      shader_(gfx_.current_shader()),
      target_(gfx_.current_target()) {}

DrawGuard::~DrawGuard() {
    for (int i = 0;
         i < max_target_depth && gfx_.current_target().valid() && gfx_.current_target() != target_;
         ++i)
        gfx_.reset_target();
    if (shader_.valid())
        gfx_.set_shader(shader_);
    else
        gfx_.reset_shader();
    gfx_.set_blend(blend_);
    gfx_.set_color_write(color_write_[0], color_write_[1], color_write_[2], color_write_[3]);
    gfx_.set_alpha(alpha_);
    gfx_.set_color(color_);
}

void log_draw_failure(std::string_view what, std::string_view why) {
    logging(log_error, std::string(what) + " failed: " + std::string(why));
}

}  // namespace lt
