#include "engine/render/painter.h"

#include "engine/render/geometry.h"
#include "engine/render/gpu/brush.h"

namespace bw {
namespace {

constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

Vec2 Rounded(Vec2 v) {
    return {std::round(v.x), std::round(v.y)};
}

}  // namespace

Painter::Painter(Batch& batch, Vec2 targetSize) : batch_(batch), targetSize_(targetSize) {}

void Painter::SetView(const Rect& world) {
    SetView(Stretching(world, {{0, 0}, targetSize_}));
}

void Painter::SetView(const Affine& worldToPixels) {
    state_.view = worldToPixels;
    state_.toPixels = state_.view * state_.transform;
}

void Painter::SetTransform(const Affine& toWorld) {
    state_.transform = toWorld;
    state_.toPixels = state_.view * state_.transform;
}

void Painter::SetMaterial(const Material* material) {
    state_.material = material && *material ? material : nullptr;
}

void Painter::Clip(const Rect& local) {
    const Rect outer = state_.clip.value_or(Rect{{0, 0}, targetSize_});
    const Rect wanted = BoundsOf(local, state_.toPixels);
    const Vec2 min = Min(outer.max, Max(outer.min, Rounded(wanted.min)));
    state_.clip = Rect{min, Max(min, Min(outer.max, Rounded(wanted.max)))};
}

Rect Painter::VisibleRect() const {
    return BoundsOf({{0, 0}, targetSize_}, state_.toPixels.Inverse());
}

float Painter::PixelSize() const {
    constexpr float kLeastMagnification = 1e-6f;
    return 1 / std::max({kLeastMagnification, Length(state_.toPixels.x), Length(state_.toPixels.y)});
}

bool Painter::LooksAhead() const {
    return batch_.dry;
}

bool Painter::Shows(const Rect& local, Color color) const {
    // A look ahead meets panels before they fade in.
    if (!batch_.dry && color.a * state_.tint.a <= 0) return false;
    const Rect bounds = BoundsOf(local, state_.toPixels);
    const Vec2 size = bounds.Size();
    // Written so that a pose that has gone infinite or NaN shows nothing. A look ahead also meets what lies
    // out of view for now, where a camera that pans or climbs will show it.
    return size.x > 0 && size.y > 0 && std::isfinite(size.x + size.y) &&
           (batch_.dry || bounds.Overlaps(state_.clip.value_or(Rect{{0, 0}, targetSize_})));
}

void Painter::DrawTexture(const Texture& texture, const Rect& rect, Color color) {
    if (batch_.dry || !Shows(rect, color)) return;
    Brush brush(*this, &batch_.textures.Get(texture));
    brush.Quad(rect, kWholeTexture, brush.Ink(color));
    // The caller may change the texture or the material next.
    batch_.Flush();
}

void Painter::DrawTextureParts(const Texture& texture, const Rect& rect, std::span<const Rect> parts,
                               Color color) {
    if (batch_.dry || parts.empty() || !Shows(rect, color)) return;
    Brush brush(*this, &batch_.textures.Get(texture));
    const Pixel ink = brush.Ink(color);
    const Vec2 size = rect.Size();
    for (const Rect& part : parts) {
        const Rect inside{Max(part.min, rect.min), Min(part.max, rect.max)};
        if (inside.min.x >= inside.max.x || inside.min.y >= inside.max.y) continue;
        brush.Quad(inside, {(inside.min - rect.min) / size, (inside.max - rect.min) / size}, ink);
    }
    // The caller may change the texture or the material next.
    batch_.Flush();
}

void Painter::Blit(const Texture& texture, const Material* material) {
    const Scope scope(*this);
    state_ = {};
    SetMaterial(material);
    DrawTexture(texture, {{0, 0}, targetSize_});
}

}  // namespace bw
