#pragma once
// The ad mediation SDK (ironSource on the phones), a stand-in of our own: interstitials and one
// banner. The game calls it as it would call the SDK and hears back through async system messages
// of "id" "iron_source":
//   {"type": "inter", "action": "load", "sta": 1}    an interstitial is loaded (0: the load failed)
//   {"type": "inter", "action": "show", "sta": 0}    a show request found none, or the show failed
//   {"type": "inter", "action": "close", "sta": 1}   the interstitial was shown and closed
//   {"type": "inter", "action": "click", "sta": 1}   the child tapped the ad itself
//   {"type": "banner", "action": "load", "sta": 1}   the banner is loaded (0: the load failed)
//   {"type": "ad_info", "ad_format": "banner"}      a banner impression (it came on display)
//   {"type": "cmp", "action": "age_gate"}            the consent flow asks for the user's age
//   {"type": "cmp", "action": "consent_get"}         the consent flow has a consent value
// A shown interstitial is a full-screen picture with a close button (`ad_screen`); while it is on
// screen the game's touch layer gets no input. The banner is a picture in its corner of the screen
// (`ad_banner`). Tests script the answers: the frames a load takes, loads or shows that fail,
// closing the ad as a child would, and the frames at which the consent flow asks.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/entity_id.h"
#include "platform/runtime/engine.h"

namespace lt {

class AdService : public EngineService {
public:
    // `id` is the "id" of the SDK's messages.
    explicit AdService(Engine& engine, const char* id = "iron_source") : engine_(engine), id_(id) {}

    static constexpr int default_load_delay = 90;  // frames from a load request to its answer

    // The values the SDK is initialised with (build settings of each configuration).
    struct InitArgs {
        std::string app_key;  // 9 lower-case hexadecimal digits
        int flags = 0;
        std::string key_1, key_2;  // 16 lower-case letters and digits each
        std::string extra;
    };

    // ---- the game's side (the SDK's calls) ----
    void init(InitArgs args);
    bool initialised() const { return initialised_; }
    const InitArgs& init_args() const { return init_args_; }
    void load_interstitial();
    bool interstitial_loaded() const { return inter_loaded_; }
    void show_interstitial();
    bool interstitial_on_screen() const;
    void add_banner();
    bool banner_loaded() const { return banner_loaded_; }
    // Position codes: horizontal 1 right, 2 centre, 3 left; vertical 4 top, 5 bottom.
    void set_banner_position(int horizontal, int vertical);
    int banner_horizontal() const { return banner_h_; }
    int banner_vertical() const { return banner_v_; }
    void set_banner_visible(bool on);
    bool banner_visible() const { return banner_visible_; }
    // On display: loaded, visible and not under an interstitial.
    bool banner_on_display() const;
    // The banner's size in window pixels (a 320 x 50 banner at the screen's density).
    int banner_width() const;
    int banner_height() const;
    // The consent flow: the user's age in whole years (none until set), and the consent value.
    void set_user_age(int years) { user_age_ = years; }
    std::optional<int> user_age() const { return user_age_; }
    int consent_value() const { return consent_; }

    // ---- the script, for tests ----
    // Frames from a load request to its answer (at least 1); takes effect at the next request.
    void set_load_delay(int frames) { load_delay_ = frames; }
    void set_fail_loads(bool fail) { fail_loads_ = fail; }
    void set_fail_shows(bool fail) { fail_shows_ = fail; }
    void set_fail_banner(bool fail) { fail_banner_ = fail; }
    // The child taps the close button (or the ad).
    void close_interstitial();
    void click_interstitial();
    // The consent flow asks for the age, or reports its consent value, in that frame (or at once
    // for a frame already past).
    void ask_age_at(std::uint64_t frame) { age_due_ = frame; }
    void ask_consent_at(std::uint64_t frame) { consent_due_ = frame; }
    void set_consent_value(int value) { consent_ = value; }
    int loads_requested() const { return loads_requested_; }
    int interstitials_shown() const { return shown_; }

    void on_frame() override;

protected:
    void report(const char* type, const char* action, int sta);
    void post(Message message);

private:
    Engine& engine_;
    const char* id_;
    bool initialised_ = false;
    InitArgs init_args_;
    int load_delay_ = default_load_delay;
    bool fail_loads_ = false, fail_shows_ = false, fail_banner_ = false;
    std::optional<std::uint64_t> inter_due_, banner_due_;  // frames of the pending answers
    std::optional<std::uint64_t> age_due_, consent_due_;   // frames of the consent flow's asks
    bool inter_loaded_ = false, banner_loaded_ = false, banner_visible_ = false;
    int banner_h_ = 1, banner_v_ = 4;
    EntityId on_screen_;  // the ad_screen of the interstitial being shown
    EntityId banner_;     // the ad_banner, made when the banner first loads
    std::optional<int> user_age_;
    int consent_ = 1;
    int loads_requested_ = 0, shown_ = 0;
};

}  // namespace lt
