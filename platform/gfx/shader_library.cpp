#include "platform/gfx/shader_library.h"

#include <array>
#include <utility>

namespace lt {

const char* const shader_vertex_source = R"(#version 300 es
layout(location = 0) in vec2 a_pos;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_proj;
out vec2 lt_uv;
out vec4 lt_color;
out vec2 lt_pos;
void main() {
    gl_Position = u_proj * vec4(a_pos, 0.0, 1.0);
    lt_uv = a_uv;
    lt_color = a_color;
    lt_pos = a_pos;
}
)";

// u_lt_flags: 1 = the texture is premultiplied, 2 = write premultiplied colour (subtractive,
// multiply and screen blending, so that a transparent pixel changes nothing).
const char* const shader_fragment_prelude = R"(#version 300 es
precision highp float;
precision highp int;
in vec2 lt_uv;
in vec4 lt_color;
in vec2 lt_pos;
uniform sampler2D u_texture;
uniform int u_lt_flags;
out vec4 lt_frag;
vec4 lt_texel(vec2 uv) {
    vec4 t = texture(u_texture, uv);
    if ((u_lt_flags & 1) != 0 && t.a > 0.0) t.rgb = min(t.rgb / t.a, vec3(1.0));
    return t;
}
void lt_out(vec4 c) {
    if ((u_lt_flags & 2) != 0) c.rgb *= c.a;
    lt_frag = c;
}
)";

const char* const shader_default_body = R"(
void main() { lt_out(lt_texel(lt_uv) * lt_color); }
)";

namespace {

const char* const rect_cut_out = R"(
uniform vec4 v_rect;
void main() {
    if (lt_pos.x < v_rect.x || lt_pos.y < v_rect.y || lt_pos.x > v_rect.z || lt_pos.y > v_rect.w)
        discard;
    lt_out(lt_texel(lt_uv) * lt_color);
}
)";

const char* const rect_cut_out_smooth = R"(
uniform vec4 v_rect;
uniform float f_border;
void main() {
    float d = min(min(lt_pos.x - v_rect.x, v_rect.z - lt_pos.x),
                  min(lt_pos.y - v_rect.y, v_rect.w - lt_pos.y));
    if (d < 0.0) discard;
    vec4 c = lt_texel(lt_uv) * lt_color;
    if (f_border > 0.0) c.a *= clamp(d / f_border, 0.0, 1.0);
    lt_out(c);
}
)";

const char* const desaturate = R"(
void main() {
    vec4 t = lt_texel(lt_uv);
    float l = dot(t.rgb, vec3(0.299, 0.587, 0.114));
    lt_out(vec4(vec3(l), t.a) * lt_color);
}
)";

const char* const color_fill = R"(
void main() { lt_out(vec4(lt_color.rgb, lt_color.a * lt_texel(lt_uv).a)); }
)";

// The distance to the nearest shape texel within the line width, measured between the square
// (Chebyshev) and the round (Euclidean) metric by u_roundness; at most 25 x 25 samples.
const char* const outline = R"(
uniform vec4 u_line_color;
uniform vec2 u_pixel_size;
uniform float u_thickness;
uniform float u_roundness;
uniform float u_tolerance;
uniform vec4 u_uv;
float shape(vec2 uv) {
    if (uv.x < u_uv.x || uv.y < u_uv.y || uv.x > u_uv.z || uv.y > u_uv.w) return 0.0;
    return lt_texel(uv).a > u_tolerance ? 1.0 : 0.0;
}
void main() {
    vec4 t = lt_texel(lt_uv);
    bool in_frame = lt_uv.x >= u_uv.x && lt_uv.y >= u_uv.y && lt_uv.x <= u_uv.z &&
                    lt_uv.y <= u_uv.w;
    if (!in_frame) t = vec4(0.0);
    float reach = clamp(u_thickness, 0.0, 64.0);
    float nearest = shape(lt_uv) > 0.0 ? 0.0 : 1e6;
    if (nearest > 0.0 && reach > 0.0) {
        int r = int(ceil(reach));
        float stride = max(1.0, float(r) / 12.0);
        int steps = int(ceil(float(r) / stride));
        for (int j = -steps; j <= steps; ++j) {
            for (int i = -steps; i <= steps; ++i) {
                vec2 d = vec2(float(i), float(j)) * stride;
                float dist = mix(max(abs(d.x), abs(d.y)), length(d), clamp(u_roundness, 0.0, 1.0));
                if (dist >= nearest || dist > reach + 0.5) continue;
                if (shape(lt_uv + d * u_pixel_size) > 0.0) nearest = dist;
            }
        }
    }
    float line = clamp(reach + 0.5 - nearest, 0.0, 1.0) * u_line_color.a;
    float pic = t.a * lt_color.a;
    float a = pic + line * (1.0 - pic);
    vec3 rgb = a > 0.0 ? (t.rgb * pic + u_line_color.rgb * line * (1.0 - pic)) / a : vec3(0.0);
    lt_out(vec4(rgb, a));
}
)";

