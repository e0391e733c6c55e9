/*
 * Collects triangles in an array while their texture, material, clip and opacity stay the same,
 * and draws them with one call when one of these changes. SetMode compares and flushes, Add
 * appends, and Flush picks the program, sets the GL state and sends the array. SetTarget and Clear
 * flush first too, so what was added earlier is drawn before them. A frame needs BeginFrame, then
 * SetTarget, which fixes the scale that Add applies, then SetMode ahead of the first Add, since
 * Flush reads through the texture pointer set there.
 */
#include "engine/render/gpu/batch.h"

#include <GLES2/gl2.h>

#include "engine/core/log.h"

namespace bw {
namespace {

constexpr char kPlainShader[] = "void main() { gl_FragColor = texture2D(_MainTex, uv) * tint; }";

bool SameClip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    return a && b ? a->min == b->min && a->max == b->max : a.has_value() == b.has_value();
}

void SetEnabled(GLenum feature, bool enabled) {
    enabled ? glEnable(feature) : glDisable(feature);
}

}  // namespace

Batch::Batch() : plain_(kPlainShader) {
    if (!plain_.Error().empty()) throw std::runtime_error("the sprite shader " + plain_.Error());
}

void Batch::BeginFrame(Vec2 screenSize) {
    screenSize_ = screenSize;
    texture_ = nullptr;
    stats = {};
    atlas.BeginFrame();
    textures.BeginFrame(screenSize);
    // All colour is premultiplied. That also gives additive painting, as colour without alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    for (GLuint attribute : {Program::kPosition, Program::kUv, Program::kColor})
        glEnableVertexAttribArray(attribute);
}

void Batch::SetTarget(GlTexture* target) {
    Flush();
    target ? target->MakeTarget() : glBindFramebuffer(GL_FRAMEBUFFER, 0);
    targetSize_ = target ? target->Size() : screenSize_;
    // Add maps pixels to clip space as position * toClip_ - 1: in a target 800 wide, x = 600
    // becomes 600 * 2 / 800 - 1 = 0.5.
    toClip_ = 2.f / targetSize_;
    glViewport(0, 0, static_cast<int>(targetSize_.x), static_cast<int>(targetSize_.y));
}

void Batch::SetWindowAsTarget(Vec2 size) {
    screenSize_ = size;
    SetTarget(nullptr);
}

void Batch::Clear(Color color) {
    Flush();
    // glClear obeys the scissor test, so a clip left on by the last Flush would limit the clearing
    // to its rectangle. Flush sets the test again for its own draw.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Batch::SetMode(const Mode& mode) {
    static const Material kNone;
    if (dry) return;
    const GlTexture* texture = mode.texture ? mode.texture : &atlas.PageWithWhite(texture_);
    const Material& material = mode.material ? *mode.material : kNone;
    if (texture == texture_ && material == material_ && mode.opaque == opaque_ && SameClip(mode.clip, clip_))
        return;
    Flush();
    texture_ = texture;
    material_ = material;
    clip_ = mode.clip;
    opaque_ = mode.opaque;
}

void Batch::Flush() {
    if (dry) vertices_.clear();
    if (vertices_.empty()) return;
    const Program& wanted = ProgramFor(material_);
    (wanted.Error().empty() ? wanted : plain_).Use(material_, *texture_, textures);

    SetEnabled(GL_BLEND, !opaque_);
    SetEnabled(GL_SCISSOR_TEST, clip_.has_value());
    if (clip_) {
        const glm::ivec2 corner(clip_->min), size(clip_->Size());
        glScissor(corner.x, corner.y, size.x, size.y);
    }

    const GpuVertex& first = vertices_.front();
    // The pointers lead into vertices_ itself, which glDrawArrays reads, so the array must stay
    // untouched until that call returns.
    glVertexAttribPointer(Program::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
    glVertexAttribPointer(Program::kUv, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.uv);
    glVertexAttribPointer(Program::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.color);
    const int count = static_cast<int>(vertices_.size());
    glDrawArrays(GL_TRIANGLES, 0, count);

    ++stats.drawCalls;
    stats.triangles += count / 3;
    vertices_.clear();
}

const Program& Batch::ProgramFor(const Material& material) {
    if (!material) return plain_;
    const ShaderFile& shader = material.Shader();
    // A program that failed stays in the map with its error, so it is neither compiled nor logged
    // again, and Flush draws with plain_ in its place.
    const auto [entry, isNew] = programs_.try_emplace(shader.id, shader.source);
    if (isNew && !entry->second.Error().empty()) {
        shader.refused = true;
        LogError("{} {}", shader.path, entry->second.Error());
    }
    return entry->second;
}

}  // namespace bw
