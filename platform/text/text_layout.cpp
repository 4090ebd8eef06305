#include "platform/text/text_layout.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/gfx/png.h"

namespace lt {
namespace {

bool is_break_space(char32_t c) {
    return is_space(c);
}

void set_shaping(TTF_Font* font, bool rtl, Script script) {
    TTF_SetFontDirection(font, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, script_tag(script));
}

}  // namespace

TextLayout::TextLayout(FontLibrary& fonts, std::string_view text, int size, int style,
                       int max_width)
    : fonts_(fonts),
      size_(std::clamp(size, 1, max_text_size)),
      style_(style),
      max_width_(std::max(0, max_width)),
      weight_((style & text_style::bold)     ? FontWeight::Bold
              : (style & text_style::medium) ? FontWeight::Medium
                                             : FontWeight::Regular),
      italic_((style & text_style::italic) != 0) {
    if (text.size() > max_text_bytes) text = text.substr(0, max_text_bytes);
    const std::vector<CodePoint> cps = decode_utf8(text);
    for (const CodePoint& cp : cps)
        if (script_of(cp.c) == Script::Kana) japanese_ = true;

    std::vector<Char> paragraph;
    auto flush = [&] {
        bool rtl = false;
        for (const Char& c : paragraph) {
            if (c.bidi == BidiClass::L) break;
            if (c.bidi == BidiClass::R) {
                rtl = true;
                break;
            }
        }
        lay_paragraph(std::move(paragraph), rtl);
        paragraph.clear();
    };
    for (const CodePoint& cp : cps) {
        if (cp.c == U'\n') {
            flush();
            continue;
        }
        if (cp.c == U'\r' || (cp.c < 0x20 && cp.c != U'\t')) continue;
        paragraph.push_back(
            {cp.c == U'\t' ? U' ' : cp.c, script_of(cp.c), bidi_class_of(cp.c), 0, nullptr});
    }
    flush();

    int w = 0, y = 0;
    for (Line& line : lines_) {
        w = std::max(w, line.width);
        line.y = y;
        y += line.height;
    }
    width_ = std::clamp(w, 1, max_image_side);
    height_ = std::clamp(y, 1, max_image_side);
    for (Line& line : lines_) {
        if (style_ & text_style::centred)
            line.x = (width_ - line.width) / 2;
        else
            line.x = line.rtl ? width_ - line.width : 0;
    }
}

TTF_Font* TextLayout::primary_font() const {
    for (FontFamily f : FontLibrary::families_for(Script::Latin, japanese_))
        if (TTF_Font* font = fonts_.font(f, weight_, italic_, size_)) return font;
    return nullptr;
}

void TextLayout::lay_paragraph(std::vector<Char> chars, bool rtl) {
    const std::size_t n = chars.size();
    // Spaces, punctuation and marks take the script of the text around them.
    Script last = Script::Common;
    for (Char& c : chars) {
        if (c.script == Script::Common || c.script == Script::Inherited) {
            if (last != Script::Common) c.script = last;
        } else {
            last = c.script;
        }
    }
    Script next = Script::Latin;
    for (std::size_t i = n; i-- > 0;) {
        if (chars[i].script == Script::Common || chars[i].script == Script::Inherited)
            chars[i].script = next;
        else
            next = chars[i].script;
    }

    // Embedding levels: 0 / 1 for the paragraph direction; left-to-right words and numbers in
    // right-to-left text one level up, and right-to-left words in left-to-right text at 1.
    const int base = rtl ? 1 : 0;
    auto strong_level = [&](BidiClass b) {
        if (b == BidiClass::R) return 1;
        return rtl ? 2 : 0;
    };
    bool seen_r = rtl;
    for (std::size_t i = 0; i < n; ++i) {
        Char& c = chars[i];
        switch (c.bidi) {
            case BidiClass::L:
                c.level = strong_level(c.bidi), seen_r = false;
                break;
            case BidiClass::R:
                c.level = 1, seen_r = true;
                break;
            case BidiClass::Number:
                c.level = (rtl || seen_r) ? 2 : 0;
                break;
            case BidiClass::Mark:
                c.level = i > 0 ? chars[i - 1].level : base;
                break;
            case BidiClass::Neutral:
                c.level = -1;
                break;
        }
    }
    // A neutral between two characters of one direction takes it (numbers count as
    // right-to-left here); otherwise the paragraph's.
    for (std::size_t i = 0; i < n;) {
        if (chars[i].level != -1) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < n && chars[j].level == -1) ++j;
        auto side = [&](std::size_t k, bool before) {
            if (before ? k == 0 : k >= n) return rtl;
            const Char& c = chars[before ? k - 1 : k];
            return c.bidi == BidiClass::R || c.bidi == BidiClass::Number ||
                   (c.bidi == BidiClass::Mark && c.level % 2 == 1);
        };
        const bool left_r = side(i, true), right_r = side(j, false);
        const int level = left_r == right_r ? (left_r ? 1 : (rtl ? 2 : 0)) : base;
        for (std::size_t k = i; k < j; ++k) chars[k].level = level;
        i = j;
    }

