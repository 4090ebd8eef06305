#pragma once
// Native text rendering for the shell's UI texts: lay a text out at a size and style within a
// maximum width, read the size it needs, and render it white on transparency into a render target
// of that size (or into a byte buffer, or as pixels for a sprite). Works in every video mode: in
// --video=none the pixels still exist, and a target keeps what is written into it.
//
// The four calls, in the order the shell makes them:
//   TextRender_create(text, size, style, max_width);   size in pixels; style: text_layout.h
//   w = TextRender_getWidth(); h = TextRender_getHeight();
//   TargetId t = gfx.create_target(w, h);
//   TextRender_make(t);
// "\n" starts a new line; max_width 0 (or less) never wraps.

#include <memory>
#include <string>
#include <string_view>

#include "platform/gfx/gfx.h"
#include "platform/runtime/engine.h"
#include "platform/text/font_library.h"
#include "platform/text/text_layout.h"

namespace lt {

class ByteBuffer;

// The engine's text renderer (engine().service<TextRender>()): its fonts and the last laid-out
// text.
class TextRender : public EngineService {
public:
    explicit TextRender(Engine& engine);
    ~TextRender() override;

    void create(std::string_view text, int size, int style, int max_width);
    int width() const;
    int height() const;
    // The laid-out text's pixels (rendered once, on first use).
    const TextImage& image();
    // Writes the text into a target (its top-left corner; the rest of the target is cleared).
    bool make(TargetId target);
    // Fills a buffer of width × height × 4 bytes (the desktop library's form).
    bool fill(ByteBuffer& buffer);

    FontLibrary& fonts() { return fonts_; }

private:
    Engine& engine_;
    FontLibrary fonts_;
    std::unique_ptr<TextLayout> layout_;
    TextImage image_;
    bool rendered_ = false;
};

// The renderer calls under the names the game's design uses, on the running engine.
void TextRender_create(const std::string& text, int size, int style, int max_width);
int TextRender_getWidth();
int TextRender_getHeight();
bool TextRender_make(TargetId target);
bool TextRender_fill(ByteBuffer& buffer);

// The scale at which a text of text_w × text_h fits a box (never above `max_scale`; 0 for an
// empty box).
double text_fit_scale(double text_w, double text_h, double box_w, double box_h,
                      double max_scale = 1);

}  // namespace lt
