#include "engine/render/renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/geometry.h"
#include "engine/render/gpu/brush.h"
#include "engine/render/pictures_ahead.h"
#include "engine/render/sprite_renderer.h"

namespace bw {
class Renderer::Frame {
public:
    /// Null is the window.
    void Draw(GlTexture* screen, Vec2 size) {
        batch.BeginFrame(size);
        const bool foresaw = Foresee(size);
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
        // Making a page takes a dozen milliseconds in software. A frame that looked ahead or rasterised
        // anything has enough to do, and so have the next few, which show what it made ready: a level that
        // has just been set up.
        quietFrames_ = foresaw || batch.atlas.AddedCount() > 0 ? 0 : quietFrames_ + 1;
        if (quietFrames_ >= kQuietFramesBeforeAPage) batch.atlas.PrepareSparePage();
        batch.stats.rasterised = batch.atlas.AddedCount();
        batch.stats.madeAhead = batch.atlas.AddedAheadCount();
        batch.stats.picturesMadeNow = batch.atlas.PicturesMadeNowCount();
        batch.stats.madeNowNames = batch.atlas.PicturesMadeNow();
        batch.stats.standIns = batch.atlas.StandInCount();
        batch.stats.cachedBytes = batch.atlas.Bytes();
    }

    /// Leaves the picture as the current target.
    void DrawOffScreen(glm::ivec2 size) {
        if (!offScreen_ || offScreen_->Size() != Vec2(size)) {
            offScreen_ = std::make_unique<GlTexture>(size.x, size.y, Sampling::Smooth);
        }
        Draw(offScreen_.get(), size);
    }

    void ShowOffScreenPicture(Vec2 windowSize) {
        batch.SetWindowAsTarget(windowSize);
        const Painter painter(batch, windowSize);
        Brush brush(painter, offScreen_.get(), true);
        brush.Quad({{0, 0}, windowSize}, {{0, 0}, {1, 1}}, brush.Ink(kWhite));
        batch.Flush();
    }

    Batch batch;

private:
    static constexpr int kQuietFramesBeforeAPage = 3;
    int quietFrames_ = 0;

    /// Paints what the game is about to show without drawing it, so that the pictures that it needs are
    /// made on the worker threads before a frame shows them. False when nothing was asked for.
    bool Foresee(Vec2 size) {
        auto* ahead = static_cast<PicturesAhead*>(FindSystem(typeid(PicturesAhead)));
        if (!ahead) return false;
        const std::vector<PicturesAhead::Request> requests = ahead->Take();
        if (requests.empty()) return false;
        batch.dry = batch.atlas.foreseeing = true;
        const List<Ref<Camera>> cameras = Camera::ForLookingAhead();
        for (const PicturesAhead::Request& request : requests) {
            if (Drawable* drawable = request.drawable) {
                // Only for this painting, which changes nothing else, and put back at once.
                Sprite* shown = drawable->ShownSprite();
                if (!shown) continue;
                Sprite own = std::exchange(*shown, request.sprite);
                ForeseeTree(drawable->Owner(), false, cameras, size);
                *shown = own;
            } else if (const Object* root = request.root) {
                ForeseeTree(*root, request.inactiveToo, cameras, size);
            }
        }
        batch.dry = batch.atlas.foreseeing = false;
        return true;
    }

    void ForeseeTree(const Object& root, bool inactiveToo, const List<Ref<Camera>>& cameras, Vec2 size) {
        // A part of an interface is painted the way its canvas paints it, in the canvas's own view.
        if (const Drawable* claimant = OutermostClaimant(root)) {
            if (claimant->IsOverlay()) {
                Painter painter(batch, size);
                claimant->PaintPart(painter, root, inactiveToo);
            } else {
                ForEachView(cameras, size, [&](const Camera& camera, Painter& painter) {
                    if (camera.cullingMask.Has(claimant->Owner().Layer()))
                        claimant->PaintPart(painter, root, inactiveToo);
                });
            }
            batch.Flush();
            return;
        }
        const DrawList list(root, inactiveToo);
        ForEachView(cameras, size, [&](const Camera& camera, Painter& painter) {
            for (const DrawList::Item& item : list.world) {
                if (camera.cullingMask.Has(item.drawable->Owner().Layer())) Paint(*item.drawable, painter);
            }
        });
        Painter painter(batch, size);
        for (const DrawList::Item& item : list.overlays) Paint(*item.drawable, painter);
        batch.Flush();
    }

    /// The drawable that paints `object` and all round it, on it or above it, as a canvas does; null if none.
    static const Drawable* OutermostClaimant(const Object& object) {
        const Drawable* claimant = nullptr;
        for (const Object* step = &object; step; step = step->Parent().Get()) {
            for (const auto& component : step->Components()) {
                const auto* drawable = dynamic_cast<const Drawable*>(component.get());
                if (drawable && drawable->ClaimsSubtree()) claimant = drawable;
            }
        }
        return claimant;
    }

    /// With a painter in each camera's view of the world, at the size of what it draws into.
    template <class PaintView>
    void ForEachView(const List<Ref<Camera>>& cameras, Vec2 size, const PaintView& paint) {
        for (int i = 0; i < cameras.Count(); ++i) {
            const Camera& camera = *cameras[i];
            const Vec2 target = camera.targetTexture ? batch.textures.SizeOf(camera.targetTexture, size)
                                : camera.onPicture   ? TextureStore::Whole(size * camera.pictureShare)
                                                     : size;
            Painter painter(batch, target);
            painter.SetView(camera.WorldToPixels(target));
            paint(camera, painter);
        }
    }

    void DrawDirectly(const Camera& camera, const DrawList& list, GlTexture* target) {
        batch.SetTarget(target);
        // The screen is never translucent, whatever the colour says.
        if (camera.clear)
            batch.Clear(
                camera.backgroundColor.WithAlpha(camera.targetTexture ? camera.backgroundColor.a : 1));
        PaintWorld(camera, list);
    }

    void DrawThroughCallback(const Camera& camera, const DrawList& list, GlTexture* target,
                             const Texture& buffer) {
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

    std::unique_ptr<GlTexture> offScreen_;
    std::vector<RenderTexture> buffers_;  ///< For picture callbacks, by the camera's place in the order.
};

Renderer::Renderer() : frame_(std::make_unique<Frame>()) {}

Renderer::~Renderer() = default;

void Renderer::Draw(int width, int height) {
    if (width <= 0 || height <= 0) return;
    const Vec2 size(width, height);
    if (Screen::RenderScale() >= 1) return frame_->Draw(nullptr, size);
    frame_->DrawOffScreen(Max(size * Screen::RenderScale(), {1, 1}));
    frame_->ShowOffScreenPicture(size);
}

Picture Renderer::Capture(int width, int height) {
    Picture picture(width, height);
    if (picture.rgba.empty()) return picture;
    frame_->DrawOffScreen({width, height});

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

void Renderer::FinishPicturesAhead() {
    frame_->batch.atlas.ahead.Finish();
}

const RenderStats& Renderer::Stats() const {
    return frame_->batch.stats;
}

}  // namespace bw
