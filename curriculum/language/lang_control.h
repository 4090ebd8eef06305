#pragma once
// The language room's controller: offers the voice packs the service lists, downloads the chosen
// (or, at the first start, the device's) pack behind a progress bar and goes to the menu with the
// language saved. User events: 0 builds the language buttons, 1 finishes, 2 is the back action,
// 3 sends the room's "enter" report once.

#include <string>
#include <vector>

#include "platform/engine/entity.h"

namespace lt {

inline constexpr int lang_build_event = 0;
inline constexpr int lang_finish_event = 1;
inline constexpr int lang_back_event = 2;
inline constexpr int lang_enter_event = 3;

class lang_control : public Entity {
    LT_ENTITY(lang_control, Entity)

    std::vector<std::string> lang_list;  // the offered packs, in the service's order, "en" last
    std::string pending_loc;             // the language being (or to be) downloaded
    bool load = false;                   // a download runs and the progress bar shows
    double dl = 0, dl_size = 100;        // bytes downloaded and total, from the progress
    double start_download_time = -1;     // ms at which a tap started the download; -1: no tap
    std::string metrics_root_arg = "settings";
    bool metrics_enter_sent = false;

    void on_create() override;
    void on_alarm(int n) override;
    void on_user_event(int n) override;
    void on_async(const Message& m) override;
    void on_draw() override;
    void on_room_end() override;

    bool offers(const std::string& code) const;

private:
    void build_buttons();
    void finish();
    void back();
    void download_message(const Message& m);
    void download_failed();
};

// Every language button goes.
void remove_lang_buttons();

}  // namespace lt
