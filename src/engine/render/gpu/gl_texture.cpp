/*
 * Creates, fills, copies and binds textures through OpenGL ES 2. The constructor allocates the
 * storage, Upload and CopyFrom write parts of it, and MakeTarget lets it be drawn into or read
 * back by way of a framebuffer made on first use. A GL context must be current for these calls and
 * for the destructor.
 */
#include "engine/render/gpu/gl_texture.h"

#include <GLES2/gl2.h>

namespace bw {
namespace {

/// Uploads go through a unit that no shader reads, so that they never disturb a draw being set up.
constexpr int kUploadUnit = 7;

}  // namespace

GlTexture::GlTexture(int width, int height, Sampling sampling) : width(width), height(height) {
    glGenTextures(1, &texture_);
    Bind(kUploadUnit);
    const GLint filter = sampling == Sampling::Sharp ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = sampling == Sampling::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // No mipmaps are made, and GL's default minifying filter needs them: without this line the
    // texture would be incomplete and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

GlTexture::~GlTexture() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
}

void GlTexture::Upload(const Bitmap& bitmap, int x, int y) {
    Bind(kUploadUnit);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

void GlTexture::CopyFrom(GlTexture& source, const Rect& texels, int x, int y) {
    // glCopyTexSubImage2D reads from the bound framebuffer, so the source is bound for the copy
    // and the former framebuffer is put back afterwards.
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    source.MakeTarget();
    Bind(kUploadUnit);
    const glm::ivec2 corner(texels.min), size(texels.Size());
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, x, y, corner.x, corner.y, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
}

void GlTexture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture_);
}

void GlTexture::MakeTarget() {
    const bool first = framebuffer_ == 0;
    if (first) glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // The framebuffer object keeps its attachment, so later calls need only bind it.
    if (first) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
}

}  // namespace bw
