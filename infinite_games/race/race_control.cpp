/*
 * Runs a visit to the race room as a loop of tracks, stepped by numbered user events. Creation
 * sends event 0, which chooses and loads a track, then event 1, which builds its world. Event 3
 * closes the ride at the finish, and event 15 clears the world and sends 0 and 1 again. The
 * shuffled list of tracks left and the set of refused ones carry over from track to track and are
 * emptied when the room ends, where an exit not yet reported is sent.
 */
#include "infinite_games/race/race_control.h"

#include <fstream>
#include <iterator>

#include "curriculum/ui/disposable_animation.h"
#include "curriculum/ui/help_hand.h"
#include "infinite_games/race/race_btn_horn.h"
#include "infinite_games/race/race_character.h"
#include "infinite_games/race/race_input.h"
#include "infinite_games/race/race_letter.h"
#include "infinite_games/race/race_obstacle.h"
#include "infinite_games/race/race_road.h"
#include "infinite_games/race/race_scenery.h"
#include "infinite_games/race/race_sky.h"
#include "infinite_games/race/race_word_plate.h"
#include "letter_games/props/glow_letter.h"
#include "platform/device/file_dialog.h"
#include "services/ads/show_inter.h"
#include "services/analytics/game_events.h"
#include "shell/globals.h"
#include "shell/logging.h"
#include "shell/sound/fsnd.h"
#include "shell/sound/snd.h"
#include "shell/transitions/zastavka.h"
#include "shell/view/camera_control.h"
#include "shell/view/g_background.h"

