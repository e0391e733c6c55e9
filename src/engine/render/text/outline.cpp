#include "engine/render/text/outline.h"

#include <algorithm>

namespace bw {
namespace {

int AlphaAt(const Bitmap& ink, int x, int y) {
    return x < 0 || y < 0 || x >= ink.width || y >= ink.height ? 0 : ink.At(x, y)[3];
}

bool IsOnEdge(const Bitmap& ink, int x, int y) {
    return AlphaAt(ink, x, y) > 0 &&
           std::min({AlphaAt(ink, x, y), AlphaAt(ink, x - 1, y), AlphaAt(ink, x + 1, y),
                     AlphaAt(ink, x, y - 1), AlphaAt(ink, x, y + 1)}) < 255;
}

}  // namespace

Bitmap Fattened(const Bitmap& ink, float radius) {
    const int reach = static_cast<int>(std::ceil(radius)), side = 2 * reach + 1, margin = reach + 1;
    Bitmap fat(ink.width + 2 * margin, ink.height + 2 * margin);
    fat.offset = ink.offset - static_cast<float>(margin);

    // Every edge pixel stamps a disc. Its own coverage tells how far within it the true edge lies, and adds
    // to the disc's radius, which keeps the result as smooth as the letters.
    std::vector<int> disc;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x)
            disc.push_back(static_cast<int>(255 * (radius - Length(Vec2(x, y)))));
    }
    std::vector<int> coverage(fat.pixels.size());
    for (int y = 0; y < ink.height; ++y) {
        for (int x = 0; x < ink.width; ++x) {
            const int alpha = AlphaAt(ink, x, y);
            int* centre = &coverage[size_t(y + margin) * fat.width + x + margin];
            *centre = std::max(*centre, alpha);
            if (!IsOnEdge(ink, x, y)) continue;
            for (int row = 0; row < side; ++row) {
                int* out = centre + (row - reach) * fat.width - reach;
                for (int i = 0; i < side; ++i) out[i] = std::max(out[i], disc[row * side + i] + alpha);
            }
        }
    }
    for (size_t i = 0; i < coverage.size(); ++i)
        fat.pixels[i].fill(static_cast<uint8_t>(std::min(coverage[i], 255)));
    return fat;
}

}  // namespace bw
