#pragma once
// Calls the shell makes into the layers above it (services, curriculum, the games) and into the
// sound layer. Each layer fills in its own hooks from its register_<layer> function; an empty hook
// does nothing (and says so once in the debug output), so start-up runs whole before every layer
// is built. Call them through call_hook / ask_hook.

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/entity_id.h"
#include "platform/runtime/engine.h"
#include "shell/globals.h"

namespace lt {

// The sound layer as start-up and the room music use it.
struct SoundHooks {
    // `snd`: plays a sound effect or music track by name (only while `music` is 1); the playing
    // handle, or -4 when nothing plays.
    std::function<std::int64_t(const std::string& name, bool loop, int priority)> snd;
    std::function<void(const MusicRef& track)> stop;
    std::function<bool(const MusicRef& track)> is_paused;
    std::function<void(const MusicRef& track)> resume;
    // Fades the track's gain to `gain` over `ms` milliseconds.
    std::function<void(const MusicRef& track, double gain, int ms)> fade;
};

struct Hooks : EngineService {
    explicit Hooks(Engine&) {}

    // ---- services ----
    std::function<void()> start_analytics;  // the analytics service, started at boot
    std::function<void()> metrics_init;     // "metrica.map" and the analytics globals
    std::function<void()> init_ads;         // the ad room lists and the ad adapter
    std::function<void()> show_rateus;      // asks for a rating
    // The parental gate: on a right answer it performs user event `success_event` (14 on
    // buttons) of `caller`; anything else closes it.
    std::function<void(EntityId caller, int success_event)> captcha;
    // The outbound links: the store page and the support mail (each closes the open dialogs and
    // marks "rate"), and the privacy-policy and terms-of-use pages.
    std::function<void()> rate;
    std::function<void()> feedback;
    std::function<void()> privacy;
    std::function<void()> terms;
    // The settings dialog's other-apps button: the maker's developer page in the store.
    std::function<void()> other_games;
    // Reports a game event: the group ("settings", "{letter}", ...) and one to three values.
    std::function<void(const std::string& group, const std::vector<std::string>& values)>
        ez_send_event;
    // Sets the "metrica.map" flag "first_enter_menu" when it is not set yet.
    std::function<void()> metrics_first_enter_menu;
    // Asks for an interstitial, behind the curtain or not; the callback (an entity's user event)
    // runs at once when none is available, after the ad with the curtain, never without it. True
    // when an ad (or the curtain) was started.
    std::function<bool(bool curtain, EntityId callback_obj, int callback_event)> show_inter;
    // The ads switch is on, the pause since the last interstitial has passed and one is loaded
    // (the splash then shows "Level done!" first). Empty until the ad adapter exists.
    std::function<bool()> inter_due;
    // The full-screen promo, while it is shown, takes this frame's press before the touch layer
    // reads the devices (and freezes every button).
    std::function<void()> promo_take_press;

    // ---- curriculum ----
    std::function<void()> init_words;  // the word tables and the use counts
    // The letter to play next, from a starting letter (the saved "last_letter").
    std::function<std::string(const std::string& from)> get_next_letter;
    // Opens a dialog by name ("no_inet", "exit", "rate_us", ...); `now` builds it at once.
    std::function<void(const std::string& name, bool now)> ins_dlg;
    // Shows a toast through every open dialog whose toast flag is set (each then rests 3 s).
    std::function<void(const std::string& text)> dlg_push_toast;
    // A UI text of the string table in the current language ("" for an unknown key).
    std::function<std::string(const std::string& key)> get_loc_text;

    // ---- infinite games ----
    std::function<void()> init_coloring_progress;  // "coloring_progress.map"

    // ---- developer tools ----
    // Hands a sound that `snd` started to the sound-debug overlay (while it exists).
    std::function<void(const std::string& name, std::int64_t play)> sfx_drawer_add;

    // ---- the sound layer ----
    SoundHooks sound;

    // Notes once per run that a hook was called while empty.
    void note_empty(const char* name);

private:
    std::set<std::string, std::less<>> noted_;
};

// The running engine's hooks.
Hooks& hooks();

// Runs a hook that returns nothing; an empty hook does nothing.
template <class... P, class... A>
void call_hook(const std::function<void(P...)>& hook, const char* name, A&&... args) {
    if (hook)
        hook(std::forward<A>(args)...);
    else
        hooks().note_empty(name);
}

// Runs a hook and returns its answer; an empty hook answers `fallback`.
template <class R, class... P, class... A>
R ask_hook(const std::function<R(P...)>& hook, const char* name, std::type_identity_t<R> fallback,
           A&&... args) {
    if (hook) return hook(std::forward<A>(args)...);
    hooks().note_empty(name);
    return fallback;
}

}  // namespace lt
