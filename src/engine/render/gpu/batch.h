#pragma once

#include <optional>
#include <unordered_map>

#include "engine/render/gpu/atlas.h"
#include "engine/render/gpu/program.h"
#include "engine/render/renderer.h"

namespace bw {

/// Gathers triangles and sends them to the GPU in as few calls as their order allows.
class Batch {
public:
    /// What all the triangles of one call have in common.
    struct Mode {
        const GlTexture* texture = nullptr;  ///< Null: plain colour.
        const Material* material = nullptr;
        std::optional<Rect> clip;  ///< In whole pixels.
        bool opaque = false;       ///< Spares the blending, which is dear on a screenful.
    };

    Batch();

    void BeginFrame(Vec2 screenSize);
    /// Null: the window, which has the screen's size.
    void SetTarget(GlTexture* target);
    /// For a window of another size than the frame was drawn at.
    void SetWindowAsTarget(Vec2 size);
    Vec2 TargetSize() const { return targetSize_; }
    void Clear(Color color);

    void SetMode(const Mode& mode);
    /// Three of these make a triangle. The position is in pixels and the colour premultiplied.
    void Add(Vec2 position, Vec2 uv, Pixel color) {
        vertices_.push_back({position * toClip_ - 1.f, uv, color});
    }
    void Flush();

    /// Compiled on first use.
    const Program& ProgramFor(const Material& material);

    /// While set, nothing reaches the GPU: a look ahead paints this way to learn what the frame will need.
    bool dry = false;

    Atlas atlas;
    TextureStore textures;
    RenderStats stats;

private:
    struct GpuVertex {
        Vec2 position;
        Vec2 uv;
        Pixel color;
    };

    Program plain_;
    std::unordered_map<uint32_t, Program> programs_;
    std::vector<GpuVertex> vertices_;

    const GlTexture* texture_ = nullptr;
    Material material_;
    std::optional<Rect> clip_;
    bool opaque_ = false;

    Vec2 screenSize_;
    Vec2 targetSize_;
    Vec2 toClip_;
};

}  // namespace bw
