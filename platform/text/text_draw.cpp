#include "platform/text/text_draw.h"

#include "platform/text/text_render.h"

namespace lt {
namespace {

constexpr std::uint64_t keep_frames = 120;
constexpr std::size_t max_cached = 512;

}  // namespace

TextDrawer::TextDrawer(Engine& engine) : engine_(engine) {
    fonts_["default"] = {24, 4};
}

TextDrawer::~TextDrawer() {
    for (auto& [key, e] : cache_) engine_.gfx().sprites().remove(e.sprite);
}

void TextDrawer::define_font(const std::string& name, int size, int style) {
    fonts_[name] = {size, style};
    // Texts set in the old definition of the font go.
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (it->first.compare(0, name.size() + 1, name + '\x1f') == 0) {
            engine_.gfx().sprites().remove(it->second.sprite);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextDrawer::set_font(const std::string& name) {
    if (!has_font(name)) {
        engine_.log().debug_output("[text] no font " + name + "; using the default");
        font_ = "default";
        return;
    }
    font_ = name;
}

void TextDrawer::set_align(HAlign h, VAlign v) {
    halign_ = h;
    valign_ = v;
}

TextDrawer::Entry& TextDrawer::entry(std::string_view text, int max_width, bool need_picture) {
    std::string key = font_;
    key += '\x1f';
    key += std::to_string(max_width);
    key += '\x1f';
    key += text;
    auto it = cache_.find(key);
    const bool fresh = it == cache_.end();
    if (fresh) {
        if (cache_.size() >= max_cached) on_frame();
        it = cache_.emplace(std::move(key), Entry{}).first;
    }
    Entry& e = it->second;
    e.used = engine_.world().frame();
    if (fresh || (need_picture && !e.sprite.valid())) {
        const Font& f = fonts_[font_];
        TextRender& renderer = engine_.service<TextRender>();
        renderer.create(text, f.size, f.style, max_width);
        e.w = renderer.width();
        e.h = renderer.height();
        if (need_picture) {
            const TextImage& img = renderer.image();
            e.sprite = engine_.gfx().sprites().add_pixels("text", img.width, img.height, img.rgba);
        }
    }
    return e;
}

void TextDrawer::draw_text(double x, double y, std::string_view text, int color, double alpha,
                           double xscale, double yscale, double angle, int max_width) {
    Gfx& gfx = engine_.gfx();
    if (!gfx.active() || text.empty()) return;
    Entry& e = entry(text, max_width, true);
    const double ox = halign_ == HAlign::Left ? 0 : halign_ == HAlign::Center ? e.w / 2.0 : e.w;
    const double oy = valign_ == VAlign::Top ? 0 : valign_ == VAlign::Middle ? e.h / 2.0 : e.h;
    gfx.sprites().set_origin(e.sprite, ox, oy);
    gfx.draw_sprite(e.sprite, 0, x, y, {xscale, yscale, angle, color, alpha});
}

double TextDrawer::text_width(std::string_view text, int max_width) {
    return text.empty() ? 0 : entry(text, max_width, false).w;
}

double TextDrawer::text_height(std::string_view text, int max_width) {
    return entry(text.empty() ? std::string_view(" ") : text, max_width, false).h;
}

void TextDrawer::on_frame() {
    const std::uint64_t now = engine_.world().frame();
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (it->second.used + keep_frames < now || cache_.size() > max_cached) {
            engine_.gfx().sprites().remove(it->second.sprite);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace lt
