#include "engine/render/gpu/atlas.h"

#include <algorithm>

namespace bw {
namespace {

constexpr int kPageSide = 2048;
constexpr int kMaxPages = 4;
constexpr int kMaxSharedArea = 600 * 600;
constexpr int kMaxSharedHeight = 700;
constexpr int kWhiteSide = 4;
constexpr int kShelfStep = 8;

Bitmap Padded(const Bitmap& bitmap) {
    Bitmap padded(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < bitmap.height; ++y) std::copy_n(&bitmap.At(0, y), bitmap.width, &padded.At(1, y + 1));
    return padded;
}

/// Of a bitmap whose padding begins at that texel of a page.
Rect UvInside(int x, int y, Vec2 size) {
    const Vec2 corner(x + 1, y + 1), side(kPageSide, kPageSide);
    return {corner / side, (corner + size) / side};
}

}  // namespace

std::optional<Atlas::Spot> Atlas::Sheet::Claim(int width, int height) {
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves) {
        const bool snug = shelf.height >= height && shelf.height <= height + height / 2;
        if (!snug || shelf.used + width > kPageSide) continue;
        shelf.used += width;
        return Spot{shelf.used - width, shelf.y};
    }
    const int top = shelves.back().y + shelves.back().height;
    if (top + height > kPageSide) return std::nullopt;
    shelves.push_back({top, height, width});
    return Spot{0, top};
}

void Atlas::BeginFrame() {
    for (;;) {
        // One live picture can pin a page full of dead ones, so surplus pages go even if they are in use.
        const bool tooManyPages = std::ranges::count_if(sheets_, &Sheet::IsPage) > kMaxPages;
        if (!tooManyPages && Bytes() <= kBudgetBytes) break;
        auto victim = sheets_.end();
        for (auto sheet = sheets_.begin(); sheet != sheets_.end(); ++sheet) {
            const bool eligible = tooManyPages ? sheet->IsPage() : sheet->lastUsed < frame_;
            if (eligible && (victim == sheets_.end() || sheet->lastUsed <= victim->lastUsed)) victim = sheet;
        }
        if (victim == sheets_.end()) break;
        std::erase_if(entries_, [&](const auto& entry) { return entry.second.sheet == &*victim; });
        // Making a page costs a frame a dozen milliseconds in software, so a page that goes is kept as the
        // spare, while there is none, and filled afresh.
        if (victim->IsPage() && spare_.empty()) {
            spare_.splice(spare_.begin(), sheets_, victim);
            ClearPage(spare_.front());
        } else {
            sheets_.erase(victim);
        }
    }
    ++frame_;
    added_ = addedAhead_ = standIns_ = 0;
    madeNow_.clear();
}

void Atlas::Clear() {
    entries_.clear();
    sheets_.clear();
    spare_.clear();
    ahead.Clear();
}

const Region* Atlas::Find(uint64_t key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    MoveToNewestPage(found->second);
    found->second.sheet->lastUsed = frame_;
    return &found->second.region;
}

Atlas::Sheet* Atlas::NewestPage() {
    const auto newest = std::ranges::find_if(sheets_, &Sheet::IsPage);
    return newest == sheets_.end() ? nullptr : &*newest;
}

// A frame whose pictures lie on several pages needs a draw call at every change of page.
void Atlas::MoveToNewestPage(Entry& entry) {
    Sheet* page = NewestPage();
    if (!entry.sheet->IsPage() || entry.sheet == page) return;
    const Vec2 padded = entry.region.size + 2.f;
    const std::optional<Spot> spot = page->Claim(static_cast<int>(padded.x), static_cast<int>(padded.y));
    if (!spot) return;
    const Vec2 corner = entry.region.uv.min * static_cast<float>(kPageSide) - 1.f;
    page->texture.CopyFrom(entry.sheet->texture, {corner, corner + padded}, spot->x, spot->y);
    entry.region.uv = UvInside(spot->x, spot->y, entry.region.size);
    entry.region.texture = &page->texture;
    entry.sheet = page;
}

const Region& Atlas::Add(uint64_t key, const Bitmap& bitmap, Sampling sampling) {
    const bool shared = sampling == Sampling::Smooth && bitmap.width + 2 <= kPageSide &&
                        bitmap.height <= kMaxSharedHeight && bitmap.width * bitmap.height <= kMaxSharedArea;
    Entry entry = shared ? PlaceOnPage(bitmap) : PlaceAlone(bitmap, sampling);
    entry.sheet->lastUsed = frame_;
    entry.region.texture = &entry.sheet->texture;
    entry.region.size = Vec2(bitmap.width, bitmap.height);
    entry.region.offset = bitmap.offset;
    ++added_;
    return (entries_[key] = entry).region;
}

Atlas::Entry Atlas::PlaceOnPage(const Bitmap& bitmap) {
    const Bitmap padded = Padded(bitmap);
    // Only the newest page is filled: what is shown together then mostly lies together, and old pages age.
    Sheet* page = NewestPage();
    if (!page) page = &AddPage();
    std::optional<Spot> spot = page->Claim(padded.width, padded.height);
    if (!spot) {
        page = &AddPage();
        spot = page->Claim(padded.width, padded.height);
    }
    page->texture.Upload(padded, spot->x, spot->y);
    return {{.uv = UvInside(spot->x, spot->y, Vec2(bitmap.width, bitmap.height)), .padded = true}, page};
}

Atlas::Entry Atlas::PlaceAlone(const Bitmap& bitmap, Sampling sampling) {
    Sheet& sheet = sheets_.emplace_front(bitmap.width, bitmap.height, sampling);
    sheet.texture.Upload(bitmap);
    const bool opaque =
        std::ranges::all_of(bitmap.pixels, [](const Pixel& pixel) { return pixel[3] == 255; });
    return {{.uv = {{0, 0}, {1, 1}}, .opaque = opaque}, &sheet};
}

void Atlas::PrepareSparePage() {
    if (spare_.empty()) MakePage(spare_);
}

Atlas::Sheet& Atlas::AddPage() {
    if (spare_.empty()) return MakePage(sheets_);
    sheets_.splice(sheets_.begin(), spare_);
    return sheets_.front();
}

Atlas::Sheet& Atlas::MakePage(std::list<Sheet>& into) {
    Sheet& page = into.emplace_front(kPageSide, kPageSide, Sampling::Smooth);
    ++pagesMade_;
    ClearPage(page);
    return page;
}

// What lay on the page before stays in its texels: every bitmap is placed with its own clear border, so
// none of it shows.
void Atlas::ClearPage(Sheet& page) {
    Bitmap white(kWhiteSide, kWhiteSide);
    std::ranges::fill(white.pixels, Pixel{255, 255, 255, 255});
    page.texture.Upload(white);
    page.shelves = {{0, kShelfStep, kWhiteSide}};
    page.lastUsed = 0;
}

const GlTexture& Atlas::PageWithWhite(const GlTexture* current) {
    Sheet* page = nullptr;
    for (Sheet& sheet : sheets_) {
        if (sheet.IsPage() && (!page || &sheet.texture == current)) page = &sheet;
    }
    if (!page) page = &AddPage();
    page->lastUsed = frame_;
    return page->texture;
}

Vec2 Atlas::WhiteUv() {
    return Vec2(kWhiteSide, kWhiteSide) / (2.f * kPageSide);
}

size_t Atlas::Bytes() const {
    size_t bytes = 0;
    for (const Sheet& sheet : sheets_) bytes += sheet.texture.Bytes();
    for (const Sheet& sheet : spare_) bytes += sheet.texture.Bytes();
    return bytes;
}

}  // namespace bw
