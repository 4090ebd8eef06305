#pragma once
// The cross-promotion services, stand-ins of our own: three feeds of the maker's other apps (the
// menu's animated icon, the menu's strip of icons and the full-screen promo). Each feed hands out
// entries, a store link and a picture each (a path in the asset folder, drawn by our asset
// generator), and announces readiness with an async system message of its own "id" ("IPromo",
// "SPromo", "InterPromo") a few frames after it is started. Out of the box the strip and the
// full-screen feeds hold a small catalogue and the icon feed none; tests script the entries, the
// icon entries' lifetimes and pauses, playable ads and the frames before readiness.

#include <string>
#include <vector>

#include "platform/runtime/engine.h"

namespace lt {

inline constexpr const char* empty_promo = "empty_promo";

struct PromoEntry {
    std::string link;   // the store page of the promoted app
    std::string image;  // its picture, a path in the asset folder
    double life = 5;    // icon only: seconds on screen
    double pause = 10;  // icon only: seconds before the next icon
    bool playable = false;
};

class PromoFeed {
public:
    PromoFeed(Engine& engine, const char* id) : engine_(engine), id_(id) {}

    // ---- the game's side ----
    // Starts the feed; it announces itself `ready_delay` frames later when it holds entries.
    void start(int flags);
    bool started() const { return started_; }
    // The icon feed: an entry can be shown; the strip feed: how many entries there are.
    bool valid() const { return !entries_.empty(); }
    int count() const { return static_cast<int>(entries_.size()); }
    // Moves to the next entry and names it ("promo_<n>"), or `empty_promo` when there is none.
    std::string next();
    // The current entry's store link, picture, lifetime, pause and playable flag.
    std::string link() const;
    std::string image() const;
    double life() const;
    double pause() const;
    bool playable() const;

    // ---- the script, for tests ----
    void set_entries(std::vector<PromoEntry> entries);
    const std::vector<PromoEntry>& entries() const { return entries_; }
    void set_ready_delay(int frames) { ready_delay_ = frames; }
    const char* id() const { return id_; }

private:
    const PromoEntry* current() const;

    Engine& engine_;
    const char* id_;
    bool started_ = false;
    int ready_delay_ = 30;
    std::vector<PromoEntry> entries_;
    int current_ = -1;
};

class PromoService : public EngineService {
public:
    explicit PromoService(Engine& engine);

    PromoFeed& icon() { return icon_; }
    PromoFeed& strip() { return strip_; }
    PromoFeed& full_screen() { return full_; }

    // The bundle name cut from a store link: the "id=" value of a query, else the link's last
    // path segment; "" for an empty link.
    static std::string bundle(const std::string& link);

private:
    PromoFeed icon_, strip_, full_;
};

}  // namespace lt
