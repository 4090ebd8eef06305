#include "platform/device/promo_service.h"

#include <utility>

namespace lt {

void PromoFeed::start(int) {
    started_ = true;
    if (!entries_.empty()) engine_.post_after(ready_delay_, {{"id", id_}, {"ready", 1}});
}

std::string PromoFeed::next() {
    if (entries_.empty()) {
        current_ = -1;
        return empty_promo;
    }
    current_ = (current_ + 1) % static_cast<int>(entries_.size());
    return "promo_" + std::to_string(current_);
}

const PromoEntry* PromoFeed::current() const {
    if (current_ < 0 || current_ >= static_cast<int>(entries_.size())) return nullptr;
    return &entries_[static_cast<std::size_t>(current_)];
}

std::string PromoFeed::link() const {
    const PromoEntry* e = current();
    return e ? e->link : "";
}

std::string PromoFeed::image() const {
    const PromoEntry* e = current();
    return e ? e->image : "";
}

double PromoFeed::life() const {
    const PromoEntry* e = current();
    return e ? e->life : 0;
}

double PromoFeed::pause() const {
    const PromoEntry* e = current();
    return e ? e->pause : 0;
}

bool PromoFeed::playable() const {
    const PromoEntry* e = current();
    return e && e->playable;
}

void PromoFeed::set_entries(std::vector<PromoEntry> entries) {
    entries_ = std::move(entries);
    current_ = -1;
}

PromoService::PromoService(Engine& engine)
    : icon_(engine, "IPromo"), strip_(engine, "SPromo"), full_(engine, "InterPromo") {
    const auto app = [](int n) {
        return PromoEntry{"market://details?id=com.lettertrail.friend" + std::to_string(n),
                          "promo/app_" + std::to_string(n) + ".png"};
    };
    strip_.set_entries({app(1), app(2), app(3)});
    full_.set_entries({{app(1).link, "promo/full_1.png"}, {app(2).link, "promo/full_2.png"}});
}

std::string PromoService::bundle(const std::string& link) {
    if (const auto q = link.find("id="); q != std::string::npos) {
        const std::size_t from = q + 3;
        return link.substr(from, link.find('&', from) - from);
    }
    const std::size_t slash = link.find_last_of('/');
    return slash == std::string::npos ? link : link.substr(slash + 1);
}

}  // namespace lt
