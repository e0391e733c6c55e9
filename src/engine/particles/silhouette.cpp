/*
 * Picks random points on a picture by rasterising it to a coarse grid, listing the cells that are
 * opaque enough, and jittering within a randomly picked one.
 */
#include "engine/particles/silhouette.h"

#include "engine/content/content.h"
#include "engine/render/gpu/bitmap.h"

namespace bw {
namespace {

constexpr int kGrid = 24;
constexpr int kOpaque = 128;

/// The cells of a coarse grid that a picture covers.
struct Silhouette {
    Silhouette(Content& content, const std::string& name) {
        const Bitmap bitmap = Rasterise(*Sprite::Load(content, name).File(), kGrid, kGrid);
        for (int y = 0; y < kGrid; ++y) {
            for (int x = 0; x < kGrid; ++x) {
                if (bitmap.At(x, y).back() >= kOpaque) cells.emplace_back(x, y);
            }
        }
    }

    List<Vec2> cells;
};

}  // namespace

Vec2 PointInSilhouette(Sprite sprite, RandomStream& random) {
    const Vec2 point{random.Value(), random.Value()};
    if (!sprite) return point;
    const List<Vec2>& cells = GameContent().Asset<Silhouette>(std::string(sprite.Name())).cells;
    // The jitter fills the cell: cell (12, 6) with point (0.5, 0.5) gives (12.5, 6.5) / 24, about
    // (0.52, 0.27).
    return cells.empty() ? point : (random.Pick(cells) + point) / float{kGrid};
}

}  // namespace bw