    // Fonts: the script's family first, then any family that has the character.
    for (std::size_t i = 0; i < n; ++i) {
        Char& c = chars[i];
        if (i > 0 && (c.bidi == BidiClass::Mark || script_of(c.c) == Script::Inherited)) {
            c.font = chars[i - 1].font;
            continue;
        }
        if (i > 0 && script_of(c.c) == Script::Common && fonts_.has_glyph(chars[i - 1].font, c.c)) {
            c.font = chars[i - 1].font;
            continue;
        }
        TTF_Font* first = nullptr;
        for (FontFamily f : FontLibrary::families_for(c.script, japanese_)) {
            TTF_Font* font = fonts_.font(f, weight_, italic_, size_);
            if (!font) continue;
            if (!first) first = font;
            if (fonts_.has_glyph(font, c.c)) {
                c.font = font;
                break;
            }
        }
        if (!c.font) c.font = first;
    }

    auto can_break_before = [&](std::size_t i) {
        if (i == 0 || i >= n) return false;
        const char32_t prev = chars[i - 1].c, cur = chars[i].c;
        if (chars[i].bidi == BidiClass::Mark || script_of(cur) == Script::Inherited) return false;
        if (is_break_space(cur)) return false;
        if (is_break_space(prev)) return true;
        if (no_break_before(cur) || no_break_after(prev)) return false;
        if (breaks_around(prev) || breaks_around(cur)) return true;
        return prev == U'-' && i >= 2 && !is_break_space(chars[i - 2].c);
    };
    auto emit = [&](std::size_t from, std::size_t to) {
        while (to > from && is_break_space(chars[to - 1].c)) --to;
        Line line;
        line.rtl = rtl;
        line.runs = runs_of(chars, from, to);
        for (const Run& r : line.runs) line.width = std::max(line.width, r.x + r.width);
        int skip = 0;
        auto metrics = [&](TTF_Font* f) {
            if (!f) return;
            line.ascent = std::max(line.ascent, TTF_FontAscent(f));
            line.descent = std::max(line.descent, -TTF_FontDescent(f));
            skip = std::max(skip, TTF_FontLineSkip(f));
        };
        for (const Run& r : line.runs) metrics(r.font);
        if (line.runs.empty()) metrics(primary_font());
        if (line.ascent == 0 && line.descent == 0) line.ascent = size_;
        line.height = std::max(line.ascent + line.descent, skip);
        lines_.push_back(std::move(line));
    };

    if (max_width_ <= 0 || n == 0) {
        emit(0, n);
        return;
    }
    std::size_t start = 0;
    while (start < n) {
        std::size_t fit = start, over = n + 1;
        for (std::size_t b = start + 1; b <= n; ++b) {
            if (b < n && !can_break_before(b)) continue;
            if (measure(chars, start, b) <= max_width_) {
                fit = b;
            } else {
                over = b;
                break;
            }
        }
        if (fit == start) {
            // One word wider than the line: break it between characters (never before a mark).
            const std::size_t limit = std::min(over, n);
            std::vector<std::size_t> cuts;
            for (std::size_t k = start + 1; k < limit; ++k)
                if (chars[k].bidi != BidiClass::Mark && script_of(chars[k].c) != Script::Inherited)
                    cuts.push_back(k);
            std::size_t lo = 0, hi = cuts.size();
            while (lo < hi) {
                const std::size_t mid = (lo + hi) / 2;
                if (measure(chars, start, cuts[mid]) <= max_width_)
                    lo = mid + 1;
                else
                    hi = mid;
            }
            fit = lo > 0 ? cuts[lo - 1] : (cuts.empty() ? limit : cuts[0]);
        }
        emit(start, fit);
        start = fit;
        while (start < n && is_break_space(chars[start].c)) ++start;
    }
}

