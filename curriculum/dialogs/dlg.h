#pragma once
// The modal dialog, opened by name with ins_dlg: a nine-slice body in the middle of the stage over
// a dimmed screen, with its buttons, texts and pictures built one frame later from the dialog
// table (get_dialog). Building closes every older dialog, so at most one is open. The close
// button, a press on the dimmed screen and the back key close it "by the user" (user event 2: the
// close callback runs too); user event 0 closes it quietly. When the last dialog is gone the ad
// banner comes back 40 frames later.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/touch/mt_obj.h"

namespace lt {

inline constexpr int dlg_close_event = 0;       // close quietly
inline constexpr int dlg_build_event = 1;       // build now
inline constexpr int dlg_user_close_event = 2;  // closed by the user: close, then the callback
inline constexpr int dlg_build_alarm = 1;
inline constexpr int dlg_toast_alarm = 2;
inline constexpr int dlg_banner_return_frames = 40;

// Touchable, so that a press on the body itself does not reach the dimmed screen.
class dlg : public mtObj {
    LT_ENTITY(dlg, mtObj)

    std::string name;
    bool create_close_btn = true;
    std::optional<std::array<double, 2>> btn_close_pos;  // none: the body's top-right corner
    EntityId close_btn;
    EntityId locker;                  // the dimmed screen behind; a press performs user event 2
    std::vector<EntityId> my_objects;  // the widgets, destroyed with the dialog
    std::optional<std::vector<std::string>> metrics_for_close;  // reported when it closes
    EntityId close_callback_obj;      // performed after a close by the user; none
    int close_callback_event = -1;
    bool toast = true;          // a network toast may be shown now
    bool banner_return = true;  // false once a newer dialog closed this one
    bool built = false;

    void on_create() override;
    void on_alarm(int n) override;
    void on_user_event(int n) override;
    void on_back_key() override;
    void on_draw() override;
    void on_destroy() override;

    // Adds a built widget to my_objects.
    void own(const Entity& widget) { my_objects.push_back(widget.id()); }

private:
    void build();
    void close();
};

// Opens the dialog `name`; it builds on its next frame, or at once with `build_now`.
dlg* ins_dlg(std::string_view name, bool build_now = false);

// Closes every open dialog quietly (user event 0 of each).
void close_all_dialogs();

// Shows `text` as a toast through every dialog whose toast flag is set; each of them then shows
// none for 3 seconds.
void dlg_push_toast(const std::string& text);

}  // namespace lt
