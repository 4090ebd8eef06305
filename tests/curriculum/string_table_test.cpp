// The interface's text table: lookups with their fallbacks, the table's shape (every key in every
// language of its row, in the right script), the desktop log line, and that each text fits where
// the game shows it when set by the real text renderer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "curriculum/strings/string_table.h"
#include "platform/gfx/png.h"
#include "platform/text/text_layout.h"
#include "platform/text/text_render.h"
#include "platform/text/text_script.h"
#include "shell/globals.h"
#include "tests/harness/harness.h"

namespace lt::test {
namespace {

const std::vector<std::string> ordinary_languages = {"ru", "ar", "de", "es", "fr", "hi", "id",
                                                     "it", "pl", "pt", "th", "tr", "vi", "zh"};
const std::vector<std::string> named_languages = {"ru", "en", "ar", "de", "es", "fa", "fr", "he",
                                                  "hi", "id", "vi", "it", "ja", "ko", "nl", "pl",
                                                  "pt", "ro", "th", "tr", "uk", "zh"};

// Each key's English text.
const std::map<std::string, std::string> english = {
    {"are_you_sure_quit", "Are you sure you want to quit?"},
    {"exit", "Exit"},
    {"yes", "Yes"},
    {"no", "No"},
    {"other_games", "Other games"},
    {"sound", "Sound"},
    {"music", "Music"},
    {"like_game", "Like our game?"},
    {"ok", "OK"},
    {"leave_feedback", "Leave feedback"},
    {"no_internet", "Oops. No internet connection!"},
    {"no_internet_2", "No internet"},
    {"retry", "Retry"},
    {"download_other_language", "Download other language"},
    {"rate_us", "Rate the game"},
    {"rate_it", "Rate it!"},
    {"terms", "Terms of use"},
    {"privacy", "Privacy policy"},
    {"lang_name", "English"},
};

// The languages a key's row holds besides English.
std::vector<std::string> languages_of(const std::string& key) {
    if (key == "lang_name") return named_languages;
    std::vector<std::string> out = ordinary_languages;
    if (key == "terms" || key == "privacy") out.push_back("nl");
    out.push_back("en");
    return out;
}

// A harness with no rooms: the engine, its device profile and its log.
std::unique_ptr<Harness> bare_engine(Os os = Os::Desktop) {
    HarnessOptions o;
    o.os = os;
    o.start = false;
    o.register_types = [](Engine&) {};
    return std::make_unique<Harness>(o);
}

TEST(StringTable, LanguagesFallBackToEnglishAndUnknownKeysReadEmpty) {
    auto h = bare_engine();
    const LocText* dutch_terms = find_loc_text("terms", "nl");
    ASSERT_NE(dutch_terms, nullptr) << "terms has a Dutch entry";
    struct Case {
        const char* key;
        const char* language;
        std::string expected;
    };
    for (const Case& c : {
             Case{"ok", "XX", "OK"},  // no language chosen yet
             Case{"ok", "ja", "OK"},  // a language the row lacks
             Case{"lang_name", "ja", "日本語"},
             Case{"lang_name", "XX", "English"},
             Case{"lang_name", "sv", "English"},
             Case{"terms", "nl", std::string(dutch_terms->text)},
             Case{"terms", "en", "Terms of use"},
             Case{"no_internet", "nl", "Oops. No internet connection!"},
             Case{"yes", "ru", "Да"},
             // The language goes through the platform's normaliser first.
             Case{"yes", "RU", "Да"},
             Case{"yes", "pt-BR", "Sim"},
             Case{"yes", "de_AT", "Ja"},
             Case{"yes", "", "Yes"},
             Case{"yes", "x", "Yes"},
         }) {
        EXPECT_EQ(get_loc_text(c.key, c.language), c.expected) << c.key << " in " << c.language;
    }
    EXPECT_NE(dutch_terms->text, "Terms of use");

    // Keys match exactly, case and spaces included; the language does not matter then.
    std::vector<std::string> languages = named_languages;
    languages.insert(languages.end(), {"XX", "", "nl-NL"});
    for (const char* key : {"OK", "Ok", "ok ", " ok", "", "lang", "no_internet_3", "okay"})
        for (const std::string& lang : languages)
            EXPECT_EQ(get_loc_text(key, lang), "") << '"' << key << "\" in " << lang;

    // Without a language the current one is used.
    g().current_mod = "de";
    EXPECT_EQ(get_loc_text("no"), "Nein");
    g().current_mod = "XX";
    EXPECT_EQ(get_loc_text("no"), "No");
}

// The letters of a text in a language must belong to that language's script; a text filed under
// the wrong language, or a mojibake one, shows here.
bool in_script(char32_t c, const std::string& lang) {
    auto in = [c](char32_t lo, char32_t hi) { return c >= lo && c <= hi; };
    if (lang == "ru" || lang == "uk") return in(0x400, 0x4FF);
    if (lang == "ar" || lang == "fa") return in(0x600, 0x6FF);
    if (lang == "he") return in(0x590, 0x5FF);
    if (lang == "hi") return in(0x900, 0x97F);
    if (lang == "th") return in(0xE00, 0xE7F);
    if (lang == "zh" || lang == "ja")
        return in(0x4E00, 0x9FFF) || (lang == "ja" && in(0x3040, 0x30FF));
    if (lang == "ko") return in(0xAC00, 0xD7A3);
    return (c < 0x250 && c != 0xD7 && c != 0xF7) || in(0x1E00, 0x1EFF);  // Latin
}

bool is_neutral(char32_t c) {
    return (c < 0x80 && !((c | 0x20) >= 'a' && (c | 0x20) <= 'z')) || c == 0xA0 || c == 0xA1 ||
           c == 0xBF || (c >= 0x2000 && c <= 0x206F) || (c >= 0x3000 && c <= 0x303F) ||
           (c >= 0xFF00 && c <= 0xFF65);
}

TEST(StringTable, EveryKeyHoldsEveryLanguageOfItsRowAsValidTextInItsScript) {
    std::set<std::string> keys;
    for (const LocRow& row : loc_table()) {
        const std::string key(row.key);
        EXPECT_TRUE(keys.insert(key).second) << "two rows for " << key;
        ASSERT_TRUE(english.count(key)) << "a key of its own: " << key;
        ASSERT_FALSE(row.texts.empty()) << key;
        EXPECT_EQ(row.texts.front().language, "en") << key << ": English first";
        EXPECT_EQ(row.texts.front().text, english.at(key));

        std::vector<std::string> want = languages_of(key), have;
        for (const LocText& t : row.texts) have.emplace_back(t.language);
        std::sort(want.begin(), want.end());
        std::sort(have.begin(), have.end());
        EXPECT_EQ(have, want) << key;

        for (const LocText& t : row.texts) {
            const std::string where = key + " in " + std::string(t.language);
            ASSERT_FALSE(t.text.empty()) << where;
            EXPECT_EQ(get_loc_text(row.key, t.language), t.text) << where;
            const auto chars = decode_utf8(t.text);
            EXPECT_FALSE(is_space(chars.front().c) || is_space(chars.back().c)) << where;
            int letters = 0;
            for (const CodePoint& cp : chars) {
                ASSERT_NE(cp.c, U'\uFFFD') << where << ": not UTF-8 at byte " << cp.byte;
                if (is_neutral(cp.c)) continue;
                ++letters;
                EXPECT_TRUE(in_script(cp.c, std::string(t.language)))
                    << where << ": U+" << std::hex << static_cast<unsigned>(cp.c);
            }
            EXPECT_GT(letters, 0) << where;
        }
    }
    EXPECT_EQ(keys.size(), english.size());
}

TEST(StringTable, DesktopBuildsLogEachLookupButTheLinksAndTheLanguageName) {
    auto h = bare_engine(Os::Desktop);
    const auto& lines = h->log_lines();
    get_loc_text("ok", "ru");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "get_loc_text : ok : \nОК");
    EXPECT_EQ(h->engine().log().crash_lines().back(), lines.back()) << "dlog keeps it too";
    get_loc_text("no_such_key", "ru");
    EXPECT_EQ(lines.back(), "get_loc_text : no_such_key : \n");