std::vector<TextLayout::Run> TextLayout::runs_of(const std::vector<Char>& chars, std::size_t from,
                                                 std::size_t to) const {
    std::vector<Run> runs;
    std::vector<int> levels;
    for (std::size_t i = from; i < to; ++i) {
        const Char& c = chars[i];
        if (runs.empty() || levels.back() != c.level || runs.back().font != c.font ||
            script_tag(runs.back().script) != script_tag(c.script)) {
            runs.push_back({});
            runs.back().font = c.font;
            runs.back().script = c.script;
            runs.back().rtl = c.level % 2 == 1;
            levels.push_back(c.level);
        }
        append_utf8(runs.back().text, c.c);
    }
    // Display order: from the highest level down to the lowest odd one, every stretch of runs at
    // that level or above is reversed.
    if (!levels.empty()) {
        const int top = *std::max_element(levels.begin(), levels.end());
        int lowest_odd = top + 1;
        for (int l : levels)
            if (l % 2 == 1) lowest_odd = std::min(lowest_odd, l);
        for (int level = top; level >= lowest_odd; --level) {
            for (std::size_t i = 0; i < runs.size();) {
                if (levels[i] < level) {
                    ++i;
                    continue;
                }
                std::size_t j = i;
                while (j < runs.size() && levels[j] >= level) ++j;
                std::reverse(runs.begin() + static_cast<long>(i),
                             runs.begin() + static_cast<long>(j));
                std::reverse(levels.begin() + static_cast<long>(i),
                             levels.begin() + static_cast<long>(j));
                i = j;
            }
        }
    }
    int x = 0;
    for (Run& r : runs) {
        r.x = x;
        r.width = run_width(r);
        x += r.width;
    }
    return runs;
}

int TextLayout::run_width(const Run& run) const {
    if (!run.font || run.text.empty()) return 0;
    std::string key = std::to_string(reinterpret_cast<std::uintptr_t>(run.font));
    key += run.rtl ? 'r' : 'l';
    key += script_tag(run.script);
    key += run.text;
    if (auto it = run_widths_.find(key); it != run_widths_.end()) return it->second;
    set_shaping(run.font, run.rtl, run.script);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(run.font, run.text.c_str(), &w, &h) != 0) w = 0;
    run_widths_.emplace(std::move(key), w);
    return w;
}

int TextLayout::measure(const std::vector<Char>& chars, std::size_t from, std::size_t to) const {
    while (to > from && is_break_space(chars[to - 1].c)) --to;
    int w = 0;
    for (const Run& r : runs_of(chars, from, to)) w += r.width;
    return w;
}

TextImage TextLayout::render() const {
    TextImage img;
    img.width = width_;
    img.height = height_;
    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(width_) * height_, 0);
    auto put = [&](int x, int y, unsigned a) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_ || a == 0) return;
        std::uint8_t& d = alpha[static_cast<std::size_t>(y) * width_ + x];
        d = static_cast<std::uint8_t>(a + d * (255 - a) / 255);
    };
    const SDL_Color white{255, 255, 255, 255};
    for (const Line& line : lines_) {
        for (const Run& run : line.runs) {
            if (!run.font || run.text.empty()) continue;
            set_shaping(run.font, run.rtl, run.script);
            SDL_Surface* s = TTF_RenderUTF8_Blended(run.font, run.text.c_str(), white);
            if (!s) continue;
            SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888
                                    ? s
                                    : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            if (argb) {
                const int ox = line.x + run.x;
                const int oy = line.y + line.ascent - TTF_FontAscent(run.font);
                for (int y = 0; y < argb->h; ++y) {
                    const auto* row = reinterpret_cast<const std::uint32_t*>(
                        static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
                    for (int x = 0; x < argb->w; ++x) put(ox + x, oy + y, row[x] >> 24);
                }
                if (argb != s) SDL_FreeSurface(argb);
            }
            SDL_FreeSurface(s);
        }
        if ((style_ & text_style::underline) && line.width > 0) {
            const int thickness = std::max(1, static_cast<int>(std::lround(size_ / 16.0)));
            const int top = line.y + line.ascent + std::max(1, size_ / 10);
            for (int y = top; y < top + thickness; ++y)
                for (int x = line.x; x < line.x + line.width; ++x) put(x, y, 255);
        }
    }
    img.rgba.assign(alpha.size() * 4, 255);
    for (std::size_t i = 0; i < alpha.size(); ++i) img.rgba[i * 4 + 3] = alpha[i];
    return img;
}

}  // namespace lt
