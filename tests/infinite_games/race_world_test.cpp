// The race's world: the road and grass meshes, the layers that slide and wrap behind it, the
// hiding of what is far from the camera, the still pictures among the road objects, and the birds
// that the horn scares away.

#include <gtest/gtest.h>

#include "infinite_games/race/race_btn_horn.h"
#include "infinite_games/race/race_obstacle.h"
#include "infinite_games/race/race_road.h"
#include "infinite_games/race/race_scenery.h"
#include "infinite_games/race/race_word_plate.h"
#include "platform/skeleton/skeleton.h"
#include "shell/rooms/sprite_cache.h"
#include "shell/sound/snd_stream.h"
#include "tests/infinite_games/race_fixtures.h"

namespace lt::test {
namespace {

// Checks what surrounds the rider inside a really entered race. Some tests create roads, plates or
// objects themselves, fill their fields and only then fire user event 0, which builds the mesh,
// letters or picture from those fields. Others move clouds, mountains and birds that the
// controller holds by id and compare their places after a counted number of frames. The layers
// also follow the camera, so these tests first let it settle or move it by hand.
class RaceWorld : public testing::Test {
protected:
    void SetUp() override { enter_race(h); }
    race_control* c() { return race_controller(); }
    Harness h;
};

TEST_F(RaceWorld, ARoadPieceIsOneStripOfTwoVerticesAPointAndTheGrassStandsTenLower) {
    auto* road = h.world().create<race_road>(1000, 0, 10);
    road->mesh_sprite = c()->pictures.road;
    road->vertex_format = true;
    road->max_parts = 2;
    road->pos_y = {300, 320, 310};
    h.world().perform_user(road->id(), 0);
    ASSERT_TRUE(road->ready);
    // Three heights with two vertices each make 6. The points lie 100 apart, so the last is at
    // 1000 + 200.
    EXPECT_EQ(h.engine().gfx().vertex_buffer_size(road->buffer), 6u);
    EXPECT_EQ(road->points.back(), (std::pair<double, double>{1200, 310}));
    EXPECT_EQ(road->y, 300);

    auto* grass = h.world().create<race_grass>(1000, 0, 25);
    grass->mesh_sprite = c()->pictures.grass;
    grass->vertex_format = true;
    grass->max_parts = 2;
    grass->road_sprite_width = 200;
    grass->pos_y = {300, 320, 310};
    h.world().perform_user(grass->id(), 0);
    // The grass gets the same heights as the road and lowers them by 10, so the middle 320 becomes
    // 330. The check of the road's heights further down shows that they are not lowered along with
    // it.
    EXPECT_EQ(grass->points[1], (std::pair<double, double>{1100, 330}));
    // The grass reaches 512 below the lower edge of the view.
    EXPECT_EQ(grass->ground_bottom, g().view_y2 + 512);
    EXPECT_EQ(road->pos_y[1], 320) << "the road keeps its own heights";

    // Without the shared vertex format nothing is built.
    auto* bare = h.world().create<race_road>(0, 0, 10);
    bare->pos_y = {1, 2, 3};
    h.world().perform_user(bare->id(), 0);
    EXPECT_FALSE(bare->ready);
    EXPECT_TRUE(h.logged("No vertex format, can't continue"));
}

TEST_F(RaceWorld, TheWordPlateGivesEachLetterItsOwnWidthAndShowsItsEmptyLetters) {
    auto* plate = h.world().create<race_word_plate>(512, 60, -98);
    plate->word = "zebra";
    h.world().perform_user(plate->id(), 0);
    // The plate is as wide as its five letters need and is centred on 512, so it spans 392.5 to
    // 631.5.
    EXPECT_DOUBLE_EQ(plate->plate_width(), 239);
    ASSERT_EQ(plate->letter_coords_array.size(), 5u);
    // Letters are placed by their centres: the z, 51 wide, sits at 392.5 + 25.5 = 418, and the a,
    // 52 wide, at 631.5 - 26 = 605.5.
    EXPECT_DOUBLE_EQ(plate->letter_coords_array[0][0], 512 - 239 / 2.0 + 51 / 2.0);
    EXPECT_DOUBLE_EQ(plate->letter_coords_array[4][0], 512 + 239 / 2.0 - 52 / 2.0);
    const Sprite* middle = h.engine().gfx().sprites().get(plate->sprite());
    ASSERT_NE(middle, nullptr);
    // The middle picture is stretched to the plate's width, so its scale times its own width gives
    // 239 again.
    EXPECT_NEAR(plate->image_xscale * middle->width, 239, 1e-9);
    ASSERT_EQ(plate->empty_letters_array.size(), 5u);
    const Entity* z = h.world().get(plate->empty_letters_array[0]);
    EXPECT_NE(z->sprite(), spr_gear()) << "the race's own empty letters";
    // Read while the letter still exists, because the plate is destroyed next and only the picture
    // is expected to remain.
    const SpriteId z_picture = z->sprite();
    plate->destroy();
    h.run_frames(1);
    EXPECT_TRUE(h.engine().gfx().sprites().exists(z_picture)) << "the room change frees them";
}

TEST_F(RaceWorld, WithTheCameraStillTheCloudsDriftLeftAndWrapRightWithAnotherPicture) {
    h.run_frames(90);  // the camera has settled on the waiting rider
    Entity* cloud = h.world().get(c()->clouds[0].id);
    ASSERT_NE(cloud, nullptr);
    const double x = cloud->x;
    h.run_frames(10);
    // With the camera at rest the only movement is the clouds' own drift, 1 unit left a frame.
    EXPECT_NEAR(cloud->x, x - 10, 1e-6);
    // Noted before the wrap, which changes it.
    const int picture = c()->clouds[0].picture;
    const camera_control* cam = h.find<camera_control>();
    // The cloud is 1024 wide and placed by its centre, so its right edge now lies 2 beyond the
    // left edge of the view.
    cloud->x = cam->x - c()->half_view_width - 1024 / 2.0 - 2;  // just beyond the left edge
    h.run_frames(1);
    // The frame drifts the cloud by 1 more, from 2 beyond to 3, and then carries it 2048 to the
    // right, two cloud widths.
    EXPECT_NEAR(cloud->x, cam->x - c()->half_view_width - 512 - 3 + 2048, 1e-6);
    // Stepping by 2 among three pictures goes 0 to 2, 1 to 0 and 2 to 1, so the picture always
    // changes.
    EXPECT_EQ(c()->clouds[0].picture, (picture + 2) % 3);
    EXPECT_EQ(cloud->sprite(), c()->pictures.clouds[(picture + 2) % 3]);
}

TEST_F(RaceWorld, ACameraMovingLeftBringsAMountainBackFromTheRight) {
    camera_control* cam = h.find<camera_control>();
    h.run_frames(2);
    Entity* m = h.world().get(c()->mountains[1].id);
    // The mountains can differ in width, so the distance of a wrap is the sum of all the pieces.
    double wrap = 0;
    for (const auto& piece : c()->mountains) wrap += h.world().get(piece.id)->sprite_width();
    m->x = cam->x + c()->half_view_width + m->sprite_width();  // beyond the right edge
    const double before = m->x;
    cam->x -= 4;  // this frame the camera moves left
    // Makes the controller see a camera step of exactly -4, whatever position it had stored
    // before.
    c()->last_camera_x = cam->x + 4;
    // Called directly instead of running a frame, in which the camera could move by itself and
    // spoil the step.
    c()->on_end_step();
    // The mountains take 0.7 of the camera's step, here -2.8, and the piece past the right edge
    // then goes left by one full wrap.
    EXPECT_NEAR(m->x, before + 0.7 * -4 - wrap, 1e-6);
}

TEST_F(RaceWorld, FarThingsAreHiddenAndABirdFlyingOffIsLeftAlone) {
    h.run_frames(2);
    const camera_control* cam = h.find<camera_control>();
    const double c_x = cam->x, half = c()->half_view_width;
    for (const race_road* r : h.all<race_road>())
        EXPECT_EQ(r->visible, r->x >= c_x - (half + 200) && r->x <= c_x + half + 100);
    auto* near_bird = h.world().create<race_bird>(c_x + 100, 300, 23);
    // Same place as the flying bird, 400 past the edge, so only the flying flag can explain why
    // one is hidden and the other is not.
    auto* far_bird = h.world().create<race_bird>(c_x + half + 400, 300, 23);
    auto* flying = h.world().create<race_bird>(c_x + half + 400, 300, 23);
    for (race_bird* b : {near_bird, far_bird, flying}) {
        h.world().perform_user(b->id(), 0);
        // The controller works through its own list of birds, so a bird created by the test has to
        // be added to it.
        c()->birds.push_back(b->id());
    }
    flying->flying = true;
    h.run_frames(1);
    EXPECT_TRUE(near_bird->visible);
    EXPECT_FALSE(far_bird->visible);
    EXPECT_TRUE(flying->visible);
    // The horn scares the bird in view only, with one bird sound a honk.
    auto* second = h.world().create<race_bird>(c_x - 50, 300, 23);
    h.world().perform_user(second->id(), 0);
    c()->birds.push_back(second->id());
    h.run_frames(1);
    const race_btn_horn* horn = h.find<race_btn_horn>();
    // Pressed where the horn stands now; the frame after it lets the press take effect.
    h.touch_down(0, horn->x, horn->y);
    h.run_frames(1);
    EXPECT_TRUE(near_bird->flying);
    EXPECT_TRUE(second->flying);
    EXPECT_FALSE(far_bird->flying) << "a hidden bird does not fly off";
    // Two birds fly off at this honk, so a sound for each bird would count 2.
    int sounds = 0;
    for (const snd_stream* s : h.all<snd_stream>())
        sounds += s->sn_id == "ln_platformer_background_2";
    EXPECT_EQ(sounds, 1) << "one bird sound a honk";
    h.touch_up(0);
}

TEST_F(RaceWorld, OnlySkeletonsAnimateThePicturesStayStill) {
    for (const char* type : {"start", "petlia_part_1", "tramplin_0", "tramplin_1", "finish"}) {
        auto* o = h.world().create<race_obstacle>(2000, 440, 6);
        o->obstacle_type = type;
        o->picture_kind = "png";
        h.world().perform_user(o->id(), 0);
        // Sends the still pictures the event that letters and road objects react to; having no
        // skeleton, they must come through it without gaining one.
        h.world().perform_user(o->id(), 15);
        EXPECT_EQ(o->skeleton(), nullptr) << type;
        EXPECT_NE(o->sprite(), spr_gear()) << type;
    }
    for (const char* type : {"conus", "luja", "yashik", "hvorost", "speed", "grib_samokat"}) {
        auto* o = h.world().create<race_obstacle>(2000, 440, 6);
        o->obstacle_type = type;
        o->picture_kind = "json";
        h.world().perform_user(o->id(), 0);
        ASSERT_NE(o->skeleton(), nullptr) << type;
        EXPECT_EQ(o->skeleton()->animation(), "idle") << type;
    }
    // Gives the skeletons time to play, so that a missing animation would have shown up in the
    // log.
    h.run_frames(60);
    EXPECT_TRUE(h.error_lines().empty());
    EXPECT_FALSE(h.logged("has no animation"));
}

}  // namespace
}  // namespace lt::test
