#pragma once
// The shader programs the game draws with, by name. Each is a GLSL ES 3.00 fragment body that is
// compiled after a shared prelude, which gives it:
//   in vec2 lt_uv;      texture coordinates
//   in vec4 lt_color;   the vertex colour and opacity (straight alpha)
//   in vec2 lt_pos;     the position in the space being drawn (room units in the room, target
//                       pixels in a render target), for clip rectangles and fill centres
//   uniform sampler2D u_texture;
//   vec4 lt_texel(vec2 uv)   the texture's colour with straight alpha
//   void lt_out(vec4 c)      writes the result (straight alpha; the blend mode does the rest)
//
// The named programs and their parameters:
//   shd_rectCutOut        draws only inside "v_rect" (left, top, right, bottom)
//   shd_rectCutOutSmooth  the same, fading out over "f_border" units inside the rectangle's edges
//   shd_desaturateL       the picture in grey (its luminance), tinted by the vertex colour
//   shd_colf              the picture's shape filled with the vertex (draw) colour
//   shd_outline           the picture with a line around its shape: "u_line_color" (r, g, b, a),
//                         "u_pixel_size" (texel size / resolution), "u_thickness" (line width ×
//                         resolution), "u_roundness" (0 square corners .. 1 round), "u_tolerance"
//                         (alpha above which a texel is part of the shape), "u_uv" (the frame's
//                         rectangle in the texture: u0, v0, u1, v1). The picture shows at the
//                         vertex opacity (so a vertex alpha of 0 draws the line alone); the vertex
//                         colour's rgb is not used.
//   shd_blur              horizontal Gaussian blur: "blur_lvl" (spread in texels; 0 copies),
//                         "pixel_size" (the texel width, 1 / texture width)
//   shd_hit               region hit colours: a pixel whose vertex colour is RGB(N, 255, 0) comes
//                         out exactly RGB(N, 255, 0) opaque, any other opaque pixel black, and
//                         pixels below half opacity are not drawn
//   shd_coloring          a colouring picture: pixels tinted RGB(N, 255, 0) belong to region N
//                         and show "v_colors" (vec3[128]) to the degree "f_col_mix" (float[128]),
//                         over the picture's own light and shade; an uncoloured region shows its
//                         art on the grid paper "s_grid" (a repeating texture laid in units).
//                         In region "i_fade_idx", pixels at least "f_radius" from "v_centr" still
//                         show the previous colour "v_fadecol" (white: uncoloured). Nothing
//                         outside "v_rect" is drawn; other pixels draw as the picture.

#include <string>
#include <string_view>

namespace lt {

extern const char* const shader_vertex_source;
extern const char* const shader_fragment_prelude;
extern const char* const shader_default_body;

// The body of a named program, or empty when the name is unknown.
std::string_view builtin_shader_body(std::string_view name);

}  // namespace lt
