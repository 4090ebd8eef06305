#include "platform/device/ad_service.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/device/ad_banner.h"
#include "platform/device/ad_screen.h"

namespace lt {

void AdService::init(InitArgs args) {
    init_args_ = std::move(args);
    initialised_ = true;
}

void AdService::load_interstitial() {
    ++loads_requested_;
    if (inter_due_) return;  // a load is already under way
    inter_due_ = engine_.world().frame() + static_cast<std::uint64_t>(std::max(1, load_delay_));
}

void AdService::show_interstitial() {
    if (interstitial_on_screen()) return;
    if (!inter_loaded_ || fail_shows_) {
        report("inter", "show", 0);
        return;
    }
    inter_loaded_ = false;
    ++shown_;
    auto* screen = engine_.world().create<ad_screen>(0, 0, ad_screen_depth);
    screen->sdk = this;
    on_screen_ = screen->id();
}

void AdService::close_interstitial() {
    if (!interstitial_on_screen()) return;
    engine_.world().destroy(on_screen_);
    on_screen_ = no_entity;
    report("inter", "close", 1);
}

void AdService::click_interstitial() {
    if (interstitial_on_screen()) report("inter", "click", 1);
}

bool AdService::interstitial_on_screen() const {
    return engine_.world().get(on_screen_) != nullptr;
}

void AdService::add_banner() {
    if (banner_loaded_ || banner_due_) return;
    banner_due_ = engine_.world().frame() + static_cast<std::uint64_t>(std::max(1, load_delay_));
}

void AdService::set_banner_visible(bool on) {
    const bool impression = on && !banner_visible_ && banner_loaded_;
    banner_visible_ = on;
    if (impression) post({{"id", id_}, {"type", "ad_info"}, {"ad_format", "banner"}});
}

void AdService::set_banner_position(int horizontal, int vertical) {
    banner_h_ = horizontal;
    banner_v_ = vertical;
}

bool AdService::banner_on_display() const {
    return banner_loaded_ && banner_visible_ && !interstitial_on_screen();
}

int AdService::banner_width() const {
    return static_cast<int>(std::lround(320 * engine_.gfx().window_height() / 360.0));
}

int AdService::banner_height() const {
    return static_cast<int>(std::lround(50 * engine_.gfx().window_height() / 360.0));
}

void AdService::report(const char* type, const char* action, int sta) {
    post({{"id", id_}, {"type", type}, {"action", action}, {"sta", sta}});
}

void AdService::post(Message message) {
    engine_.world().post(std::move(message));
}

void AdService::on_frame() {
    const std::uint64_t now = engine_.world().frame();
    if (inter_due_ && *inter_due_ <= now) {
        inter_due_.reset();
        inter_loaded_ = !fail_loads_;
        report("inter", "load", inter_loaded_ ? 1 : 0);
    }
    if (banner_due_ && *banner_due_ <= now) {
        banner_due_.reset();
        banner_loaded_ = !fail_banner_;
        if (banner_loaded_ && !engine_.world().get(banner_)) {
            auto* b = engine_.world().create<ad_banner>(0, 0, ad_banner_depth);
            b->sdk = this;
            banner_ = b->id();
        }
        report("banner", "load", banner_loaded_ ? 1 : 0);
    }
    if (age_due_ && *age_due_ <= now) {
        age_due_.reset();
        post({{"id", id_}, {"type", "cmp"}, {"action", "age_gate"}});
    }
    if (consent_due_ && *consent_due_ <= now) {
        consent_due_.reset();
        post({{"id", id_}, {"type", "cmp"}, {"action", "consent_get"}});
    }
}

}  // namespace lt
