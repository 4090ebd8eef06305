#pragma once
// The race's controller: the room's set-up, the choice and loading of the tracks, the build of
// each track's world, the hint timers, the parallax and the hiding of what is far from the
// camera, the end of a track and the passage to the next one under the splash, and the race's
// analytics (group "scooter").

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "infinite_games/race/race_assets.h"
#include "infinite_games/race/race_character.h"
#include "infinite_games/race/race_track.h"
#include "platform/engine/entity.h"

namespace lt {

class race_control : public Entity {
    LT_ENTITY(race_control, Entity)

    static constexpr int track_count = 10;

    int track_number = 1;            // the track in play, 1 .. 10
    std::vector<int> unused_tracks;  // still to be played in this visit
    std::set<int> bad_tracks;        // refused by the reader in this visit
    int iteration = 0;               // tracks started in this visit
    int iterations_for_inter = 1;    // an interstitial after every this many tracks
    std::string road_file_path;
    std::string current_word;
    bool horn_tutor_help = false;   // the horn tutorial is due
    bool btn_horn_tapped = false;   // the horn has been pressed in this visit
    bool horn_help_showed = false;  // the horn hint has been shown on this track
    EntityId help_snd_obj;          // the voice line of the last hold hint
    std::optional<RaceTrack> track;
    bool finished = false;       // the rider has come to rest beyond this track's finish
    bool exit_reported = false;  // this track's exit events have gone out
    bool sprites_loaded = false;
    bool vertex_format = false;  // the layout shared by every road and grass mesh is made
    RacePictures pictures;

    // The background layers: picture holders with the index of the picture each shows.
    struct LayerPiece {
        EntityId id;
        int picture = 0;
    };
    std::vector<LayerPiece> mountains, hills, clouds;
    // What the hiding looks at each frame, by kind; the ids of the track's world.
    std::vector<EntityId> roads, obstacles, signs, trees, birds, creatures;
    EntityId camera;
    double hills_wrap = 0;
    double last_camera_x = 0, last_camera_y = 0;
    double half_view_width = 512;

    void on_create() override;
    // 0 choose and load the next track, 1 build its world, 2 load the pictures, 3 the rider rests
    // after the finish, 4 the praise has ended, 10 the child holds the screen, 13 no track could
    // be loaded, 14 arm the hold hint, 15 the splash covers the screen.
    void on_user_event(int n) override;
    // 0 back to the menu when no track can be ridden, 10 the hold hint, 11 the horn hint.
    void on_alarm(int n) override;
    void on_end_step() override;
    void on_room_end() override;

    // The road piece length W (the road picture's width).
    double road_width() const;

private:
    bool load_track();
    int take_track_number();
    void build();
    void build_road();
    void build_obstacles(std::deque<RaceQueueEntry>& queue);
    void build_letters(std::deque<RaceQueueEntry>& queue);
    void build_trees();
    void build_layers(double lowest);
    // The touch area and the horn; the word plate, its ends and its empty letters: what the
    // camera keeps fixed on screen.
    std::vector<EntityId> build_screen_controls();
    std::vector<EntityId> build_word_plate();
    void arm_hints();
    void track_finished();
    void next_track();
    void hold_hint();
    void horn_hint();
    void show_horn_hint();
    void parallax();
    void hide_far();
};

// The room's controller, or null.
race_control* race_controller();

}  // namespace lt
