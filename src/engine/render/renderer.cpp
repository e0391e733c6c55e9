#include "engine/render/renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/gpu/batch.h"
#include "engine/render/painter.h"

namespace bw {
namespace {

/// The live drawables that are the renderer's to paint, back to front.
class DrawList {
public:
    struct Item {
        const Drawable* drawable;
        int order;
        float z;
    };

    DrawList() {
        Gather(SceneRoot(), 0);
        const auto behind = [](const Item& a, const Item& b) {
            return a.order != b.order ? a.order < b.order : a.z > b.z;
        };
        std::stable_sort(world.begin(), world.end(), behind);
        std::stable_sort(overlays.begin(), overlays.end(), behind);
    }

    std::vector<Item> world;
    std::vector<Item> overlays;

private:
    void Gather(const Object& object, float z) {
        if (!object.IsShown()) return;
        z += object.LocalZ();
        own_.clear();
        for (const auto& component : object.Components()) {
            const auto* drawable = dynamic_cast<const Drawable*>(component.get());
            if (!drawable) continue;
            // A claim holds while the claimant is disabled: that is how it hides what lies beneath it.
            if (drawable->ClaimsSubtree()) return Add(*drawable, z);
            own_.push_back(drawable);
        }
        for (const Drawable* drawable : own_) Add(*drawable, z);
        for (int i = 0; i < object.ChildCount(); ++i) Gather(*object.Child(i), z);
    }

    void Add(const Drawable& drawable, float z) {
        if (!drawable.IsLive()) return;
        (drawable.IsOverlay() ? overlays : world).push_back({&drawable, drawable.sortingOrder, z});
    }

    std::vector<const Drawable*> own_;
};

}  // namespace

class Renderer::Frame {
public:
    /// Null is the window.
    void Draw(GlTexture* screen, Vec2 size) {
        batch.BeginFrame(size);
        batch.SetTarget(screen);
        batch.Clear(kBlack);

        const DrawList list;
        const List<Ref<Camera>> cameras = Camera::All();
        for (int i = 0; i < cameras.Count(); ++i) {
            const Camera& camera = *cameras[i];
            GlTexture* target = camera.targetTexture ? &batch.textures.Get(camera.targetTexture) : screen;
            camera.onPicture ? DrawThroughCallback(camera, list, target, BufferFor(i, camera))
                             : DrawDirectly(camera, list, target);
        }

        batch.SetTarget(screen);
        Painter painter(batch, size);
        for (const DrawList::Item& item : list.overlays) Paint(*item.drawable, painter);
        batch.Flush();
        batch.stats.rasterised = batch.atlas.AddedCount();
        batch.stats.cachedBytes = batch.atlas.Bytes();
    }

    Batch batch;
    std::unique_ptr<GlTexture> capture;

private:
    void DrawDirectly(const Camera& camera, const DrawList& list, GlTexture* target) {
        batch.SetTarget(target);
        // The screen is never translucent, whatever the colour says.
        if (camera.clear) batch.Clear(camera.backgroundColor.WithAlpha(camera.targetTexture ? camera.backgroundColor.a : 1));
        PaintWorld(camera, list);
    }

    void DrawThroughCallback(const Camera& camera, const DrawList& list, GlTexture* target, const Texture& buffer) {
        batch.SetTarget(&batch.textures.Get(buffer));
        batch.Clear(camera.backgroundColor);
        PaintWorld(camera, list);

        batch.SetTarget(target);
        if (camera.targetTexture && camera.clear) batch.Clear(kClear);
        Painter painter(batch, batch.TargetSize());
        Guarded(&camera, [&] { camera.onPicture(painter, buffer); });
    }

    void PaintWorld(const Camera& camera, const DrawList& list) {
        Painter painter(batch, batch.TargetSize());
        painter.SetView(camera.WorldToPixels(batch.TargetSize()));
        for (const DrawList::Item& item : list.world) {
            if (camera.cullingMask.Has(item.drawable->Owner().Layer())) Paint(*item.drawable, painter);
        }
    }

    const Texture& BufferFor(size_t index, const Camera& camera) {
        if (buffers_.size() <= index) buffers_.resize(index + 1);
        RenderTexture& buffer = buffers_[index];
        if (!buffer || buffer.Shared()->screenShare != camera.pictureShare) {
            buffer = RenderTexture::OfScreen(camera.pictureShare);
        }
        return buffer;
    }

    std::vector<RenderTexture> buffers_;  ///< For picture callbacks, by the camera's place in the order.
};

Renderer::Renderer() : frame_(std::make_unique<Frame>()) {}

Renderer::~Renderer() = default;

void Renderer::Draw(int width, int height) {
    if (width > 0 && height > 0) frame_->Draw(nullptr, Vec2(width, height));
}

Picture Renderer::Capture(int width, int height) {
    Picture picture(width, height);
    if (picture.rgba.empty()) return picture;
    std::unique_ptr<GlTexture>& target = frame_->capture;
    if (!target || target->Size() != Vec2(width, height)) {
        target = std::make_unique<GlTexture>(width, height, Sampling::Smooth);
    }
    frame_->Draw(target.get(), target->Size());

    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
    const auto row = [&](int y) { return picture.rgba.begin() + ptrdiff_t{4} * width * y; };
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
    return picture;
}

std::string Renderer::ShaderError(const Material& material) {
    return frame_->batch.ProgramFor(material).Error();
}

void Renderer::DropCaches() {
    frame_->batch.atlas.Clear();
}

const RenderStats& Renderer::Stats() const {
    return frame_->batch.stats;
}

}  // namespace bw
