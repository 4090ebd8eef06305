// Native text: scripts and their fonts, right-to-left order, shaping, line breaking, styles, the
// four renderer calls into a target, and the same in --video=none.

#include <algorithm>
#include <cmath>

#include "platform/gfx/byte_buffer.h"
#include "platform/text/text_draw.h"
#include "platform/text/text_render.h"
#include "tests/gfx/gfx_fixture.h"

namespace lt::test {
namespace {

namespace fs = std::filesystem;

class TextTest : public GfxTest {
protected:
    TextImage render(const std::string& text, int size = 32, int style = 4, int max_width = 0) {
        TextRender& tr = engine().service<TextRender>();
        tr.create(text, size, style, max_width);
        TextImage img = tr.image();
        EXPECT_EQ(img.width, tr.width());
        EXPECT_EQ(img.height, tr.height());
        return img;
    }

    static void save(const TextImage& img, const std::string& name) {
        if (const char* dir = std::getenv("LT_GFX_SHOTS"))
            write_png(fs::path(dir) / (name + ".png"), img.width, img.height, img.rgba.data());
    }

    static int alpha(const TextImage& img, int x, int y) {
        return img.rgba[(static_cast<std::size_t>(y) * img.width + x) * 4 + 3];
    }

    // Columns that hold ink, as [first, last] of the whole picture.
    static std::pair<int, int> ink_columns(const TextImage& img) {
        int first = img.width, last = -1;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                if (alpha(img, x, y) > 64) first = std::min(first, x), last = std::max(last, x);
        return {first, last};
    }

    static long ink(const TextImage& img) {
        long sum = 0;
        for (std::size_t i = 3; i < img.rgba.size(); i += 4) sum += img.rgba[i];
        return sum;
    }

    // How unlike `b` is to the part of `a` it is laid on at about (bx, 0): the share of inked
    // pixels whose alpha differs by more than 64, at the best offset of a few pixels (lines of
    // mixed fonts sit a little lower).
    static double difference(const TextImage& a, const TextImage& b, int bx = 0) {
        double best = 1;
        for (int dy = -16; dy <= 16; ++dy)
            for (int dx = -4; dx <= 4; ++dx) {
                long differ = 0, inked = 0;
                for (int y = 0; y < b.height; ++y)
                    for (int x = 0; x < b.width; ++x) {
                        const int ax = x + bx + dx, ay = y + dy;
                        const int va = ax >= 0 && ay >= 0 && ax < a.width && ay < a.height
                                           ? alpha(a, ax, ay)
                                           : 0;
                        const int vb = alpha(b, x, y);
                        if (std::max(va, vb) <= 64) continue;
                        ++inked;
                        if (std::abs(va - vb) > 64) ++differ;
                    }
                if (inked) best = std::min(best, static_cast<double>(differ) / inked);
            }
        return best;
    }
};

TEST_F(TextTest, LatinCyrillicAndComplexScriptsRenderWithTheirFonts) {
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"latin", "Great job!"},
        {"cyrillic", "Молодец! Ёжик"},
        {"accented", "Çok güzel! Très bien"},
        {"arabic", "أحسنت يا بطل"},
        {"persian", "آفرین، کارت عالی بود"},
        {"hebrew", "כל הכבוד"},
        {"hindi", "बहुत बढ़िया"},
        {"thai", "เก่งมาก"},
        {"chinese", "做得好"},
        {"japanese", "よくできました"},
        {"korean", "잘했어요"},
    };
    for (const Case& c : cases) {
        const TextImage img = render(c.text, 32);
        save(img, "text_" + std::string(c.name));
        EXPECT_GT(img.width, 30) << c.name;
        EXPECT_GE(img.height, 32) << c.name;
        EXPECT_GT(ink(img), 255L * 60) << c.name;
        // White on transparency.
        for (std::size_t i = 0; i < img.rgba.size(); i += 4)
            ASSERT_EQ(img.rgba[i] + img.rgba[i + 1] + img.rgba[i + 2], 765) << c.name;
    }
    // None of them fell back to empty boxes: a character no font has draws a box, and each of
    // the texts above looks different from a row of such boxes.
    EXPECT_TRUE(!harness().logged("no font file"));
}

