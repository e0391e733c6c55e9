/*
 * Builds a GL program from the shared vertex shader and a given fragment source, and feeds its
 * uniforms before a draw. The constructor compiles, links and then lists the active uniforms by
 * name, type and size; Use walks that list and finds a texture or numbers for its entries. A
 * failure leaves its message in error_ and the list empty, so callers must look at Error before
 * Use.
 */
#include "engine/render/gpu/program.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/core/time.h"

namespace bw {
namespace {

constexpr char kVertexShader[] = R"(
attribute vec2 position;
attribute vec2 texturePoint;
attribute vec4 color;
varying vec2 uv;
varying vec4 tint;
void main() {
    uv = texturePoint;
    tint = color;
    gl_Position = vec4(position, 0.0, 1.0);
})";

// Put in front of the fragment source, which must not declare these names again. GLSL ES gives
// fragment floats no default precision, so one is set here, and #line keeps the prelude out of the
// line numbers in compiler messages.
constexpr char kFragmentPrelude[] = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec2 uv;
varying vec4 tint;
uniform sampler2D _MainTex;
uniform vec2 _TexelSize;
uniform float _Time;
#line 1
)";

constexpr int kMaxMessage = 1024;

std::vector<float> ValuesOf(const std::string& name, const Material& material, const GlTexture& mainTexture) {
    // The built-in names are tested first, so a material's parameter of the same name has no
    // effect. An unknown name gives an empty list, which Use fills with zeros.
    if (name == "_Time") return {static_cast<float>(Time::Now())};
    if (name == "_TexelSize") return {1.f / mainTexture.width, 1.f / mainTexture.height};
    const auto& parameters = material.Parameters();
    const auto found = std::ranges::find(parameters, name, &Material::Parameter::name);
    return found == parameters.end() ? std::vector<float>() : found->values;
}

}  // namespace

Program::Program(const std::string& fragmentSource) : program_(glCreateProgram()) {
    Attach(GL_VERTEX_SHADER, kVertexShader);
    Attach(GL_FRAGMENT_SHADER, kFragmentPrelude + fragmentSource);
    if (!error_.empty()) return;
    // Locations take effect at the next link, so these calls must come before glLinkProgram. As
    // the numbers are the same in every program, Batch can set its vertex pointers without asking
    // which one is in use.
    glBindAttribLocation(program_, kPosition, "position");
    glBindAttribLocation(program_, kUv, "texturePoint");
    glBindAttribLocation(program_, kColor, "color");
    glLinkProgram(program_);
    GLint linked = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (linked) {
        ListUniforms();
    } else {
        char message[kMaxMessage] = "";
        glGetProgramInfoLog(program_, kMaxMessage, nullptr, message);
        error_ = std::string("does not link: ") + message;
    }
}

Program::~Program() {
    glDeleteProgram(program_);
}

void Program::Attach(unsigned kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char message[kMaxMessage] = "";
        glGetShaderInfoLog(shader, kMaxMessage, nullptr, message);
        error_ = std::string("does not compile: ") + message;
    }
    glAttachShader(program_, shader);
    glDeleteShader(shader);
}

void Program::ListUniforms() {
    GLint total = 0;
    glGetProgramiv(program_, GL_ACTIVE_UNIFORMS, &total);
    for (GLint i = 0; i < total; ++i) {
        char written[kMaxMessage] = "";
        Uniform uniform{};
        glGetActiveUniform(program_, i, kMaxMessage, nullptr, &uniform.count, &uniform.type, written);
        uniform.location = glGetUniformLocation(program_, written);
        const std::string_view name = written;
        // GL reports an array by its first element: weights[0] is kept as weights, with the
        // array's length in count.
        uniform.name = name.substr(0, name.find('['));
        uniforms_.push_back(std::move(uniform));
    }
}

void Program::Use(const Material& material, const GlTexture& mainTexture, TextureStore& textures) const {
    glUseProgram(program_);
    int unit = 0;
    for (const Uniform& uniform : uniforms_) {
        if (uniform.type == GL_SAMPLER_2D) {
            const Texture own = material ? material.GetTexture(uniform.name) : Texture();
            (uniform.name == "_MainTex" && !own ? mainTexture : textures.Get(own)).Bind(unit);
            glUniform1i(uniform.location, unit++);
            continue;
        }
        std::vector<float> values = ValuesOf(uniform.name, material, mainTexture);
        // GL reads count times the type's components, however few the material supplied. Four
        // floats per element cover the widest type below: a vec3 array of 2 reads 6 of at least 8,
        // and missing ones are zero.
        values.resize(std::max<size_t>(values.size(), size_t{4} * uniform.count));
        switch (uniform.type) {
            case GL_FLOAT: glUniform1fv(uniform.location, uniform.count, values.data()); break;
            case GL_FLOAT_VEC2: glUniform2fv(uniform.location, uniform.count, values.data()); break;
            case GL_FLOAT_VEC3: glUniform3fv(uniform.location, uniform.count, values.data()); break;
            case GL_FLOAT_VEC4: glUniform4fv(uniform.location, uniform.count, values.data()); break;
            default: break;
        }
    }
}

}  // namespace bw
