// Shader programs of the GPU backend: compiling a fragment body with the shared vertex shader,
// the parameters each program has, recording them into the frame's stream and setting them in
// GL when the stream is sent.

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/core/log.h"
#include "platform/gfx/gpu_backend.h"
#include "platform/gfx/shader_library.h"

namespace lt {
namespace {

// Compiles and links fragment bodies, lists their active uniforms in programs_, and carries
// parameter values from the setters to GL in two stages. set_uniform and set_sampler change the
// wanted values and mark a snapshot due; record_uniforms writes all of a program's parameters into
// the stream before a draw. When the stream is sent, run_uniforms uploads changed numbers and
// notes textures, which apply_program_uniforms binds for the draw. The order of a program's
// uniforms list is the layout of its bytes in the stream, so the list must not be reordered while
// recorded commands use it.
constexpr int max_sampler_units = 8;

// Returns a shader the caller must delete, or 0 with the compiler's log in error, which may be
// null. The prefix tells which of the two stages failed.
GLuint compile(GLenum kind, const std::string& source, std::string* error) {
    GLuint s = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char buf[2048] = {};
        glGetShaderInfoLog(s, sizeof buf, nullptr, buf);
        if (error) *error = std::string(kind == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + buf;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// How many floats one element of the type takes in a value array; a matrix counts all its entries,
// and scalars fall to the default.
int components(GLenum type) {
    switch (type) {
        case GL_FLOAT_VEC2:
        case GL_INT_VEC2:
        case GL_BOOL_VEC2:
            return 2;
        case GL_FLOAT_VEC3:
        case GL_INT_VEC3:
        case GL_BOOL_VEC3:
            return 3;
        case GL_FLOAT_VEC4:
        case GL_INT_VEC4:
        case GL_BOOL_VEC4:
        case GL_FLOAT_MAT2:
            return 4;
        case GL_FLOAT_MAT3:
            return 9;
        case GL_FLOAT_MAT4:
            return 16;
        default:
            return 1;
    }
}

// Decides how a uniform is stored and recorded: a sampler has a texture unit and a texture name,
// anything else an array of floats.
bool is_sampler(GLenum type) {
    return type == GL_SAMPLER_2D || type == GL_SAMPLER_3D || type == GL_SAMPLER_CUBE ||
           type == GL_SAMPLER_2D_ARRAY;
}

// Booleans count as integers because glUniform*iv can set them, so upload needs no third path.
bool is_integer(GLenum type) {
    switch (type) {
        case GL_INT:
        case GL_INT_VEC2:
        case GL_INT_VEC3:
        case GL_INT_VEC4:
        case GL_BOOL:
        case GL_BOOL_VEC2:
        case GL_BOOL_VEC3:
        case GL_BOOL_VEC4:
            return true;
        default:
            return false;
    }
}

// The program must be current, as glUniform calls act on that one. count is in array elements, not
// floats: v holds count times components(type) values.
void upload(GLint loc, GLenum type, GLsizei count, const float* v) {
    if (is_integer(type)) {
        const int n = components(type);
        std::vector<GLint> iv(static_cast<std::size_t>(count) * n);
        // Rounds to nearest, as a bare cast would cut towards zero: 2.7 becomes 3.2 and then 3,
        // and -1.6 becomes -2.1 and then -2.
        for (std::size_t i = 0; i < iv.size(); ++i)
            iv[i] = static_cast<GLint>(v[i] + (v[i] < 0 ? -0.5f : 0.5f));
        switch (n) {
            case 1:
                glUniform1iv(loc, count, iv.data());
                break;
            case 2:
                glUniform2iv(loc, count, iv.data());
                break;
            case 3:
                glUniform3iv(loc, count, iv.data());
                break;
            default:
                glUniform4iv(loc, count, iv.data());
                break;
        }
        return;
    }
    switch (type) {
        case GL_FLOAT:
            glUniform1fv(loc, count, v);
            break;
        case GL_FLOAT_VEC2:
            glUniform2fv(loc, count, v);
            break;
        case GL_FLOAT_VEC3:
            glUniform3fv(loc, count, v);
            break;
        case GL_FLOAT_VEC4:
            glUniform4fv(loc, count, v);
            break;
        case GL_FLOAT_MAT2:
            glUniformMatrix2fv(loc, count, GL_FALSE, v);
            break;
        case GL_FLOAT_MAT3:
            glUniformMatrix3fv(loc, count, GL_FALSE, v);
            break;
        case GL_FLOAT_MAT4:
            glUniformMatrix4fv(loc, count, GL_FALSE, v);
            break;
        default:
            break;
    }
}

}  // namespace

// Returns 0 on failure, with the shaders and program deleted and the log in error if given. On
// success the new program is left current, which create_program relies on when it sets sampler
// units.
std::uint32_t GpuBackend::link_program(const std::string& fragment_source, std::string* error) {
    GLuint vs = compile(GL_VERTEX_SHADER, shader_vertex_source, error);
    if (!vs) return 0;
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragment_source, error);
    if (!fs) {
        glDeleteShader(vs);
        return 0;
    }
    GLuint id = glCreateProgram();
    glAttachShader(id, vs);
    glAttachShader(id, fs);
    glLinkProgram(id);
    // Detached, the shaders go at once: an attached one would keep its compiled form (hundreds
    // of KiB on a software renderer) as long as the program lives.
    glDetachShader(id, vs);
    glDetachShader(id, fs);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char buf[2048] = {};
        glGetProgramInfoLog(id, sizeof buf, nullptr, buf);
        if (error) *error = std::string("link: ") + buf;
        glDeleteProgram(id);
        return 0;
    }
    glUseProgram(id);
    // The draw's own texture is on unit 0; a program's further samplers start at unit 1.
    glUniform1i(glGetUniformLocation(id, "u_texture"), 0);
    // glUseProgram was called without updating applied_program_, so the record of what GL has in
    // use no longer holds.
    applied_valid_ = false;
    return id;
}

// Returns the index by which the other methods name the program, or -1 on failure. Adding to
// programs_ may move its elements, so pointers from program() must not be held across this call.
int GpuBackend::create_program(const std::string& fragment_body, std::string* error) {
    const GLuint id = link_program(std::string(shader_fragment_prelude) + fragment_body, error);
    if (!id) return -1;
    Program p;
    p.id = id;
    p.proj_location = glGetUniformLocation(id, "u_proj");
    p.flags_location = glGetUniformLocation(id, "u_lt_flags");
    GLint count = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    int unit = 1;
    for (GLint i = 0; i < count; ++i) {
        char name[256] = {};
        GLsizei len = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(id, static_cast<GLuint>(i), sizeof name, &len, &size, &type, name);
        std::string n(name, static_cast<std::size_t>(len));
        // GL reports an array under its first element's name: weights[0] is stored as weights, so
        // callers can set it by the plain name.
        if (n.size() > 3 && n.compare(n.size() - 3, 3, "[0]") == 0) n.resize(n.size() - 3);
        // The backend sets these three itself, so they are kept out of the list that callers can
        // reach.
        if (n == "u_proj" || n == "u_lt_flags" || n == "u_texture") continue;
        Uniform u;
        u.name = n;
        u.location = glGetUniformLocation(id, n.c_str());
        u.type = type;
        u.size = size;
        if (is_sampler(type)) {
            // Units 1 to 7 are given out. A sampler beyond them is not listed, so set_sampler
            // returns false for its name.
            if (unit >= max_sampler_units) continue;
            u.unit = unit++;
            glUniform1i(u.location, u.unit);
        }
        p.uniforms.push_back(std::move(u));
    }
    programs_.push_back(std::move(p));
    return static_cast<int>(programs_.size()) - 1;
}

// Needs the default program at index 0. Its four variants cover each value of the two flag bits, 0
// to 3.
void GpuBackend::fix_default_flags() {
    // The prelude's flags become constants, and the compiler drops the branches they choose.
    const std::string prelude = shader_fragment_prelude;
    const std::string flags_line = "uniform int u_lt_flags;";
    const std::size_t at = prelude.find(flags_line);
    if (at == std::string::npos) return;
    Program& p = programs_[0];
    for (int flags = 0; flags < 4; ++flags) {
        std::string source = prelude;
        // Each pass starts from a new copy of the prelude, so the position found once stays right.
        source.replace(at, flags_line.size(),
                       "const int u_lt_flags = " + std::to_string(flags) + ";");
        std::string error;
        const auto f = static_cast<std::size_t>(flags);
        p.fixed[f] = link_program(source + shader_default_body, &error);
        // A variant that fails keeps id 0, and the loop goes on with the others.
        if (!p.fixed[f])
            log_.debug_output("[gfx] the default shader with fixed flags failed: " + error);
        else
            p.fixed_proj_location[f] = glGetUniformLocation(p.fixed[f], "u_proj");
    }
}

// Null for an index out of range and for a program without a GL id, so callers need this one test.
GpuBackend::Program* GpuBackend::program(int index) {
    if (index < 0 || index >= static_cast<int>(programs_.size())) return nullptr;
    Program& p = programs_[static_cast<std::size_t>(index)];
    return p.id ? &p : nullptr;
}

// Returns false for an unknown program or name and for a sampler; true also when the value was
// already set.
bool GpuBackend::set_uniform(int index, const std::string& name, const float* values,
                             std::size_t n) {
    Program* p = program(index);
    if (!p) return false;
    for (auto& u : p->uniforms) {
        if (u.name != name || u.unit >= 0) continue;
        const std::size_t per = static_cast<std::size_t>(components(u.type));
        // At least one element, at most the declared size, and otherwise just whole ones. Ten
        // floats for a vec4 array of size 3 make 10 / 4 = 2 elements, and the last two floats are
        // dropped; two floats for a single vec4 are filled up with zeros.
        const std::size_t elements = std::min<std::size_t>(static_cast<std::size_t>(u.size),
                                                           std::max<std::size_t>(1, n / per));
        std::vector<float> v(elements * per, 0.0f);
        std::copy(values, values + std::min(n, v.size()), v.begin());
        // An equal value leaves the batch open and records nothing.
        if (v == u.value) return true;
        // A waiting batch was drawn with the old value, and closing it may record the parameters,
        // so it must be closed before u.value changes.
        if (!batch_.empty() && batch_state_.program == index) close_batch();
        u.value = std::move(v);
        p->snapshot_due = true;
        return true;
    }
    return false;
}

bool GpuBackend::set_sampler(int index, const std::string& name, std::uint32_t texture,
                             bool repeat) {
    Program* p = program(index);
    if (!p) return false;
    for (auto& u : p->uniforms) {
        if (u.name != name || u.unit < 0) continue;
        // Compares the name alone; changed contents under the same name are before_change's
        // concern.
        if (u.texture == texture && u.repeat == repeat) return true;
        if (!batch_.empty() && batch_state_.program == index) close_batch();
        u.texture = texture;
        u.repeat = repeat;
        p->snapshot_due = true;
        return true;
    }
    return false;
}

// The stream holds a program's parameters before its first draw of the frame and after every
// change, so that a frame's commands say everything its draws depend on.
void GpuBackend::record_uniforms(int index) {
    Program* p = program(index);
    // Parameters recorded earlier in the frame still hold for later draws of the same program, so
    // without a change nothing is added.
    if (!p || p->uniforms.empty() || !p->snapshot_due) return;
    p->snapshot_due = false;
    put(Op::Uniforms);
    put(index);
    for (const Uniform& u : p->uniforms) {
        if (u.unit >= 0) {
            put(u.texture);
            put(static_cast<std::uint8_t>(u.repeat));
            // A sampler's texture counts as used by the frame too, so that before_change sends
            // these draws before it is altered.
            if (u.texture) uses_texture(u.texture);
            continue;
        }
        // The count goes first because an array may be set in part; readers need it to find the
        // next uniform.
        put(static_cast<std::uint32_t>(u.value.size()));
        put_bytes(u.value.data(), u.value.size() * sizeof(float));
    }
}

// Reads what record_uniforms wrote and returns the position after it, which run goes on from.
const std::uint8_t* GpuBackend::run_uniforms(const std::uint8_t* at) {
    int index = 0;
    std::memcpy(&index, at, sizeof index);
    at += sizeof index;
    Program& p = programs_[static_cast<std::size_t>(index)];
    for (Uniform& u : p.uniforms) {
        if (u.unit >= 0) {
            std::uint8_t repeat = 0;
            // Only noted here; the texture is bound at the draw, as other programs use the same
            // units.
            std::memcpy(&u.applied_texture, at, sizeof u.applied_texture);
            at += sizeof u.applied_texture;
            std::memcpy(&repeat, at, 1);
            at += 1;
            u.applied_repeat = repeat != 0;
            continue;
        }
        std::uint32_t n = 0;
        std::memcpy(&n, at, sizeof n);
        at += sizeof n;
        // The stream's bytes are not aligned for floats: compared and copied as bytes.
        const std::uint8_t* bytes = at;
        const std::size_t size = static_cast<std::size_t>(n) * sizeof(float);
        at += size;
        // A count of 0 means the uniform was not set by a caller, and the program keeps its own
        // initial value. An equal value needs no upload, since GL stores uniforms per program.
        if (n == 0 || (u.applied.size() == n && std::memcmp(bytes, u.applied.data(), size) == 0))
            continue;
        u.applied.resize(n);
        std::memcpy(u.applied.data(), bytes, size);
        // glUniform acts on the current program, which may still be that of the draw before.
        if (!applied_valid_ || applied_program_ != p.id) {
            glUseProgram(p.id);
            applied_program_ = p.id;
        }
        // The stored count is in floats and upload wants elements: 8 floats of a vec4 array are 2.
        upload(u.location, u.type,
               static_cast<GLsizei>(n / static_cast<std::uint32_t>(components(u.type))),
               u.applied.data());
    }
    return at;
}

// The program must already be current. proj_serial belongs to the GL program in use and tells
// which projection it last received; a negative flags value leaves u_lt_flags untouched.
void GpuBackend::apply_program_uniforms(Program& p, int proj_location, std::uint64_t& proj_serial,
                                        int flags) {
    if (proj_serial != gl_proj_serial_) {
        glUniformMatrix4fv(proj_location, 1, GL_FALSE, gl_proj_);
        proj_serial = gl_proj_serial_;
    }
    if (flags >= 0 && p.flags != flags) {
        glUniform1i(p.flags_location, flags);
        p.flags = flags;
    }
    for (auto& u : p.uniforms) {
        if (u.unit < 0) continue;
        // Samplers are bound on every draw: other programs share the units.
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(u.unit));
        // A sampler with no texture set reads the white one.
        glBindTexture(GL_TEXTURE_2D, u.applied_texture ? u.applied_texture : white_);
        // Sampler object 0 hands wrapping and filtering back to the texture's own settings,
        // undoing a repeat left on this unit by another draw.
        glBindSampler(static_cast<GLuint>(u.unit), u.applied_repeat ? repeat_sampler_ : 0);
    }
    // Leaves unit 0 active, so that a later glBindTexture does not land on a program's sampler
    // unit.
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace lt
