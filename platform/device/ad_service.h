#pragma once
// The ad mediation SDK (ironSource on the phones), a stand-in of our own: interstitials and one
// banner. The game calls it as it would call the SDK and hears back through async system messages
// of "id" "iron_source":
//   {"type": "inter", "action": "load", "sta": 1}    an interstitial is loaded (0: the load failed)
//   {"type": "inter", "action": "show", "sta": 0}    a show request found none, or the show failed
//   {"type": "inter", "action": "close", "sta": 1}   the interstitial was shown and closed
//   {"type": "inter", "action": "click", "sta": 1}   the child tapped the ad itself
//   {"type": "banner", "action": "load", "sta": 1}   the banner is loaded (0: the load failed)
// A shown interstitial is a full-screen picture with a close button (`ad_screen`); while it is on
// screen the game's touch layer gets no input. Tests script the answers: the frames a load takes,
// loads or shows that fail, and closing the ad as a child would.

#include <cstdint>
#include <optional>

#include "platform/engine/entity_id.h"
#include "platform/runtime/engine.h"

namespace lt {

class AdService : public EngineService {
public:
    explicit AdService(Engine& engine) : engine_(engine) {}

    static constexpr int default_load_delay = 90;  // frames from a load request to its answer

    // ---- the game's side (the SDK's calls) ----
    void init();
    bool initialised() const { return initialised_; }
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
    void set_banner_visible(bool on) { banner_visible_ = on; }
    bool banner_visible() const { return banner_visible_; }
    // On display: loaded, visible and not under an interstitial.
    bool banner_on_display() const;
    // The banner's size in window pixels (a 320 x 50 banner at the screen's density).
    int banner_width() const;
    int banner_height() const;

    // ---- the script, for tests ----
    // Frames from a load request to its answer (at least 1); takes effect at the next request.
    void set_load_delay(int frames) { load_delay_ = frames; }
    void set_fail_loads(bool fail) { fail_loads_ = fail; }
    void set_fail_shows(bool fail) { fail_shows_ = fail; }
    void set_fail_banner(bool fail) { fail_banner_ = fail; }
    // The child taps the close button (or the ad).
    void close_interstitial();
    void click_interstitial();
    int loads_requested() const { return loads_requested_; }
    int interstitials_shown() const { return shown_; }

    void on_frame() override;

private:
    void report(const char* type, const char* action, int sta);

    Engine& engine_;
    bool initialised_ = false;
    int load_delay_ = default_load_delay;
    bool fail_loads_ = false, fail_shows_ = false, fail_banner_ = false;
    std::optional<std::uint64_t> inter_due_, banner_due_;  // frames of the pending answers
    bool inter_loaded_ = false, banner_loaded_ = false, banner_visible_ = false;
    int banner_h_ = 1, banner_v_ = 4;
    EntityId on_screen_;  // the ad_screen of the interstitial being shown
    int loads_requested_ = 0, shown_ = 0;
};

}  // namespace lt
