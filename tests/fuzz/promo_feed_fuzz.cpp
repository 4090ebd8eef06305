// The cross-promotion feeds' entries as a phone's promo service hands them over: a store link and
// a picture path from outside, with a lifetime, a pause and the playable flag. The input is the
// link, a NUL byte, the picture path, a NUL byte and one byte of timing and flags. The game,
// settled in the menu, prepares, shows and closes the full-screen promo, makes the menu's icon and
// builds the strip from that entry. The bundle cut from the link is a part of it, a prepared promo
// has its picture, and a closed one is gone from the screen.

#include <cstdlib>
#include <string>

#include "app/game.h"
#include "platform/device/promo_service.h"
#include "platform/runtime/engine.h"
#include "services/promo/inter_promo_control.h"
#include "services/promo/ipromo.h"
#include "services/promo/spromo.h"
#include "services/promo/spromo_btn.h"
#include "services/promo/spromo_gamepad_btn.h"
#include "shell/globals.h"
#include "tests/fuzz/fuzz_game.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

lt::Engine& menu_engine() {
    static lt::Engine& e = [] () -> lt::Engine& {
        lt::Engine& engine = lt::fuzz::phone_engine();
        engine.start(lt::first_room);
        for (int i = 0; i < 1200 && engine.world().room() != "rm_menu"; ++i) engine.run_frame();
        if (engine.world().room() != "rm_menu") std::abort();
        for (int i = 0; i < 60; ++i) engine.run_frame();
        return engine;
    }();
    return e;
}

void run(lt::Engine& e, int frames) {
    for (int i = 0; i < frames; ++i) e.run_frame();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lt::Engine& e = menu_engine();
    lt::World& w = e.world();
    const auto parts = lt::fuzz::split_parts(data, size, 3);
    const int bits = parts[2].empty() ? 0 : static_cast<unsigned char>(parts[2][0]);
    const lt::PromoEntry entry{std::string(parts[0]), std::string(parts[1]),
                               static_cast<double>(bits & 3), static_cast<double>((bits >> 2) & 3),
                               (bits & 16) != 0};

    const std::string bundle = lt::PromoService::bundle(entry.link);
    if (entry.link.find(bundle) == std::string::npos) std::abort();

    lt::PromoService& service = e.service<lt::PromoService>();
    service.icon().set_entries({entry});
    service.strip().set_entries({entry, entry});
    service.full_screen().set_entries({entry});

    auto* promo = w.first<lt::InterPromo_control>();
    if (!promo) std::abort();
    w.perform(promo, lt::Event::user(1));
    if (promo->can_show) {
        if (!e.gfx().sprites().exists(promo->spr_asset)) std::abort();
        w.perform(promo, lt::Event::user(2));
        run(e, 2);
        w.perform(promo, lt::Event::user(0));
        if (promo->shower || promo->can_show) std::abort();
    }

    w.create<lt::ipromo>(240, lt::g().view_y, lt::ipromo_depth);
    run(e, 2);
    if (auto* strip = w.first<lt::SPromo>()) w.perform(strip, lt::Event::user(1));
    run(e, 2);
    for (lt::ipromo* icon : w.all<lt::ipromo>()) icon->destroy();
    for (lt::spromo_btn* b : w.all<lt::spromo_btn>()) b->destroy();
    for (lt::spromo_gamepad_btn* pad : w.all<lt::spromo_gamepad_btn>()) pad->destroy();
    run(e, 1);
    return 0;
}