// Weights of a Gaussian with sigma = blur_lvl over +-2.5 sigma, at most 33 taps (wider spreads
// step between texels, which the linear filter smooths).
const char* const blur = R"(
uniform float blur_lvl;
uniform float pixel_size;
void main() {
    float sigma = max(blur_lvl, 0.0);
    if (sigma < 0.01) {
        lt_out(lt_texel(lt_uv) * lt_color);
        return;
    }
    float r = ceil(sigma * 2.5);
    float stride = max(1.0, r / 16.0);
    int steps = int(ceil(r / stride));
    vec4 acc = vec4(0.0);
    float wsum = 0.0;
    for (int i = -steps; i <= steps; ++i) {
        float x = float(i) * stride;
        float w = exp(-0.5 * x * x / (sigma * sigma));
        vec4 t = lt_texel(lt_uv + vec2(x * pixel_size, 0.0));
        acc += vec4(t.rgb * t.a, t.a) * w;
        wsum += w;
    }
    acc /= wsum;
    vec4 c = acc.a > 0.0 ? vec4(acc.rgb / acc.a, acc.a) : vec4(0.0);
    lt_out(c * lt_color);
}
)";

const char* const hit = R"(
void main() {
    if (lt_texel(lt_uv).a * lt_color.a < 0.5) discard;
    bool region = lt_color.g > 0.996 && lt_color.b < 0.004;
    lt_out(region ? vec4(lt_color.r, 1.0, 0.0, 1.0) : vec4(0.0, 0.0, 0.0, 1.0));
}
)";

const char* const coloring = R"(
uniform vec3 v_colors[128];
uniform float f_col_mix[128];
uniform int i_fade_idx;
uniform vec2 v_centr;
uniform float f_radius;
uniform vec3 v_fadecol;
uniform sampler2D s_grid;
uniform vec4 v_rect;
vec3 paper(vec3 art) {
    vec2 size = vec2(textureSize(s_grid, 0));
    if (size.x <= 1.0 || size.y <= 1.0) return art;
    return art * texture(s_grid, lt_pos / size).rgb;
}
void main() {
    if (lt_pos.x < v_rect.x || lt_pos.y < v_rect.y || lt_pos.x > v_rect.z || lt_pos.y > v_rect.w)
        discard;
    vec4 t = lt_texel(lt_uv);
    bool region = lt_color.g > 0.996 && lt_color.b < 0.004;
    if (!region) {
        lt_out(t * lt_color);
        return;
    }
    int n = clamp(int(lt_color.r * 255.0 + 0.5), 0, 127);
    float shade = dot(t.rgb, vec3(0.299, 0.587, 0.114));
    vec3 blank = paper(t.rgb);
    vec3 shown = mix(blank, v_colors[n] * shade, clamp(f_col_mix[n], 0.0, 1.0));
    if (n == i_fade_idx && distance(lt_pos, v_centr) >= f_radius) {
        bool white = all(greaterThan(v_fadecol, vec3(0.998)));
        shown = white ? blank : v_fadecol * shade;
    }
    lt_out(vec4(shown, t.a * lt_color.a));
}
)";

const std::array<std::pair<std::string_view, const char*>, 9> builtins{{
    {"shd_rectCutOut", rect_cut_out},
    {"shd_rectCutOutSmooth", rect_cut_out_smooth},
    {"shd_desaturateL", desaturate},
    {"shd_colf", color_fill},
    {"shd_outline", outline},
    {"shd_blur", blur},
    {"shd_hit", hit},
    {"shd_coloring", coloring},
    {"shd_default", shader_default_body},
}};

}  // namespace

std::string_view builtin_shader_body(std::string_view name) {
    for (const auto& [n, body] : builtins)
        if (n == name) return body;
    return {};
}

}  // namespace lt
