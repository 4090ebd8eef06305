#include "platform/text/text_render.h"

#include <algorithm>
#include <cstring>

#include "platform/gfx/byte_buffer.h"

namespace lt {

TextRender::TextRender(Engine& engine) : engine_(engine), fonts_(engine.log()) {}

TextRender::~TextRender() = default;

void TextRender::create(std::string_view text, int size, int style, int max_width) {
    if (size < 1 || size > max_text_size)
        engine_.log().debug_output("[text] size " + std::to_string(size) + " out of range");
    if (text.size() > max_text_bytes)
        engine_.log().debug_output("[text] a text of " + std::to_string(text.size()) +
                                   " bytes was cut to " + std::to_string(max_text_bytes));
    layout_ = std::make_unique<TextLayout>(fonts_, text, size, style, max_width);
    rendered_ = false;
}

int TextRender::width() const {
    return layout_ ? layout_->width() : 0;
}
int TextRender::height() const {
    return layout_ ? layout_->height() : 0;
}

const TextImage& TextRender::image() {
    if (!rendered_) {
        image_ = layout_ ? layout_->render() : TextImage{};
        rendered_ = true;
    }
    return image_;
}

bool TextRender::make(TargetId target) {
    Gfx& gfx = engine_.gfx();
    if (!layout_ || !gfx.target_exists(target)) {
        engine_.log().debug_output(layout_ ? "[text] TextRender_make: no such render target"
                                           : "[text] TextRender_make before TextRender_create");
        return false;
    }
    const TextImage& img = image();
    const int tw = gfx.target_width(target), th = gfx.target_height(target);
    if (tw == img.width && th == img.height) {
        gfx.write_target(target, img.rgba);
        return true;
    }
    std::vector<std::uint8_t> px(static_cast<std::size_t>(tw) * th * 4, 0);
    const int w = std::min(tw, img.width), h = std::min(th, img.height);
    for (int y = 0; y < h; ++y)
        std::memcpy(px.data() + static_cast<std::size_t>(y) * tw * 4,
                    img.rgba.data() + static_cast<std::size_t>(y) * img.width * 4,
                    static_cast<std::size_t>(w) * 4);
    gfx.write_target(target, px);
    return true;
}

bool TextRender::fill(ByteBuffer& buffer) {
    if (!layout_) return false;
    const TextImage& img = image();
    if (buffer.size() < img.rgba.size()) {
        engine_.log().debug_output("[text] TextRender_fill: the buffer is too small");
        return false;
    }
    std::copy(img.rgba.begin(), img.rgba.end(), buffer.data());
    return true;
}

void TextRender_create(const std::string& text, int size, int style, int max_width) {
    engine().service<TextRender>().create(text, size, style, max_width);
}

int TextRender_getWidth() {
    return engine().service<TextRender>().width();
}

int TextRender_getHeight() {
    return engine().service<TextRender>().height();
}

bool TextRender_make(TargetId target) {
    return engine().service<TextRender>().make(target);
}

bool TextRender_fill(ByteBuffer& buffer) {
    return engine().service<TextRender>().fill(buffer);
}

double text_fit_scale(double text_w, double text_h, double box_w, double box_h, double max_scale) {
    if (!(box_w > 0) || !(box_h > 0)) return 0;
    if (!(text_w > 0) || !(text_h > 0)) return max_scale;
    return std::min({max_scale, box_w / text_w, box_h / text_h});
}

}  // namespace lt