// Three scripts through the whole path (renderer, target, sprite, tinted draw) against the
// expected picture. After a deliberate change of fonts or layout, LT_UPDATE_GOLDEN=1 writes the
// picture anew into tests/gfx/golden/; look at it before committing.
TEST_F(TextTest, ThreeScriptsMatchTheExpectedPicture) {
    const std::string lines[] = {"Great job!", "Молодец, ёжик!", "أحسنت يا بطل"};
    const TargetId scene = begin_scene(260, 150, c_white);
    double y = 4;
    for (const std::string& line : lines) {
        TextRender_create(line, 32, 6, 0);
        const int w = TextRender_getWidth(), h = TextRender_getHeight();
        const TargetId t = gfx().create_target(w, h);
        ASSERT_TRUE(TextRender_make(t));
        const SpriteId s = gfx().sprite_from_target(t, 0, 0, w, h);
        gfx().free_target(t);
        gfx().set_target(scene);
        gfx().draw_sprite(s, 0, (260 - w) / 2.0, y, {1, 1, 0, 16423729, 1});
        gfx().reset_target();
        y += h + 4;
    }
    gfx().set_target(scene);
    end_scene(scene, "text_three_scripts");
    const fs::path golden = fs::path(LT_GFX_GOLDEN_DIR) / "text_three_scripts.png";
    if (std::getenv("LT_UPDATE_GOLDEN")) {
        ASSERT_TRUE(write_png(golden, width_, 150, pixels_.data()));
        GTEST_SKIP() << "wrote " << golden;
    }
    Image want;
    ASSERT_TRUE(read_png(golden, want, nullptr)) << golden;
    ASSERT_EQ(want.width, width_);
    ASSERT_EQ(want.rgba.size(), pixels_.size());
    // Rasterisers may differ by a little at the edges of the letters, never in the letters.
    long off = 0, inked = 0;
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        int d = 0;
        for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(pixels_[i + c] - want.rgba[i + c]));
        if (want.rgba[i] < 200) ++inked;
        if (d > 48) ++off;
    }
    EXPECT_GT(inked, 1500);
    EXPECT_LT(off, inked / 50) << off << " of " << inked << " inked pixels differ";
}

TEST_F(TextTest, RightToLeftTextRunsFromTheRightAndKeepsNumbersAndLatinWordsReadable) {
    // Two Hebrew letters: the first in reading order stands on the right.
    const TextImage pair = render("אב", 40, 0);
    const TextImage alef = render("א", 40, 0);
    const TextImage bet = render("ב", 40, 0);
    save(pair, "rtl_pair");
    ASSERT_GT(pair.width, alef.width);
    EXPECT_LT(difference(pair, bet, 0), 0.05);                         // bet on the left
    EXPECT_LT(difference(pair, alef, pair.width - alef.width), 0.05);  // alef on the right
    // A number inside right-to-left text reads left to right.
    const TextImage number = render("א 12", 40, 0);
    const TextImage twelve = render("12", 40, 0);
    save(number, "rtl_number");
    EXPECT_LT(difference(number, twelve, 0), 0.05);
    // And so does a Latin word.
    const TextImage mixed = render("שלום ABC", 40, 0);
    const TextImage abc = render("ABC", 40, 0);
    EXPECT_LT(difference(mixed, abc, 0), 0.05);
    // Right-to-left lines start on the right when not centred.
    const TextImage lines = render("אבגדה\nא", 40, 0);
    save(lines, "rtl_lines");
    int second_line_left = lines.width;
    for (int y = lines.height / 2; y < lines.height; ++y)
        for (int x = 0; x < lines.width; ++x)
            if (alpha(lines, x, y) > 64) second_line_left = std::min(second_line_left, x);
    EXPECT_GT(second_line_left, lines.width / 2);
}

TEST_F(TextTest, ArabicLettersJoinIntoWords) {
    // Joined forms are narrower than the letters standing alone.
    const TextImage word = render("ببب", 40, 0);
    const TextImage apart = render("ب ب ب", 40, 0);
    const TextImage space = render(" ", 40, 0);
    EXPECT_LT(word.width, apart.width - 2 * space.width - 10);
}

