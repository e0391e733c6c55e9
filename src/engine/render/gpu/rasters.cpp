#include "engine/render/gpu/rasters.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "engine/render/text/typeface.h"

namespace bw {
namespace {

/// What is small on screen is rasterised larger, so that it stays crisp between pixels.
constexpr float kOversampling = 1.35f;
constexpr float kSmallSprite = 256;
constexpr float kSmallEm = 64;

/// A size this many steps above a step's own is still served by it.
constexpr float kStepTolerance = 0.08f;
constexpr float kMinSide = 8;
constexpr float kMaxSide = 4096;
/// A zoom must not rasterise a background at many times the screen's area.
constexpr float kMaxScreenfuls = 2.2f;
constexpr float kAlwaysAffordableArea = 1024 * 1024;
constexpr float kMaxTileSide = 2048;
constexpr float kMinEm = 8;
constexpr float kMaxEm = 362;
/// Outlines are cached in steps of one part in this many of an em.
constexpr float kOutlineSteps = 200;

enum class Kind : uint64_t { Sprite, Tile, Word };

uint64_t KeyOf(Kind kind, std::initializer_list<uint64_t> values) {
    uint64_t key = static_cast<uint64_t>(kind);
    for (uint64_t value : values) {
        key = (key + 1) * 0x9e3779b97f4a7c15 ^ value;
        key = (key ^ key >> 32) * 0xd6e8feb86659fd93;
    }
    return key;
}

int StepFor(float size) {
    return static_cast<int>(std::ceil(2 * std::log2(size) - kStepTolerance));
}

float SizeOf(int step) {
    return std::exp2(step / 2.f);
}

int Whole(float pixels) {
    return std::max(1, static_cast<int>(pixels + 0.5f));
}

/// What a look ahead paints with: nothing is drawn then.
const Region kForeseen{.size = {1, 1}};

/// A zoom or a pop passes through a step of a picture on every frame or two; a pop starts from nothing.
constexpr int kStandInSteps = 12;

/// Another step of the same picture that is cached, or made ahead and waiting: the nearest, and of two as
/// near the larger, which stays sharper. A level looked at ahead through one camera may be shown through
/// another, which zooms.
const Region* StandIn(Atlas& atlas, uint32_t file, int step) {
    for (int away = 1; away <= kStandInSteps; ++away) {
        for (const int other : {step + away, step - away}) {
            const uint64_t key = KeyOf(Kind::Sprite, {file, static_cast<uint64_t>(other)});
            if (atlas.Has(key)) return atlas.Find(key);
            if (std::optional<Bitmap> made; atlas.ahead.Poll(key, made) == RasterAhead::State::Made) {
                atlas.CountAddedAhead();
                return &atlas.Add(key, *made, Sampling::Smooth);
            }
        }
    }
    return nullptr;
}

/// From the cache; else made ahead, or now. A look ahead only asks for it. A sprite at `step` that nobody
/// asked for, or that is still being made, is asked for while another step of it that is cached is shown,
/// scaled.
const Region& PictureRaster(Atlas& atlas, uint64_t key, const SpriteFile& file, int width, int height,
                            Sampling sampling, std::optional<int> step = std::nullopt) {
    if (atlas.foreseeing) {
        if (!atlas.Has(key)) atlas.ahead.Ask(key, file, width, height);
        return kForeseen;
    }
    if (const Region* cached = atlas.Find(key)) return *cached;
    std::optional<Bitmap> made;
    const RasterAhead::State state = atlas.ahead.Poll(key, made);
    if (state != RasterAhead::State::Made && state != RasterAhead::State::Failed && step) {
        if (const Region* other = StandIn(atlas, file.id, *step)) {
            if (state == RasterAhead::State::NotAsked) atlas.ahead.Ask(key, file, width, height);
            atlas.CountStandIn();
            return *other;
        }
    }
    // Waits while a thread makes it; one that is still queued is made here.
    if (state == RasterAhead::State::Pending) made = atlas.ahead.Take(key);
    if (made) {
        atlas.CountAddedAhead();
        return atlas.Add(key, *made, sampling);
    }
    atlas.CountMadeNow(file.name);
    return atlas.Add(key, Rasterise(file, width, height), sampling);
}

}  // namespace

const Region& SpriteRaster(Atlas& atlas, Sprite sprite, float scale, Vec2 targetSize) {
    const Vec2 natural = sprite.PixelSize();
    const float longSide = std::max(natural.x, natural.y);
    if (longSide * scale <= kSmallSprite) scale *= kOversampling;
    int step = StepFor(Clamp(scale, kMinSide / longSide, kMaxSide / longSide));

    const float maxArea = std::max(kAlwaysAffordableArea, kMaxScreenfuls * targetSize.x * targetSize.y);
    Vec2 size = natural * SizeOf(step);
    while (size.x * size.y > maxArea || std::max(size.x, size.y) > kMaxSide) size = natural * SizeOf(--step);

    const uint64_t key = KeyOf(Kind::Sprite, {sprite.File()->id, static_cast<uint64_t>(step)});
    return PictureRaster(atlas, key, *sprite.File(), Whole(size.x), Whole(size.y), Sampling::Smooth, step);
}

const Region& TileRaster(Atlas& atlas, Sprite sprite, Vec2 pixelSize) {
    const auto side = [](float pixels) {
        return std::bit_ceil<unsigned>(Whole(Clamp(pixels, 1.f, kMaxTileSide)));
    };
    const unsigned width = side(pixelSize.x), height = side(pixelSize.y);
    const uint64_t key = KeyOf(Kind::Tile, {sprite.File()->id, width, height});
    return PictureRaster(atlas, key, *sprite.File(), static_cast<int>(width), static_cast<int>(height),
                         Sampling::Repeat);
}

int RasterEm(float shownEm) {
    if (shownEm <= kSmallEm) shownEm *= kOversampling;
    return Whole(SizeOf(StepFor(Clamp(shownEm, kMinEm, kMaxEm))));
}

const Region& WordRaster(Atlas& atlas, const Typeface& face, const std::string& word, int em, float outline) {
    const auto outlineStep = static_cast<uint64_t>(Clamp01(outline) * kOutlineSteps + 0.5f);
    const uint64_t key =
        KeyOf(Kind::Word, {face.id, std::hash<std::string>()(word), static_cast<uint64_t>(em), outlineStep});
    // Words are quick to make, and their typeface serves one thread: a look ahead makes them at once, before
    // the frame draws anything, since an upload between draws makes a software renderer finish what is
    // queued.
    if (atlas.foreseeing) {
        if (!atlas.Has(key)) atlas.Add(key, face.Rasterise(word, em, outlineStep / kOutlineSteps));
        return kForeseen;
    }
    if (const Region* cached = atlas.Find(key)) return *cached;
    return atlas.Add(key, face.Rasterise(word, em, outlineStep / kOutlineSteps));
}

}  // namespace bw
