// Small scenes rendered offscreen into targets and checked pixel by pixel: tinted, turned and
// framed sprites, nine-slice boxes, every blend mode, the subtractive mode and colour-write masks
// on targets, premultiplied textures, strips with per-vertex colour and vertex buffers.

#include <cmath>

#include "platform/gfx/gpu_backend.h"
#include "platform/gfx/sprite_atlas.h"
#include "tests/gfx/gfx_fixture.h"

namespace lt::test {
namespace {

// The fixture adds nothing of its own. Each test makes its pictures, draws them between
// begin_scene and end_scene, and then checks single pixels of the scene it has just ended, so the
// checks must follow their own end_scene before another scene starts.
class SceneTest : public GfxTest {};

// Tint multiplies the sprite's colours before opacity mixes the result with what is already in the
// target, so a white and a grey half tell the two steps apart.
TEST_F(SceneTest, TintedSpriteMultipliesItsColoursAndBlendsAtItsOpacity) {
    // Left half white, right half mid grey.
    const SpriteId s = make_sprite(
        4, 4, [](int x, int) { return x < 2 ? rgba(255, 255, 255) : rgba(128, 128, 128); });
    const TargetId t = begin_scene(48, 24, c_blue);
    // Scaled by 5, the 4 pixels cover 20: this copy spans 2 to 22 both ways and the next one 26 to
    // 46 across. Columns 0 and 1 are white, so the grey half starts at x = 12 and at x = 36.
    gfx().draw_sprite(s, 0, 2, 2, {5, 5, 0, make_color_rgb(255, 128, 0), 1});
    gfx().draw_sprite(s, 0, 26, 2, {5, 5, 0, make_color_rgb(255, 128, 0), 0.5});
    end_scene(t, "tinted_sprite");

    EXPECT_TRUE(near(6, 10, rgba(255, 128, 0)));    // white × tint
    EXPECT_TRUE(near(17, 10, rgba(128, 64, 0)));    // grey × tint
    EXPECT_TRUE(near(30, 10, rgba(128, 64, 128)));  // half over blue
    // Grey × tint is (128, 64, 0); half of that plus half of the blue (0, 0, 255) gives (64, 32,
    // 128).
    EXPECT_TRUE(near(41, 10, rgba(64, 32, 128)));
    EXPECT_TRUE(near(1, 1, rgba(0, 0, 255)));    // untouched
    EXPECT_TRUE(near(12, 23, rgba(0, 0, 255)));  // below the 20 pixels it covers
}

// Every quadrant and frame has its own colour, so a wrong turn direction, origin or frame index
// shows as a wrong colour and not just as a shifted edge.
TEST_F(SceneTest, SpriteOriginRotationAndSubImages) {
    // Quadrants: red, green / blue, white.
    const SpriteId quads = make_sprite(8, 8, [](int x, int y) {
        if (y < 4) return x < 4 ? rgba(255, 0, 0) : rgba(0, 255, 0);
        return x < 4 ? rgba(0, 0, 255) : rgba(255, 255, 255);
    });
    // The origin is the point that lands on the drawing position and about which the sprite turns.
    // At scale 2 the sprite drawn at (16, 16) covers 8 to 24 both ways, whatever quarter turn it
    // has, with its quadrants centred on 12 and 20.
    gfx().sprites().set_origin(quads, 4, 4);
    // Three frames side by side: red, green, blue.
    const SpriteId strip = make_sprite(
        12, 4,
        [](int x, int) {
            return x < 4 ? rgba(255, 0, 0) : x < 8 ? rgba(0, 255, 0) : rgba(0, 0, 255);
        },
        3);
    ASSERT_EQ(gfx().sprites().get(strip)->frame_count(), 3);

    const TargetId t = begin_scene(64, 32, c_black);
    gfx().draw_sprite(quads, 0, 16, 16, {2, 2, 90, c_white, 1});  // counter-clockwise
    gfx().draw_sprite(strip, 1, 36, 4, {3, 3});
    // Frame numbers wrap by the frame count in both directions: 4 becomes 4 − 3 = 1, and −1 on the
    // next line becomes 3 − 1 = 2.
    gfx().draw_sprite(strip, 4, 36, 18, {3, 3});  // wraps to frame 1
    gfx().draw_sprite(strip, -1, 50, 4, {3, 3});  // counts back to frame 2
    end_scene(t, "origin_rotation_frames");

    // A quarter turn counter-clockwise brings the top-right quadrant to the top-left.
    EXPECT_TRUE(near(12, 12, rgba(0, 255, 0)));
    // The other quadrants follow the same turn: bottom right to top right, top left to bottom
    // left, bottom left to bottom right. A clockwise turn would have put blue at (12, 12), and no
    // turn would have left red there.
    EXPECT_TRUE(near(20, 12, rgba(255, 255, 255)));
    EXPECT_TRUE(near(12, 20, rgba(255, 0, 0)));
    EXPECT_TRUE(near(20, 20, rgba(0, 0, 255)));
    EXPECT_TRUE(near(42, 10, rgba(0, 255, 0)));
    EXPECT_TRUE(near(42, 24, rgba(0, 255, 0)));
    EXPECT_TRUE(near(56, 10, rgba(0, 0, 255)));
}

// The four kinds of region have different colours, so a pixel tells which slice was drawn there.
// The first box spans x 4 to 52 and y 4 to 40, which puts its centre at x 8 to 48 and y 8 to 36.
TEST_F(SceneTest, NineSliceKeepsCornersAndStretchesEdgesAndCentre) {
    // 12 x 12 with 4-pixel borders: red corners, green top and bottom, yellow sides, blue centre.
    const SpriteId s = make_sprite(12, 12, [](int x, int y) {
        const bool ex = x < 4 || x >= 8, ey = y < 4 || y >= 8;
        if (ex && ey) return rgba(255, 0, 0);
        if (ey) return rgba(0, 255, 0);
        if (ex) return rgba(255, 255, 0);
        return rgba(0, 0, 255);
    });
    gfx().sprites().set_nine_slice(s, 4, 4, 4, 4);
    const TargetId t = begin_scene(80, 48, c_black);
    gfx().draw_sprite_nine(s, 0, 4, 4, 48, 36);
    // A box narrower than its borders: they shrink together.
    gfx().draw_sprite_nine(s, 0, 60, 4, 6, 36);
    end_scene(t, "nine_slice");

    EXPECT_TRUE(near(5, 5, rgba(255, 0, 0)));  // corners keep their 4 pixels
    EXPECT_TRUE(near(6, 6, rgba(255, 0, 0)));
    EXPECT_TRUE(near(49, 37, rgba(255, 0, 0)));
    EXPECT_TRUE(near(28, 5, rgba(0, 255, 0)));  // top edge, stretched along
    EXPECT_TRUE(near(28, 38, rgba(0, 255, 0)));
    EXPECT_TRUE(near(5, 22, rgba(255, 255, 0)));  // side
    EXPECT_TRUE(near(28, 22, rgba(0, 0, 255)));   // centre
    // This pixel tells slicing from plain stretching: a picture scaled as a whole to 48 x 36 would
    // have corners of 16 x 12 pixels, and red would reach here.
    EXPECT_TRUE(near(12, 12, rgba(0, 0, 255)));
    EXPECT_TRUE(near(53, 22, rgba(0, 0, 0)));   // nothing past the box
    EXPECT_TRUE(near(61, 5, rgba(255, 0, 0)));  // 6 wide: 3-pixel corners
    // The box spans x 60 to 66. Its two 4-pixel borders need 8 pixels but have 6, so each takes 3
    // and the right corner starts at 63, with no room left for the centre.
    EXPECT_TRUE(near(64, 5, rgba(255, 0, 0)));
    EXPECT_TRUE(near(62, 22, rgba(255, 255, 0)));
}

// A plain draw_sprite must honour the borders too: scale sets the size of the box and not the size
// of the corners.
TEST_F(SceneTest, DrawingASpriteWithNineSliceBordersScalesIntoABox) {
    const SpriteId s = make_sprite(12, 12, [](int x, int y) {
        const bool ex = x < 4 || x >= 8, ey = y < 4 || y >= 8;
        return ex && ey ? rgba(255, 0, 0) : rgba(0, 0, 255);
    });
    gfx().sprites().set_nine_slice(s, 4, 4, 4, 4);
    // The origin scales with the box: 6 × 3 = 18 pixels, so drawing at (20, 20) puts the box from
    // 2 to 38 both ways.
    gfx().sprites().set_origin(s, 6, 6);
    const TargetId t = begin_scene(40, 40, c_black);
    gfx().draw_sprite(s, 0, 20, 20, {3, 3});  // a 36 x 36 box centred on (20, 20)
    end_scene(t, "nine_slice_scaled");
    EXPECT_TRUE(near(3, 3, rgba(255, 0, 0)));
    // The corner ends at 2 + 4 = 6. Scaled with the rest it would be 12 pixels wide, reach 14 and
    // make this pixel red.
    EXPECT_TRUE(near(8, 8, rgba(0, 0, 255)));  // corners did not grow
    EXPECT_TRUE(near(36, 36, rgba(255, 0, 0)));
    EXPECT_TRUE(near(1, 1, rgba(0, 0, 0)));
}

// Texture memory is measured as differences around each step, so the test sees exactly when a page
// or a separate texture is made or freed. The steps build on each other and their order matters.
TEST_F(SceneTest, AtlasNeighboursDoNotBleedIntoEachOtherAndPagesComeBack) {
    auto bytes = [&] { return gfx().gpu()->texture_bytes(); };
    // Four bytes for each pixel. A page costs its full size however few pictures are on it.
    const std::size_t page_bytes = std::size_t{SpriteAtlas::page_size} * SpriteAtlas::page_size * 4;
    const std::size_t no_pictures = bytes();
    const SpriteId red = make_sprite(4, 4, [](int, int) { return rgba(255, 0, 0); });
    const SpriteId blue = make_sprite(4, 4, [](int, int) { return rgba(0, 0, 255); });
    const SpriteId big = make_sprite(600, 8, [](int, int) { return rgba(0, 255, 0); });
    EXPECT_EQ(bytes() - no_pictures, page_bytes + 600 * 8 * 4) << "one page and big's own";
    EXPECT_TRUE(gfx().sprites().get(red)->frames[0].texture ==
                gfx().sprites().get(blue)->frames[0].texture);
    EXPECT_EQ(gfx().sprites().get(big)->frames[0].texture->width(), 600);  // too big: its own
    // Each 4-pixel picture is enlarged to 40, so the two meet at x = 40 and their outermost pixels
    // are sampled close to the picture's edge, where a neighbour on the page would show first.
    const TargetId t = begin_scene(80, 40, c_black);
    gfx().draw_sprite(red, 0, 0, 0, {10, 10});
    gfx().draw_sprite(blue, 0, 40, 0, {10, 10});
    end_scene(t, "atlas_neighbours");
    for (int y : {0, 20, 39}) {
        EXPECT_TRUE(near(0, y, rgba(255, 0, 0), 1));
        EXPECT_TRUE(near(39, y, rgba(255, 0, 0), 1));
        EXPECT_TRUE(near(40, y, rgba(0, 0, 255), 1));
        EXPECT_TRUE(near(79, y, rgba(0, 0, 255), 1));
    }
    EXPECT_EQ(gfx().sprites().atlas_pages_in_use(), 1u);
    // On a page one texel is a fraction of the whole page, not of the picture. Once blue has its
    // own 4-pixel texture below, the same query gives 1 / 4.
    EXPECT_DOUBLE_EQ(gfx().sprite_texel_size(red, 0).first, 1.0 / SpriteAtlas::page_size);
    // A picture taken out of the atlas (to tile it) keeps its look.
    ASSERT_TRUE(gfx().sprites().ensure_own_texture(blue));
    EXPECT_DOUBLE_EQ(gfx().sprite_texel_size(blue, 0).first, 1.0 / 4);
    const TargetId u = begin_scene(8, 8, c_black);
    gfx().draw_sprite(blue, 0, 0, 0, {2, 2});
    end_scene(u, "atlas_own_texture");
    EXPECT_TRUE(near(4, 4, rgba(0, 0, 255), 1));
    // Measured only now because targets count in the same total: the two scenes made since the
    // first measurement would otherwise disturb the difference.
    const std::size_t before_removal = bytes();
    gfx().sprites().remove(red);
    gfx().sprites().remove(blue);
    // Blue left the page when it got its own texture, so red was the last picture on it and
    // removing red empties it.
    EXPECT_EQ(gfx().sprites().atlas_pages_in_use(), 0u);
    EXPECT_EQ(before_removal - bytes(), page_bytes + 4 * 4 * 4)
        << "the emptied page and blue's own texture are freed";
    // The emptied page serves again, as new.
    const std::size_t empty = bytes();
    const SpriteId green = make_sprite(4, 4, [](int, int) { return rgba(0, 255, 0); });
    // A single 4 x 4 picture brings back the cost of a whole page, which shows that the emptied
    // one had really been given up.
    EXPECT_EQ(bytes() - empty, page_bytes);
    const TargetId v = begin_scene(8, 8, c_black);
    gfx().draw_sprite(green, 0, 0, 0, {2, 2});
    end_scene(v, "atlas_page_again");
    EXPECT_TRUE(near(4, 4, rgba(0, 255, 0), 1));
    EXPECT_TRUE(near(0, 0, rgba(0, 255, 0), 1));
}

// Pictures of the largest side allowed on a page fit two by two, and the fifth opens a second
// page. Five different colours make a bleeding neighbour visible.
TEST_F(SceneTest, APageTakesFourOfTheLargestPicturesAndALaterOneGetsANewPage) {
    auto bytes = [&] { return gfx().gpu()->texture_bytes(); };
    const std::size_t page_bytes = std::size_t{SpriteAtlas::page_size} * SpriteAtlas::page_size * 4;
    const std::size_t no_pictures = bytes();
    constexpr int side = SpriteAtlas::max_side;
    const Pixel colours[5] = {rgba(255, 0, 0), rgba(0, 255, 0), rgba(0, 0, 255),
                              rgba(255, 255, 0), rgba(255, 0, 255)};
    std::vector<SpriteId> ids;
    for (const Pixel& c : colours) ids.push_back(make_sprite(side, side, [&](int, int) { return c; }));
    auto texture = [&](int i) { return gfx().sprites().get(ids[i])->frames[0].texture; };
    for (int i = 1; i < 4; ++i) EXPECT_EQ(texture(i), texture(0)) << "picture " << i;
    EXPECT_NE(texture(4), texture(0));
    // Exactly two pages and nothing more: none of the five pictures fell back to a texture of its
    // own.
    EXPECT_EQ(bytes() - no_pictures, 2 * page_bytes);
    EXPECT_EQ(gfx().sprites().atlas_pages_in_use(), 2u);
    // Each draws its own colour to its edges, the neighbours on the page not bleeding in.
    const TargetId t = begin_scene(50, 10, c_black);
    // Each picture is shrunk to 10 x 10 pixels, side by side, so the corners checked below are at
    // offsets 0 and 9 of each tile.
    for (int i = 0; i < 5; ++i) gfx().draw_sprite(ids[i], 0, i * 10, 0, {10.0 / side, 10.0 / side});
    end_scene(t, "atlas_largest_pictures");
    for (int i = 0; i < 5; ++i)
        for (auto [x, y] : {std::pair{0, 0}, std::pair{9, 9}, std::pair{0, 9}, std::pair{9, 0}})
            EXPECT_TRUE(near(i * 10 + x, y, colours[i], 1)) << "picture " << i;
}

TEST_F(SceneTest, TheRoomGonePicturesLeaveOnAPageTakesLaterOnes) {
    // A full page keeps one picture (one that outlives its room) and loses three: the room they
    // leave takes pictures as large and smaller ones before any new page is made.
    auto bytes = [&] { return gfx().gpu()->texture_bytes(); };
    constexpr int side = SpriteAtlas::max_side;
    auto picture = [&](int w, const Pixel& c) {
        return make_sprite(w, side, [=](int, int) { return c; });
    };
    std::vector<SpriteId> first;
    for (int i = 0; i < 4; ++i) first.push_back(picture(side, rgba(255, 0, 0)));
    const auto page = gfx().sprites().get(first[0])->frames[0].texture;
    // The first picture stays so that the page stays: a page with no pictures left is freed, and
    // there would be no gaps to fill.
    for (int i = 1; i < 4; ++i) gfx().sprites().remove(first[static_cast<std::size_t>(i)]);
    const std::size_t held = bytes();
    const Pixel colours[4] = {rgba(0, 255, 0), rgba(0, 0, 255), rgba(255, 255, 0),
                              rgba(0, 255, 255)};
    // Braced initialisers run from left to right, so the pictures arrive in this order. The first
    // takes one of the three gaps, the two narrow ones must share the second, being together at
    // least two columns narrower than a full picture, and the last takes the third. If the narrow
    // ones took a gap each, the last would need a new page.
    const SpriteId later[4] = {picture(side, colours[0]), picture(side / 2, colours[1]),
                               picture(side / 2 - 2, colours[2]), picture(side, colours[3])};
    for (SpriteId id : later) EXPECT_EQ(gfx().sprites().get(id)->frames[0].texture, page);
    EXPECT_EQ(bytes(), held) << "no new page";
    EXPECT_EQ(gfx().sprites().atlas_pages_in_use(), 1u);
    // Only 8 pixels wide but as tall as the largest picture, so it needs a free column of full
    // height, and none is left.
    const SpriteId more = picture(8, rgba(255, 255, 255));
    EXPECT_NE(gfx().sprites().get(more)->frames[0].texture, page) << "the page is full again";
    const TargetId t = begin_scene(50, 10, c_black);
    const SpriteId drawn[5] = {first[0], later[0], later[1], later[2], later[3]};
    const Pixel want[5] = {rgba(255, 0, 0), colours[0], colours[1], colours[2], colours[3]};
    for (int i = 0; i < 5; ++i) {
        const Sprite* sp = gfx().sprites().get(drawn[i]);
        // Widths differ, so the horizontal scale comes from each sprite's own width; every picture
        // then fills a 10 x 10 tile.
        gfx().draw_sprite(drawn[i], 0, i * 10, 0, {10.0 / sp->width, 10.0 / side});
    }
    end_scene(t, "atlas_room_reused");
    for (int i = 0; i < 5; ++i)
        for (auto [x, y] : {std::pair{0, 0}, std::pair{9, 9}, std::pair{0, 9}, std::pair{9, 0}})
            EXPECT_TRUE(near(i * 10 + x, y, want[i], 1)) << "picture " << i;
}

// One blend to check: the destination is written as given, opacity included, and the source is
// drawn over its middle. Both hold channels from 0 to 255.
struct BlendCase {
    const char* name;
    Blend mode;
    Pixel dest;
    Pixel source;  // colour and opacity of a filled rectangle
};

// Works out the blend on the CPU as the reference for the rendered pixels, with channels scaled to
// 0 to 1. Source colour is not premultiplied, so the formulas weight it by its opacity a. The
// destination's colour is used as stored, whatever its own opacity; that opacity matters only for
// out[3].
Pixel expected(const BlendCase& c) {
    const double d[4] = {c.dest[0] / 255.0, c.dest[1] / 255.0, c.dest[2] / 255.0,
                         c.dest[3] / 255.0};
    const double s[3] = {c.source[0] / 255.0, c.source[1] / 255.0, c.source[2] / 255.0};
    const double a = c.source[3] / 255.0;
    double out[4];
    for (int i = 0; i < 3; ++i) {
        switch (c.mode) {
            case Blend::Normal:
                // For the "normal" case red is 200 × 0.6 + 51 × 0.4 = 140.4, which rounds to 140.
                out[i] = s[i] * a + d[i] * (1 - a);
                break;
            case Blend::Add:
                out[i] = std::min(1.0, d[i] + s[i] * a);
                break;
            case Blend::Subtract:
                // The destination is scaled down and not reduced by a difference, so the result
                // cannot fall below 0 and needs no clamp. In "subtract_half" red is 200 × (1 −
                // 128/255) = 99.6, so 100.
                out[i] = d[i] * (1 - s[i] * a);
                break;
            case Blend::Off:
                // The source replaces the destination and its colour is not weighted by its
                // opacity, which is stored separately in out[3].
                out[i] = s[i];
                break;
            case Blend::Multiply:
                // Opacity fades between the product and the untouched destination. In
                // "multiply_half" red is about 50.4 + 99.6 = 150.
                out[i] = s[i] * a * d[i] + d[i] * (1 - a);
                break;
            case Blend::Screen:
                // In "screen_half" the weighted source is 128 × 0.4 = 51.2, and red becomes 51.2 +
                // 51 × (1 − 0.2008), about 92.
                out[i] = s[i] * a + d[i] * (1 - s[i] * a);
                break;
        }
    }
    switch (c.mode) {
        case Blend::Normal:
            out[3] = a + d[3] * (1 - a);
            break;
        case Blend::Add:
            out[3] = std::min(1.0, d[3] + a);
            break;
        case Blend::Subtract:
            // Opacity is cut by the source's opacity alone, whatever its colour. An opaque source
            // therefore leaves opacity 0 even in channels where its colour took nothing, as blue
            // in the "subtract" case.
            out[3] = d[3] * (1 - a);
            break;
        case Blend::Off:
            out[3] = a;
            break;
        case Blend::Multiply:
        case Blend::Screen:
            out[3] = a + d[3] * (1 - a);
            break;
    }
    Pixel p;
    // Rounds to the nearest value; a bare cast would cut 140.4 and 140.9 alike to 140.
    for (int i = 0; i < 4; ++i) p[i] = static_cast<int>(std::lround(out[i] * 255));
    return p;
}

TEST_F(SceneTest, EachBlendModeCombinesSourceAndDestinationAsDefined) {
    const BlendCase cases[] = {
        {"normal", Blend::Normal, rgba(51, 102, 153, 204), rgba(200, 100, 50, 153)},
        {"normal_opaque", Blend::Normal, rgba(51, 102, 153, 0), rgba(200, 100, 50, 255)},
        {"add", Blend::Add, rgba(51, 102, 153, 204), rgba(200, 100, 50, 153)},
        {"add_saturates", Blend::Add, rgba(200, 200, 200, 100), rgba(255, 255, 255, 255)},
        {"subtract", Blend::Subtract, rgba(255, 255, 255, 255), rgba(255, 128, 0, 255)},
        {"subtract_half", Blend::Subtract, rgba(200, 150, 100, 200), rgba(255, 255, 255, 128)},
        {"off", Blend::Off, rgba(51, 102, 153, 204), rgba(200, 100, 50, 77)},
        {"multiply", Blend::Multiply, rgba(200, 100, 50, 255), rgba(128, 255, 0, 255)},
        {"multiply_half", Blend::Multiply, rgba(200, 100, 50, 255), rgba(128, 255, 0, 128)},
        {"screen", Blend::Screen, rgba(200, 100, 50, 255), rgba(128, 0, 255, 255)},
        {"screen_half", Blend::Screen, rgba(51, 102, 153, 204), rgba(128, 0, 255, 102)},
    };
    // Eleven cases in tiles of 8 pixels make a target 88 wide. It starts fully transparent, so
    // destinations with partial opacity have to be written by the drawing below.
    const TargetId t = begin_scene(8 * static_cast<int>(std::size(cases)), 8, c_black, 0);
    int x = 0;
    for (const BlendCase& c : cases) {
        // Blending is off so that the destination's colour and opacity land exactly as listed.
        // Normal blending over the transparent black would darken them: 51 at opacity 204 would
        // become about 41.
        gfx().set_blend(Blend::Off);
        gfx().draw_rect(x, 0, x + 8, 8, make_color_rgb(c.dest[0], c.dest[1], c.dest[2]),
                        c.dest[3] / 255.0);
        gfx().set_blend(c.mode);
        // Covers only the middle 4 x 4 pixels of the tile, leaving a 2-pixel frame of pure
        // destination to check against.
        gfx().draw_rect(x + 2, 2, x + 6, 6, make_color_rgb(c.source[0], c.source[1], c.source[2]),
                        c.source[3] / 255.0);
        x += 8;
    }
    // The blend mode stays set from one draw to the next, so the last case's mode is put back
    // before the scene ends.
    gfx().set_blend(Blend::Normal);
    end_scene(t, "blend_modes");
    x = 0;
    for (const BlendCase& c : cases) {
        // A margin of 2 leaves room for rounding twice: once when the destination is stored and
        // again when the blend is.
        EXPECT_TRUE(near(x + 4, 4, expected(c), 2)) << c.name;
        EXPECT_TRUE(near(x + 0, 0, c.dest, 1)) << c.name << " outside the source";
        x += 8;
    }
}

// Subtracting has to act on the target's opacity as well as on its colour, in proportion to the
// source's opacity. The circle checks the full effect and the sprite checks that opacity 0 means
// no effect.
TEST_F(SceneTest, SubtractiveModeCutsATargetsOpacityAndTransparentPixelsTakeNothing) {
    // A mask as the tracing reveal builds it: opaque white, cut by circles in the letter colour.
    const int letter = make_color_rgb(255, 80, 0);
    const TargetId t = begin_scene(64, 32, c_white, 1);
    gfx().set_blend(Blend::Subtract);
    gfx().draw_circle(16, 16, 10, letter, 1);
    // A sprite whose transparent pixels are white: only its opaque middle subtracts.
    const SpriteId ring = make_sprite(8, 8, [](int x, int y) {
        const bool middle = x >= 2 && x < 6 && y >= 2 && y < 6;
        return middle ? rgba(255, 255, 255, 255) : rgba(255, 255, 255, 0);
    });
    // Doubled in size, the sprite spans x 40 to 56 and y 8 to 24, with its opaque middle at x 44
    // to 52 and y 12 to 20.
    gfx().draw_sprite(ring, 0, 40, 8, {2, 2});
    gfx().set_blend(Blend::Normal);
    end_scene(t, "subtract_on_target");

    // Per channel 255 − 255 = 0, 255 − 80 = 175 and 255 − 0 = 255.
    EXPECT_TRUE(near(16, 16, rgba(0, 175, 255, 0)));     // white × (1 − letter), opacity 0
    EXPECT_TRUE(near(2, 2, rgba(255, 255, 255, 255)));   // outside the circle
    EXPECT_TRUE(near(48, 16, rgba(0, 0, 0, 0), 1));      // the sprite's opaque middle
    EXPECT_TRUE(near(41, 9, rgba(255, 255, 255, 255)));  // its transparent border took nothing
}

TEST_F(SceneTest, ColourWriteMaskKeepsTheChannelsSwitchedOff) {
    // The soap bar: a picture whose opacity is cut outside a shape by a mask written into the
    // alpha channel only.
    const TargetId t = begin_scene(32, 16, make_color_rgb(40, 160, 240), 1);
    const SpriteId outside = make_sprite(
        16, 16, [](int x, int) { return x < 8 ? rgba(255, 255, 255, 255) : rgba(0, 0, 0, 0); });
    // With only opacity writable, the sprite's opaque left half cuts the target's opacity to 0
    // without blackening the colour under it; its transparent right half changes nothing.
    gfx().set_color_write(false, false, false, true);
    gfx().set_blend(Blend::Subtract);
    gfx().draw_sprite(outside, 0, 0, 0);
    // Only the colour channels: the silhouette keeps its opacity and takes a new colour.
    gfx().set_blend(Blend::Normal);
    gfx().set_color_write(true, true, true, false);
    // The clear obeys the write mask too. If it did not, its opacity of 1 would fill the
    // silhouette that was just cut.
    gfx().clear(make_color_rgb(68, 68, 68), 1);
    // The mask stays in force until it is changed, so all four channels are switched on again
    // before the scene ends.
    gfx().set_color_write(true, true, true, true);
    end_scene(t, "color_write_mask");
    // The three checks cover the cut half, the sprite's transparent half and the part beyond the
    // 16-pixel sprite. The new colour is present even where opacity is 0.
    EXPECT_TRUE(near(4, 8, rgba(68, 68, 68, 0)));
    EXPECT_TRUE(near(12, 8, rgba(68, 68, 68, 255)));
    EXPECT_TRUE(near(24, 8, rgba(68, 68, 68, 255)));
}

TEST_F(SceneTest, PremultipliedTexturesDrawLikeTheirStraightTwins) {
    // The top two rows are half-transparent red and the bottom two opaque green. The twin below
    // stores the red already multiplied by its opacity, 255 × 128/255 = 128; opaque green is the
    // same in both forms.
    auto half_red = [](int, int y) { return y < 2 ? rgba(255, 0, 0, 128) : rgba(0, 255, 0, 255); };
    auto half_red_pm = [](int, int y) {
        return y < 2 ? rgba(128, 0, 0, 128) : rgba(0, 255, 0, 255);
    };
    const SpriteId straight = make_sprite(4, 4, half_red);
    const SpriteId pm = make_sprite(4, 4, half_red_pm);
    // The frame may sit in an atlas page: its rectangle there gives the texture coordinates.
    const Texture& tex = *gfx().sprites().get(pm)->frames[0].texture;
    const UvRect uv = gfx().sprite_uvs(pm, 0);
    const TargetId t = begin_scene(40, 20, c_blue);
    gfx().draw_sprite(straight, 0, 0, 0, {4, 4, 0, c_white, 1});
    auto corner = [&](double x, double y, float u, float v) {
        return TexturedVertex{x, y, u, v, c_white, 1};
    };
    const float u0 = uv.left, u1 = uv.right, v0 = uv.top, v1 = uv.bottom;
    // Two triangles form a 16 x 16 square 20 pixels to the right of the sprite. The final true
    // says that the colours already carry their opacity; weighting them again would bring the red
    // down from 128 to about 64.
    gfx().draw_triangles(tex,
                         {corner(20, 0, u0, v0), corner(36, 0, u1, v0), corner(36, 16, u1, v1),
                          corner(20, 0, u0, v0), corner(36, 16, u1, v1), corner(20, 16, u0, v1)},
                         true);
    end_scene(t, "premultiplied");
    // Both pictures are the same size and 20 pixels apart, so x = 8 in one matches x = 28 in the
    // other.
    EXPECT_TRUE(near(8, 2, at(28, 2), 2));
    // The stored red 128 is added whole, and the blue keeps 1 − 128/255 of its 255, which is 127.
    EXPECT_TRUE(near(28, 2, rgba(128, 0, 127), 3));
    EXPECT_TRUE(near(8, 12, at(28, 12), 2));
}

TEST_F(SceneTest, TriangleStripsShadeBetweenVertexColoursAndOpacities) {
    const TargetId t = begin_scene(64, 16, c_black);
    // Vertices alternate top and bottom from left to right, so four of them make two triangles
    // that fill the whole target.
    gfx().draw_triangle_strip(
        {{0, 0, c_red, 1}, {0, 16, c_red, 1}, {64, 0, c_blue, 1}, {64, 16, c_blue, 1}});
    end_scene(t, "strip_gradient");
    // Colours are taken at pixel centres: x = 0 is sampled at 0.5 of 64, where red has dropped by
    // about 2 from 255 and blue has risen by 2.
    EXPECT_TRUE(near(0, 8, rgba(253, 0, 2), 4));
    EXPECT_TRUE(near(32, 8, rgba(128, 0, 128), 4));
    EXPECT_TRUE(near(63, 8, rgba(2, 0, 253), 4));

    // Opacity per vertex over white: transparent on the left, opaque on the right.
    const TargetId u = begin_scene(64, 16, c_white);
    gfx().draw_triangle_strip(
        {{0, 0, c_black, 0}, {0, 16, c_black, 0}, {64, 0, c_black, 1}, {64, 16, c_black, 1}});
    end_scene(u, "strip_opacity");
    EXPECT_TRUE(near(1, 8, rgba(251, 251, 251), 4));
    EXPECT_TRUE(near(32, 8, rgba(128, 128, 128), 4));
}

// The sprite's three frames have different colours, so green proves that the middle one was mapped
// onto the strip. The same buffer is then refilled, drawn again and freed.
TEST_F(SceneTest, VertexBufferDrawsItsFrozenStripWithASpriteFrame) {
    // A road piece: the sprite's middle frame mapped over a curved strip of three points.
    const SpriteId road = make_sprite(
        12, 4,
        [](int x, int) {
            return x < 4 ? rgba(255, 0, 0) : x < 8 ? rgba(0, 200, 0) : rgba(0, 0, 255);
        },
        3);
    const UvRect uv = gfx().sprite_uvs(road, 1);
    const SpriteFrame& f1 = gfx().sprites().get(road)->frames[1];
    // Texture coordinates are relative to the whole sheet that holds the frame, so its offset and
    // width are divided by the sheet's width; the frame itself is 12 / 3 = 4 texels wide.
    EXPECT_FLOAT_EQ(uv.left, static_cast<float>(f1.x) / f1.sheet_w);
    EXPECT_FLOAT_EQ((uv.right - uv.left) * f1.sheet_w, 4.0f);
    std::vector<TexturedVertex> strip;
    const double heights[3] = {10, 4, 10};
    for (int i = 0; i < 3; ++i) {
        // The frame's width is spread evenly over the three points, at 0, 0.5 and 1 of the way.
        // The vertices hold the frame's own coordinates, so the buffer has to be drawn with that
        // frame's texture.
        const float u = uv.left + (uv.right - uv.left) * (i / 2.0f);
        strip.push_back({i * 24.0, heights[i], u, uv.top, c_white, 1});
        strip.push_back({i * 24.0, heights[i] + 10, u, uv.bottom, c_white, 1});
    }
    const VertexBufferId b = gfx().create_vertex_buffer(strip);
    ASSERT_TRUE(gfx().vertex_buffer_exists(b));
    EXPECT_EQ(gfx().vertex_buffer_size(b), 6u);
    const TargetId t = begin_scene(48, 24, c_black);
    gfx().draw_vertex_buffer(b, road, 1);
    end_scene(t, "vertex_buffer");
    // At x = 24 the strip runs from y = 4 to 14, so y = 9 is inside it. At x = 2 its top edge is
    // still at about 9.4, which leaves y = 6 black.
    EXPECT_TRUE(near(24, 9, rgba(0, 200, 0), 4));
    EXPECT_TRUE(near(24, 2, rgba(0, 0, 0), 1));  // above the raised middle
    EXPECT_TRUE(near(2, 6, rgba(0, 0, 0), 1));   // above the low left end
    // Filled anew, the same buffer draws the new strip: a flat band along the bottom.
    ASSERT_TRUE(gfx().set_vertex_buffer(b, {{0, 16, uv.left, uv.top, c_white, 1},
                                            {0, 24, uv.left, uv.bottom, c_white, 1},
                                            {48, 16, uv.right, uv.top, c_white, 1},
                                            {48, 24, uv.right, uv.bottom, c_white, 1}}));
    // Refilling replaces the content and its length: 4 vertices now, with none of the earlier 6
    // left over.
    EXPECT_EQ(gfx().vertex_buffer_size(b), 4u);
    const TargetId u = begin_scene(48, 24, c_black);
    gfx().draw_vertex_buffer(b, road, 1);
    end_scene(u, "vertex_buffer_refilled");
    EXPECT_TRUE(near(24, 20, rgba(0, 200, 0), 4));
    // The first strip was green at this pixel, so black here shows that none of it is drawn any
    // more.
    EXPECT_TRUE(near(24, 9, rgba(0, 0, 0), 1));
    EXPECT_TRUE(gfx().free_vertex_buffer(b));
    EXPECT_FALSE(gfx().free_vertex_buffer(b));  // gone: logged, refused
    // A freed id stays refused for refilling as well as for freeing; both calls report false
    // instead of making a new buffer.
    EXPECT_FALSE(gfx().set_vertex_buffer(b, {}));
    EXPECT_TRUE(harness().logged("no such vertex buffer"));
}

}  // namespace
}  // namespace lt::test