TEST_F(TextTest, LinesBreakWithinTheMaximumWidth) {
    const std::string text = "The quick brown fox jumps over the lazy dog";
    const TextImage one = render(text, 24, 0);
    const TextImage wrapped = render(text, 24, 0, 200);
    save(wrapped, "wrapped");
    EXPECT_GT(one.width, 200);
    EXPECT_LE(wrapped.width, 200);
    const auto& lines = engine().service<TextRender>();
    (void)lines;
    EXPECT_GE(wrapped.height, 3 * one.height - 2);
    // "\n" starts a line; an empty line keeps its height.
    const TextImage two = render("A\nB", 24, 0);
    const TextImage three = render("A\n\nB", 24, 0);
    EXPECT_NEAR(two.height, 2 * render("A", 24, 0).height, 1);
    EXPECT_NEAR(three.height, 3 * render("A", 24, 0).height, 1);
    // A word wider than the line is broken between its letters.
    const TextImage long_word = render("Supercalifragilistic", 24, 0, 80);
    EXPECT_LE(long_word.width, 80);
    EXPECT_GT(long_word.height, 2 * one.height);
    // Scripts without spaces between words break too.
    for (const std::string s : {"ฉันชอบเล่นเกมนี้มากเพราะสนุก", "これはとても楽しいゲームです"}) {
        const TextImage img = render(s, 24, 0, 90);
        save(img, "wrapped_nospaces");
        EXPECT_LE(img.width, 90) << s;
        EXPECT_GT(img.height, 2 * one.height) << s;
    }
}

TEST_F(TextTest, StylesSetWeightAlignmentAndUnderline) {
    const TextImage regular = render("Settings", 32, 4);
    const TextImage medium = render("Settings", 32, 6);
    const TextImage bold = render("Settings", 32, 5);
    const TextImage link = render("Privacy Policy", 32, 22);
    save(link, "style_22");
    EXPECT_LT(ink(regular), ink(medium));
    EXPECT_LT(ink(medium), ink(bold));
    // The link is underlined: a row under the letters is inked nearly all along.
    int best = 0;
    for (int y = link.height / 2; y < link.height; ++y) {
        int n = 0;
        for (int x = 0; x < link.width; ++x) n += alpha(link, x, y) > 128;
        best = std::max(best, n);
    }
    EXPECT_GT(best, link.width * 9 / 10);
    // Centred lines (4) against lines on the left (0).
    const TextImage centred = render("Wide line here\nab", 32, 4);
    const TextImage left = render("Wide line here\nab", 32, 0);
    auto second_line_start = [&](const TextImage& img) {
        for (int x = 0; x < img.width; ++x)
            for (int y = img.height / 2; y < img.height; ++y)
                if (alpha(img, x, y) > 64) return x;
        return -1;
    };
    EXPECT_LT(second_line_start(left), 6);
    EXPECT_GT(second_line_start(centred), centred.width / 3);
}

TEST_F(TextTest, TheFourCallsRenderIntoATargetOfTheMeasuredSize) {
    TextRender_create("Молодец!", 40, 6, 0);
    const int w = TextRender_getWidth(), h = TextRender_getHeight();
    ASSERT_GT(w, 0);
    const TargetId t = gfx().create_target(w, h);
    ASSERT_TRUE(TextRender_make(t));
    const SpriteId s = gfx().sprite_from_target(t, 0, 0, w, h);
    gfx().free_target(t);
    // A dialog text: tinted blue, drawn on white.
    const TargetId scene = begin_scene(w + 20, h + 20, c_white);
    gfx().draw_sprite(s, 0, 10, 10, {1, 1, 0, 16423729, 1});
    end_scene(scene, "text_in_target");
    int darkest = 255 * 3;
    Pixel dark{};
    for (int y = 0; y < h + 20; ++y)
        for (int x = 0; x < w + 20; ++x) {
            const Pixel p = at(x, y);
            if (p[0] + p[1] + p[2] < darkest) darkest = p[0] + p[1] + p[2], dark = p;
        }
    EXPECT_TRUE(near(1, 1, rgba(255, 255, 255)));
    EXPECT_LE(std::abs(dark[0] - 49) + std::abs(dark[1] - 155) + std::abs(dark[2] - 250), 12)
        << show(dark);
    // The desktop library's form: a buffer of w × h × 4 bytes, filled.
    ByteBuffer buffer(static_cast<std::size_t>(w) * h * 4);
    ASSERT_TRUE(TextRender_fill(buffer));
    EXPECT_EQ(buffer.bytes(), engine().service<TextRender>().image().rgba);
    ByteBuffer small(8);
    EXPECT_FALSE(TextRender_fill(small));
}

