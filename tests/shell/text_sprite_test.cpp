// Rendered UI texts: one render per key and room, rendered anew after a room change or after a
// user deleted its sprite (and still freed with the room), the origin alignments, and the
// letters of Russian, Turkish and the language names in their own scripts drawn from real fonts,
// right to left where they are.

#include <gtest/gtest.h>

#include "platform/gfx/png.h"
#include "platform/text/text_layout.h"
#include "platform/text/text_render.h"
#include "shell/draw/safe_sprite.h"
#include "shell/draw/text_sprite.h"
#include "shell/rooms/room_change.h"
#include "tests/shell/shell_fixtures.h"

namespace lt::test {
namespace {

std::vector<char32_t> code_points(const std::string& s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = n == 1 ? c : c & (0x7F >> n);
        for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

// Opaque pixels of a sprite.
long ink(const Sprite& s) {
    long sum = 0;
    for (const AlphaMask& m : s.masks) sum += m.count();
    return sum;
}

class TextSprites : public ::testing::Test {
protected:
    void SetUp() override { run_until_settled(h, "rm_menu"); }
    SpriteStore& store() { return h.engine().gfx().sprites(); }
    Harness h;
};

TEST_F(TextSprites, AKeyIsRenderedOncePerRoomAndAnewAfterARoomChange) {
    const std::size_t before = store().count();
    const SpriteId ok = get_spr_text("ok", "OK", 40);
    ASSERT_TRUE(sprite_exists(ok));
    EXPECT_EQ(store().count(), before + 1);
    // The same key gives the same picture, whatever the second call asks for.
    EXPECT_EQ(get_spr_text("ok", "Something else", 20), ok);
    EXPECT_EQ(store().count(), before + 1) << "no second render";
    const SpriteId other = get_spr_text("cancel", "Cancel", 40);
    EXPECT_NE(other, ok);

    room_goto_ext("rm_menu_map");
    run_until_settled(h, "rm_menu_map");
    EXPECT_FALSE(sprite_exists(ok)) << "freed at the room change";
    EXPECT_FALSE(sprite_exists(other));
    EXPECT_TRUE(g().rendered_sprites_map.empty());
    const SpriteId again = get_spr_text("ok", "OK", 40);
    EXPECT_TRUE(sprite_exists(again));
    EXPECT_NE(again, ok) << "rendered anew";
}

TEST_F(TextSprites, ATextDeletedByItsUserIsRenderedAnewAndStillFreedWithTheRoom) {
    const SpriteId first = get_spr_text("no_internet", "No internet", 30);
    ASSERT_TRUE(sprite_safe_delete(first));  // a closed dialog deletes its texts
    const SpriteId second = get_spr_text("no_internet", "No internet", 30);
    ASSERT_TRUE(sprite_exists(second));
    EXPECT_NE(second, first);
    EXPECT_EQ(g().rendered_sprites_map.at("no_internet"), second) << "cached again";
    EXPECT_EQ(get_spr_text("no_internet", "No internet", 30), second);

    // A dialog opened and closed many times in one room leaves nothing behind.
    const std::size_t before = store().count();
    for (int i = 0; i < 20; ++i) sprite_safe_delete(get_spr_text("no_internet", "No internet", 30));
    const SpriteId kept = get_spr_text("no_internet", "No internet", 30);
    EXPECT_EQ(store().count(), before);
    room_goto_ext("rm_menu_map");
    run_until_settled(h, "rm_menu_map");
    EXPECT_FALSE(sprite_exists(kept));
}

TEST_F(TextSprites, TheRendererMakesAWhiteSpriteOfTheMeasuredSizeOriginInTheMiddle) {
    const SpriteId s = _text_to_sprite("Play\nagain", 36, 5, 0);
    const Sprite* sp = store().get(s);
    ASSERT_NE(sp, nullptr);
    TextRender_create("Play\nagain", 36, 5, 0);
    EXPECT_EQ(sp->width, TextRender_getWidth());
    EXPECT_EQ(sp->height, TextRender_getHeight());
    EXPECT_GT(sp->height, 2 * 36) << "two lines";
    EXPECT_DOUBLE_EQ(sp->xorigin, (sp->bbox.left + sp->bbox.right) / 2);
    EXPECT_DOUBLE_EQ(sp->yorigin, (sp->bbox.top + sp->bbox.bottom) / 2);
    EXPECT_GT(ink(*sp), 200);
    // A negative width wraps nowhere, like 0.
    const SpriteId wide = _text_to_sprite("one two three four five", 30, 6, -5);
    const SpriteId narrow = _text_to_sprite("one two three four five", 30, 6, 120);
    EXPECT_GT(store().get(wide)->width, store().get(narrow)->width);
    EXPECT_LT(store().get(wide)->height, store().get(narrow)->height);
    // The room's width is the default wrapping width of a cached text.
    const std::string long_text(300, 'w');
    EXPECT_LE(store().get(get_spr_text("long", long_text, 24))->width, 1024);
    sprite_safe_delete(s, wide, narrow);
}

TEST_F(TextSprites, AlignmentMovesTheOriginToTheEdgesOfTheBoundingBox) {
    const SpriteId s = get_spr_text("label", "Label", 40, 0, align_start, align_end);
    const Sprite* sp = store().get(s);
    ASSERT_NE(sp, nullptr);
    const BoundingBox b = sp->bbox;
    EXPECT_EQ(sp->xorigin, b.left);
    EXPECT_EQ(sp->yorigin, b.bottom);
    struct Case {
        int h, v;
        double x, y;
    } cases[] = {
        {align_end, align_start, b.right, b.top},
        {align_centre, align_centre, (b.left + b.right) / 2, (b.top + b.bottom) / 2},
        {3, align_centre, 0, (b.top + b.bottom) / 2},
        {align_start, -1, b.left, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text_sprite_align(s, c.h, c.v), s);
        EXPECT_EQ(sp->xorigin, c.x) << c.h << " " << c.v;
        EXPECT_EQ(sp->yorigin, c.y) << c.h << " " << c.v;
    }
    EXPECT_EQ(text_sprite_align(no_sprite, 0, 0), no_sprite);
}

// Every letter of each text is drawn from a font that has it (no empty boxes), and the texts
// written right to left are laid out so.
TEST_F(TextSprites, TextsInEveryScriptRenderTheirLettersThroughTheFallbackFonts) {
    struct Case {
        std::string text;
        bool rtl;
    } cases[] = {
        {"Привет! Ёлка, щётка, объём", false},
        {"Türkçe: çiçek, ağaç, İstanbul, ışık, şöför", false},
        {"English", false},
        {"Русский", false},
        {"العربية", true},
        {"فارْسِى", true},
        {"עִבְרִית", true},
        {"हिन्दी", false},
        {"ภาษาไทย", false},
        {"日本語", false},
        {"한국어", false},
        {"汉语", false},
        {"Türkçe", false},
        {"Tiếng Việt", false},
    };
    FontLibrary& fonts = h.engine().service<TextRender>().fonts();
    int n = 0;
    for (const Case& c : cases) {
        const SpriteId s = get_spr_text("lang_name_" + std::to_string(n++), c.text, 32);
        const Sprite* sp = store().get(s);
        ASSERT_NE(sp, nullptr) << c.text;
        EXPECT_GT(ink(*sp), 40) << c.text;

        const TextLayout layout(fonts, c.text, 32, text_style_ui, 0);
        ASSERT_EQ(layout.lines().size(), 1u) << c.text;
        EXPECT_EQ(layout.lines()[0].rtl, c.rtl) << c.text;
        for (const TextLayout::Run& run : layout.lines()[0].runs) {
            ASSERT_NE(run.font, nullptr) << c.text;
            for (char32_t cp : code_points(run.text)) {
                if (cp == U' ') continue;
                EXPECT_TRUE(fonts.has_glyph(run.font, cp))
                    << c.text << ": U+" << std::hex << static_cast<unsigned>(cp);
            }
        }
    }
    EXPECT_FALSE(h.logged("no font file"));

    // One picture of them all, dark on white, to look at.
    if (std::getenv("LT_SHELL_SHOTS")) {
        std::vector<TextImage> images;
        int w = 0, total = 0;
        for (const Case& c : cases) {
            TextRender& tr = h.engine().service<TextRender>();
            tr.create(c.text, 32, text_style_ui, 0);
            images.push_back(tr.image());
            w = std::max(w, images.back().width);
            total += images.back().height;
        }
        std::vector<std::uint8_t> sheet(static_cast<std::size_t>(w) * total * 4, 255);
        int y0 = 0;
        for (const TextImage& img : images) {
            for (int y = 0; y < img.height; ++y)
                for (int x = 0; x < img.width; ++x) {
                    const std::uint8_t a =
                        img.rgba[(static_cast<std::size_t>(y) * img.width + x) * 4 + 3];
                    std::uint8_t* p = &sheet[(static_cast<std::size_t>(y0 + y) * w + x) * 4];
                    p[0] = p[1] = p[2] = static_cast<std::uint8_t>(255 - a);
                }
            y0 += img.height;
        }
        write_png(std::filesystem::path(std::getenv("LT_SHELL_SHOTS")) / "language_names.png", w,
                  total, sheet.data());
    }
}

}  // namespace
}  // namespace lt::test
