#pragma once

#include <list>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/gpu/gl_texture.h"
#include "engine/render/gpu/raster_ahead.h"

namespace bw {

/// Where a cached bitmap lies. Valid until the next frame begins.
struct Region {
    const GlTexture* texture = nullptr;
    Rect uv;
    Vec2 size;    ///< In texels.
    Vec2 offset;  ///< The bitmap's.
    /// On a shared page, where one clear texel lies all round it; otherwise it is the whole texture.
    bool padded = false;
    bool opaque = false;
};

/// The cache of rasterised pictures and words. Small ones share pages, so that they draw in one call; large
/// and repeating ones get a texture each. Between frames the textures that have gone unused the longest are
/// dropped until the rest fits the budget.
class Atlas {
public:
    static constexpr size_t kBudgetBytes = 96 << 20;

    /// `maker` makes the pictures asked for ahead; by default `Rasterise`.
    explicit Atlas(RasterAhead::Maker maker = {}) : ahead(std::move(maker)) {}

    void BeginFrame();
    void Clear();

    /// Null when nothing is cached under the key.
    const Region* Find(uint64_t key);
    /// The same, for a look ahead: it neither moves the bitmap nor counts as a use.
    bool Has(uint64_t key) const { return entries_.contains(key); }
    const Region& Add(uint64_t key, const Bitmap& bitmap, Sampling sampling = Sampling::Smooth);

    /// A page with a white texel at `WhiteUv`, for plain colour: `current` itself if that is one.
    const GlTexture& PageWithWhite(const GlTexture* current);
    static Vec2 WhiteUv();

    /// Makes the next page now, unless it is made, so that the frame that fills the newest does not wait to
    /// allocate one: for a frame that has time to spare.
    void PrepareSparePage();

    size_t Bytes() const;
    /// Pages allocated so far: a page that goes is kept and filled afresh.
    int PagesMade() const { return pagesMade_; }
    /// Since the frame began.
    int AddedCount() const { return added_; }
    /// Of those, the pictures that were made ahead, and those made on the spot.
    int AddedAheadCount() const { return addedAhead_; }
    int PicturesMadeNowCount() const { return static_cast<int>(madeNow_.size()); }
    const std::vector<std::string>& PicturesMadeNow() const { return madeNow_; }
    void CountAddedAhead() { ++addedAhead_; }
    void CountMadeNow(const std::string& name) { madeNow_.push_back(name); }
    /// Pictures shown at another step of theirs while their own is made.
    int StandInCount() const { return standIns_; }
    void CountStandIn() { ++standIns_; }

    /// Pictures made off the main thread, for the frames to come.
    RasterAhead ahead;
    /// While set, the rasters that are missing are asked of `ahead` instead of being made.
    bool foreseeing = false;

private:
    struct Shelf {
        int y, height, used;
    };
    struct Spot {
        int x, y;
    };
    struct Sheet {
        Sheet(int width, int height, Sampling sampling) : texture(width, height, sampling) {}

        bool IsPage() const { return !shelves.empty(); }
        std::optional<Spot> Claim(int width, int height);

        GlTexture texture;
        std::vector<Shelf> shelves;
        int64_t lastUsed = 0;
    };
    struct Entry {
        Region region;
        Sheet* sheet;
    };

    Sheet& AddPage();
    Sheet& MakePage(std::list<Sheet>& into);
    /// Empty, but for the white texels.
    static void ClearPage(Sheet& page);
    /// Null before the first.
    Sheet* NewestPage();
    void MoveToNewestPage(Entry& entry);
    Entry PlaceOnPage(const Bitmap& bitmap);
    Entry PlaceAlone(const Bitmap& bitmap, Sampling sampling);

    std::list<Sheet> sheets_;  ///< The newest first.
    std::list<Sheet> spare_;   ///< A page made before it was needed, at most one.
    std::unordered_map<uint64_t, Entry> entries_;
    int64_t frame_ = 0;
    int added_ = 0;
    int addedAhead_ = 0;
    int standIns_ = 0;
    int pagesMade_ = 0;
    std::vector<std::string> madeNow_;
};

}  // namespace bw