TEST_F(TextTest, BadInputStillMakesAPicture) {
    const TextImage empty = render("", 24, 4);
    EXPECT_EQ(empty.width, 1);
    EXPECT_GT(empty.height, 10);
    const TextImage broken = render(std::string("ok\xff\xfe\xc3", 5), 24, 4);
    EXPECT_GT(broken.width, 10);
    const TextImage huge = render("x", 100000, 4);
    EXPECT_LE(huge.height, 2 * max_text_size);
    const TextImage tiny = render("x", -5, 4, -10);
    EXPECT_GE(tiny.width, 1);
    EXPECT_TRUE(harness().logged("size 100000 out of range"));
}

// Writes "Level done!" in its font at the centre of the GUI layer.
class level_done : public Entity {
    LT_ENTITY(level_done, Entity)
    bool show = true;
    void on_draw() override {}
    void on_draw_gui() override {
        if (!show) return;
        TextDrawer& t = engine().service<TextDrawer>();
        Gfx& g = engine().gfx();
        t.set_font("fnt_level_done");
        t.set_align(HAlign::Center, VAlign::Middle);
        t.draw_text(g.gui_width() / 2, g.gui_height() / 2, "Level done!", c_yellow, 1);
        t.set_align(HAlign::Left, VAlign::Top);
    }
};

TEST_F(TextTest, TextInAFontIsDrawnAlignedAndLetGoWhenNoLongerDrawn) {
    engine().types().add<level_done>();
    engine().rooms().add({.name = "rm_text"});
    TextDrawer& t = engine().service<TextDrawer>();
    t.define_font("fnt_level_done", 48, 5);
    engine().start("rm_text");
    auto* e = engine().world().create<level_done>(0, 0);
    const fs::path dir = make_temp_dir("lt-text-frame");
    ASSERT_TRUE(harness().screenshot(dir / "level_done.png"));
    Image shot;
    ASSERT_TRUE(read_png(dir / "level_done.png", shot, nullptr));
    if (const char* keep = std::getenv("LT_GFX_SHOTS"))
        fs::copy_file(dir / "level_done.png", fs::path(keep) / "level_done.png",
                      fs::copy_options::overwrite_existing);
    // Yellow ink around the centre, spread evenly to both sides; none at the edges.
    int left = shot.width, right = -1;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            const std::uint8_t* p = &shot.rgba[(static_cast<std::size_t>(y) * shot.width + x) * 4];
            if (p[0] > 200 && p[1] > 200 && p[2] < 60)
                left = std::min(left, x), right = std::max(right, x);
        }
    ASSERT_GE(right, 0);
    EXPECT_NEAR((left + right) / 2.0, shot.width / 2.0, 4);
    EXPECT_NEAR(right - left, t.text_width("Level done!") - 4, 8);
    EXPECT_EQ(t.cached(), 1u);
    e->show = false;
    harness().run_frames(130);
    EXPECT_EQ(t.cached(), 0u);
    std::error_code ec;
    fs::remove_all(dir, ec);
}

TEST(TextFitTest, ScaleAtWhichATextFitsABox) {
    EXPECT_DOUBLE_EQ(text_fit_scale(200, 40, 100, 100), 0.5);
    EXPECT_DOUBLE_EQ(text_fit_scale(50, 40, 100, 20), 0.5);
    EXPECT_DOUBLE_EQ(text_fit_scale(50, 10, 100, 100), 1);     // never grows past 1
    EXPECT_DOUBLE_EQ(text_fit_scale(50, 10, 100, 100, 4), 2);  // unless allowed
    EXPECT_DOUBLE_EQ(text_fit_scale(50, 10, 0, 100), 0);
}

class HeadlessTextTest : public GfxTest {
protected:
    HeadlessTextTest() : GfxTest(VideoMode::None) {}
};

TEST_F(HeadlessTextTest, TextMeasuresAndBecomesASpriteWithAMaskWithoutAGpu) {
    ASSERT_FALSE(gfx().active());
    TextRender_create("Hello", 40, 4, 0);
    const int w = TextRender_getWidth(), h = TextRender_getHeight();
    ASSERT_GT(w, 40);
    const TargetId t = gfx().create_target(w, h);
    ASSERT_TRUE(TextRender_make(t));
    const SpriteId s = gfx().sprite_from_target(t, 0, 0, w, h);
    const Sprite* sp = gfx().sprites().get(s);
    ASSERT_NE(sp, nullptr);
    EXPECT_GT(sp->bbox.left, 0);
    EXPECT_LT(sp->bbox.right, w);
    EXPECT_FALSE(sp->masks[0].at(0, 0));
    EXPECT_GT(sp->masks[0].count(), 100);
}

}  // namespace
}  // namespace lt::test
