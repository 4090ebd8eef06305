#pragma once
// Text drawn in a font from the draw events (engine().service<TextDrawer>()). A font is a name
// given a size and style ("fnt_level_done"); each text is rendered once through the text
// renderer into a sprite and kept while it is drawn (one not drawn for two seconds is let go).
// Texts are tinted, scaled and turned like sprites and placed by the alignment set.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/gfx/gfx.h"
#include "platform/runtime/engine.h"

namespace lt {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

class TextDrawer : public EngineService {
public:
    explicit TextDrawer(Engine& engine);
    ~TextDrawer() override;

    // `size` in pixels, `style` as text_layout.h numbers it.
    void define_font(const std::string& name, int size, int style);
    bool has_font(const std::string& name) const { return fonts_.count(name) > 0; }
    // An unknown name is logged and the default font (24 pixels, style 4) is used.
    void set_font(const std::string& name);
    const std::string& font() const { return font_; }
    void set_align(HAlign h, VAlign v);
    HAlign halign() const { return halign_; }
    VAlign valign() const { return valign_; }

    // "\n" starts a line; `max_width` wraps (0 never).
    void draw_text(double x, double y, std::string_view text, int color = c_white, double alpha = 1,
                   double xscale = 1, double yscale = 1, double angle = 0, int max_width = 0);
    double text_width(std::string_view text, int max_width = 0);
    double text_height(std::string_view text, int max_width = 0);
    std::size_t cached() const { return cache_.size(); }

    void on_frame() override;

private:
    struct Font {
        int size = 24, style = 4;
    };
    struct Entry {
        SpriteId sprite;
        int w = 0, h = 0;
        std::uint64_t used = 0;
    };
    Engine& engine_;
    std::map<std::string, Font, std::less<>> fonts_;
    std::string font_ = "default";
    HAlign halign_ = HAlign::Left;
    VAlign valign_ = VAlign::Top;
    std::map<std::string, Entry, std::less<>> cache_;

    Entry& entry(std::string_view text, int max_width, bool need_picture);
};

}  // namespace lt