namespace lt {

namespace {

// 4 * 1048576 = 4194304 bytes; a file of exactly this size is still read.
constexpr std::size_t max_track_file = 4 << 20;

// The whole file, or nothing when it cannot be read or is larger than any track.
std::optional<std::string> read_file(const std::filesystem::path& file) {
    std::error_code ec;
    // The overloads with an error code do not throw. When the size cannot be had, file_size
    // returns the largest value of its type, which is over the limit, so that case is refused as
    // well.
    if (file.empty() || !std::filesystem::is_regular_file(file, ec) ||
        std::filesystem::file_size(file, ec) > max_track_file)
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void send_track_event(int track, const char* value) {
    ez_send_event("scooter", "2_track_" + std::to_string(track), value);
}

}  // namespace

race_control* race_controller() {
    return engine().world().first<race_control>();
}

double race_control::road_width() const {
    const double w = race_sprite_width(pictures.road);
    // A picture with no width counts as 1, so the piece length given to the track reader is always
    // above zero.
    return w > 0 ? w : 1;
}

void race_control::on_create() {
    ss_start();
    snd_lfplay("g_race_1");
    vertex_format = true;
    horn_tutor_help = g().setting.number("race_horn_help", 0) > 0.5;
    half_view_width = g().game_width / 2;
    // These are direct calls, so loading has ended before the build starts. Event 1 is sent even
    // when no track could be loaded, and `track` is then empty.
    on_user_event(0);
    on_user_event(1);
}

void race_control::on_user_event(int n) {
    switch (n) {
        case 0:
            ++iteration;
            // The first track is announced by on_create() with a line of its own, so this one
            // starts with the second.
            if (iteration > 1) snd_lfplay("g_race_4");
            if (!load_track()) on_user_event(13);
            break;
        case 1:
            build();
            break;
        case 2:
            pictures = load_race_pictures();
            sprites_loaded = true;
            break;
        case 3:
            track_finished();
            break;
        case 4:
            create_zastavka(id(), 15);
            break;
        case 10: {
            // Sent by race_input when a finger takes hold. The hold hint and its voice give way at
            // once, and the horn hint's five seconds start over with each new hold until the horn
            // has been tapped.
            help_stop(id());
            if (fsnd* line = world().get<fsnd>(help_snd_obj)) engine().audio().stop(line->sound);
            if (horn_tutor_help && !btn_horn_tapped) set_alarm(11, seconds(5));
            break;
        }
        case 13:
            // Next frame: the room may still be being entered now.
            set_alarm(0, 1);
            break;
        case 14:
            set_alarm(10, seconds(g().help_timer));
            if (horn_tutor_help && !btn_horn_tapped) set_alarm(11, 0);
            break;
        case 15:
            next_track();
            break;
        default:
            break;
    }
}

// The next number of the shuffled cycle; 0 when every track is known to be bad. A new cycle
// leaves out the track just played unless it is the only one left.
int race_control::take_track_number() {
    if (unused_tracks.empty()) {
        for (int t = 1; t <= track_count; ++t)
            if (!bad_tracks.contains(t)) unused_tracks.push_back(t);
        engine().random().shuffle(unused_tracks);
        // If track 7 ended the last cycle and none is bad, the new cycle holds the other nine. The
        // size test lets a single good track be played again and again.
        if (iteration > 1 && unused_tracks.size() > 1) std::erase(unused_tracks, track_number);
        if (unused_tracks.empty()) return 0;
    }
    const int number = unused_tracks.front();
    unused_tracks.erase(unused_tracks.begin());
    return number;
}

// Takes tracks in turn until one reads and passes the checks; a bad one is logged once and left
// out for the rest of the visit. False when none of the ten can be ridden.
bool race_control::load_track() {
    track.reset();
    if (!sprites_loaded) on_user_event(2);
    // Track numbers start at 1, so 0 ends the loop. It cannot run for ever: each refused number
    // joins bad_tracks, which a refill leaves out, so after at most ten refusals nothing is left
    // to try.
    while (const int number = take_track_number()) {
        track_number = number;
        logging(log_debug, "track_number : " + std::to_string(track_number));
        road_file_path = race_track_path(track_number);
        std::filesystem::path file = engine().asset(road_file_path);
        const Input& in = engine().input();
        // On a desktop, holding the left Ctrl key while a track loads lets another file stand in
        // for the numbered one; an empty choice keeps the numbered file. The number itself stays,
        // so events and a refusal are still booked under it.
        if (engine().device().is_desktop() && in.key_held(keys::ctrl_left)) {
            if (auto chosen = engine().service<FileDialog>().open("road|*.json"); !chosen.empty()) {
                file = chosen;
                road_file_path = chosen.string();
            }
        }
        // This text holds when the file gives no contents; after a successful read the track
        // reader can replace it with its own reason.
        std::string reason = "the file cannot be read";
        if (const auto text = read_file(file)) {
            track = read_race_track(*text, road_width(), &reason);
            if (track) return true;
        }
        logging(log_error, "ERROR, can't load file" + road_file_path + " : " + reason);
        bad_tracks.insert(track_number);
    }
    return false;
}

void race_control::track_finished() {
    send_track_event(track_number, "finish");
    finished = true;
    help_stop(id());
    set_alarm(11, 0);
    for (race_input* t : world().all<race_input>()) t->mt_enable = false;
    for (race_btn_horn* horn : world().all<race_btn_horn>()) {
        horn->mt_enable = false;
        // A finger may still be on the horn at the finish, so the horn is sent a release as well
        // as being switched off.
        world().perform(horn, {EventKind::GlobalRelease, 0});
    }
    // The praise comes first; event 4 then puts up the splash, and the splash's event 15 leads to
    // next_track().
    randomInsp(id(), 4, 15);
}

void race_control::next_track() {
    ez_send_event("scooter", "100_exit_success");
    ez_send_event("scooter", "102_exit");
    // Keeps on_room_end() from sending the same exit events a second time.
    exit_reported = true;
    // The tutorial is switched off for good only once the horn has been tapped and a track
    // completed; until then the saved setting brings it back on the next visit.
    if (g().setting.number("race_horn_help", 0) > 0.5 && btn_horn_tapped) {
        g().setting.set("race_horn_help", 0);
        g().setting.save();
        horn_tutor_help = false;
    }
    // The first test also guards the remainder against division by zero. A value of 3 would show
    // the advert after tracks 3, 6 and 9.
    if (iterations_for_inter > 0 && iteration % iterations_for_inter == 0) show_inter(false);
    for (const TypeInfo* type :
         {&g_background::static_type(), &camera_control::static_type(), &race_bird::static_type(),
          &race_btn_horn::static_type(), &race_creature::static_type(), &race_input::static_type(),
          &race_object_on_road::static_type(), &race_firetube::static_type(),
          &race_road::static_type(), &race_sign::static_type(), &race_sky::static_type(),
          &race_character::static_type(), &race_word_plate::static_type(),
          &race_letter::static_type(), &glow_letter::static_type(),
          &disposable_animation::static_type()})
        for (Entity* e : world().all(*type)) e->destroy();
    on_user_event(0);
    on_user_event(1);
}

void race_control::on_room_end() {
    ss_stop();
    unused_tracks.clear();
    bad_tracks.clear();
    track.reset();
    vertex_format = false;
    // Each track's end is reported once: a track left before its splash reports it here.
    if (!exit_reported) {
        // Leaving between the finish and the splash still counts as a success, because event 3 has
        // already set `finished`.
        ez_send_event("scooter", finished ? "100_exit_success" : "101_exit_fail");
        ez_send_event("scooter", "102_exit");
    }
}

}  // namespace lt