    const std::size_t before = lines.size();
    for (const char* key : {"terms", "privacy", "lang_name"}) get_loc_text(key, "de");
    EXPECT_EQ(lines.size(), before);

    h.reset();
    h = bare_engine(Os::Android);
    get_loc_text("ok", "ru");
    get_loc_text("exit");
    EXPECT_TRUE(h->log_lines().empty()) << h->log_lines().front();
}

// Where the game sets each text: size, wrapping width and style, and the lines it may take.
// Button labels stay on one line, dialog texts on at most two; a label on the 290-unit text
// button frame leaves room around it.
constexpr int label_frame_width = 250;
struct Placement {
    std::vector<const char*> keys;  // joined by line breaks
    int size, width, style, max_lines;
    bool on_frame = false;
};
const Placement placements[] = {
    {{"no_internet"}, 30, 400, 6, 2},            // "no_inet" dialog
    {{"ok"}, 36, 250, 6, 1, true},               // "exit" dialog's button
    {{"are_you_sure_quit"}, 42, 500, 6, 2},      // "exit" dialog
    {{"rate_us"}, 26, 200, 6, 1, true},          // "rate_us" dialog's buttons
    {{"leave_feedback"}, 26, 400, 6, 1, true},   //
    {{"like_game", "rate_it"}, 32, 1000, 6, 2},  // "rate_us" dialog
    {{"no_internet_2"}, 32, 800, 6, 1},          // "start_lang" dialog
    {{"lang_name"}, 35, 1024, 6, 1, true},       // "settings2" language button
    {{"other_games"}, 22, 150, 6, 1},            // the other-games button
    {{"terms"}, 20, 400, 22, 1},                 // the legal links
    {{"privacy"}, 20, 400, 22, 1},               //
};

std::string joined(const Placement& p, const std::string& lang) {
    std::string text;
    for (const char* key : p.keys) text += (text.empty() ? "" : "\n") + get_loc_text(key, lang);
    return text;
}

// The parts of a text that a line breaks only inside when they are wider than the line: the
// words between spaces (a Thai phrase is one, having no spaces between its words), Chinese and
// Japanese characters left out (a line may break between any two).
std::vector<std::string> unbreakable_words(const std::string& text) {
    std::vector<std::string> out(1);
    for (const CodePoint& cp : decode_utf8(text)) {
        if (is_space(cp.c) || cp.c == U'\n' || breaks_around(cp.c)) {
            if (!out.back().empty()) out.emplace_back();
            continue;
        }
        append_utf8(out.back(), cp.c);
    }
    if (out.back().empty()) out.pop_back();
    return out;
}

// A contact sheet of every text as the renderer sets it, with its width marked, written to
// $LT_GFX_SHOTS/string_table_<page>.png when that is set.
class Sheet {
public:
    void add(const TextImage& label, const TextImage& text, int width) {
        const int cell_w = std::max(width, label.width) + 24;
        const int cell_h = label.height + text.height + 14;
        if (x_ + cell_w > page_w && x_ > 0) x_ = 0, y_ += row_h_ + 6, row_h_ = 0;
        if (y_ + cell_h > page_h) flush();
        cells_.push_back({x_, y_, width, label, text});
        x_ += cell_w;
        row_h_ = std::max(row_h_, cell_h);
    }
    void flush() {
        if (cells_.empty()) return;
        std::vector<std::uint8_t> px(static_cast<std::size_t>(page_w) * page_h * 4);
        for (std::size_t i = 0; i < px.size(); i += 4)
            px[i] = 30, px[i + 1] = 40, px[i + 2] = 70, px[i + 3] = 255;
        auto put = [&](int x, int y, int r, int g, int b, int a) {
            if (x < 0 || y < 0 || x >= page_w || y >= page_h) return;
            std::uint8_t* p = &px[(static_cast<std::size_t>(y) * page_w + x) * 4];
            p[0] = static_cast<std::uint8_t>((r * a + p[0] * (255 - a)) / 255);
            p[1] = static_cast<std::uint8_t>((g * a + p[1] * (255 - a)) / 255);
            p[2] = static_cast<std::uint8_t>((b * a + p[2] * (255 - a)) / 255);
        };
        auto blit = [&](const TextImage& img, int x0, int y0, int r, int g, int b) {
            for (int y = 0; y < img.height; ++y)
                for (int x = 0; x < img.width; ++x)
                    put(x0 + x, y0 + y, r, g, b,
                        img.rgba[(static_cast<std::size_t>(y) * img.width + x) * 4 + 3]);
        };
        for (const Cell& c : cells_) {
            const int ty = c.y + c.label.height + 4;
            for (int y = ty; y < ty + c.text.height; ++y)
                put(c.x, y, 255, 80, 80, 255), put(c.x + c.width, y, 255, 80, 80, 255);
            blit(c.label, c.x, c.y, 160, 200, 160);
            blit(c.text, c.x + (c.width - c.text.width) / 2, ty, 255, 255, 255);
        }
        const std::string name = "string_table_" + std::to_string(++page_) + ".png";
        write_png(std::string(std::getenv("LT_GFX_SHOTS")) + "/" + name, page_w, page_h, px.data());
        cells_.clear();
        x_ = y_ = row_h_ = 0;
    }

private:
    static constexpr int page_w = 1600, page_h = 1000;
    struct Cell {
        int x, y, width;
        TextImage label, text;
    };
    std::vector<Cell> cells_;
    int x_ = 0, y_ = 0, row_h_ = 0, page_ = 0;
};

TEST(StringTable, EveryTextFitsWhereTheGameShowsItInEveryLanguage) {
    auto h = bare_engine();
    FontLibrary& fonts = h->engine().service<TextRender>().fonts();
    std::unique_ptr<Sheet> sheet(std::getenv("LT_GFX_SHOTS") ? new Sheet : nullptr);
    for (const Placement& p : placements) {
        for (const std::string& lang : languages_of(p.keys.front())) {
            const std::string text = joined(p, lang),
                              where = std::string(p.keys.front()) + " in " + lang;
            const TextLayout layout(fonts, text, p.size, p.style, p.width);
            EXPECT_LE(static_cast<int>(layout.lines().size()), p.max_lines)
                << where << ": " << text;
            EXPECT_LE(layout.width(), p.width) << where;
            for (const std::string& word : unbreakable_words(text))
                EXPECT_LE(TextLayout(fonts, word, p.size, p.style, 0).width(), p.width)
                    << where << ": a line would break inside \"" << word << '"';
            if (p.on_frame) {
                EXPECT_LE(layout.width(), label_frame_width) << where << ": " << text;
            }
            if (sheet) {
                const TextLayout label(fonts, where, 14, 0, 0);
                sheet->add(label.render(), layout.render(), p.width);
            }
        }
    }
    // The texts no screen shows yet, at a dialog text's size.
    for (const char* key :
         {"exit", "yes", "no", "sound", "music", "retry", "download_other_language"})
        for (const std::string& lang : languages_of(key)) {
            const TextLayout layout(fonts, get_loc_text(key, lang), 32, 6, 600);
            EXPECT_EQ(layout.lines().size(), 1u) << key << " in " << lang;
            if (sheet)
                sheet->add(TextLayout(fonts, std::string(key) + " in " + lang, 14, 0, 0).render(),
                           layout.render(), 600);
        }
    if (sheet) sheet->flush();

    // Every character has a font (one no font has is drawn as a box).
    EXPECT_FALSE(h->logged("no font file"));
    for (const LocRow& row : loc_table())
        for (const LocText& t : row.texts)
            for (const CodePoint& cp : decode_utf8(t.text)) {
                bool found = false;
                for (FontFamily f : FontLibrary::families_for(Script::Other, false)) {
                    TTF_Font* font = fonts.font(f, FontWeight::Medium, false, 32);
                    found = found || (font && fonts.has_glyph(font, cp.c));
                }
                EXPECT_TRUE(found) << row.key << " in " << t.language << ": U+" << std::hex
                                   << static_cast<unsigned>(cp.c);
            }
}

}  // namespace
}  // namespace lt::test
