/*
 * Packs pictures into shelves on square pages and answers with texture coordinates. Add pads a
 * picture, asks ShelfFor for a row with room, advances that row's fill mark and keeps the padded
 * pixels as an entry. SoftDisc goes through Add once and then repeats the remembered region.
 * Shelves are appended in page order, so the last one tells where the next may start.
 */
#include "engine/render/atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/static.h"

namespace zarv {
namespace {

/// One pixel of the smallest reduction.
constexpr int kPadding = 1 << Atlas::kReductions;
/// Shelves come in steps of this height, so that glyphs of nearly one size share them.
constexpr int kShelfStep = 16;
constexpr int kSoftDiscSize = 64;

Static<std::shared_ptr<Atlas>> shared;

int RoundUp(int value, int step) {
    return (value + step - 1) / step * step;
}

/// The picture with its edge pixels repeated outward, so that stretching and tiling it shows no seam.
Bitmap Padded(const Bitmap& picture) {
    Bitmap padded(RoundUp(picture.width, kPadding) + 2 * kPadding, RoundUp(picture.height, kPadding) + 2 * kPadding);
    for (int y = 0; y < padded.height; ++y) {
        for (int x = 0; x < padded.width; ++x) {
            padded.At(x, y) = picture.At(std::clamp(x - kPadding, 0, picture.width - 1),
                                         std::clamp(y - kPadding, 0, picture.height - 1));
        }
    }
    return padded;
}

}  // namespace

const std::shared_ptr<Atlas>& Atlas::Shared() {
    if (!*shared) *shared = std::make_shared<Atlas>();
    return *shared;
}

AtlasRegion Atlas::Add(const Bitmap& picture) {
    // The limit is 2048 - 8 - 2 * 4 = 2032. Padded to 2040, such a picture still fits beside the
    // white square, and its shelf height rounds up to exactly 2048.
    constexpr int kLargest = kPageSize - kWhiteSize - 2 * kPadding;
    if (picture.pixels.empty() || picture.width > kLargest || picture.height > kLargest) {
        throw std::invalid_argument(
            fmt::format("A {}x{} picture does not fit the atlas", picture.width, picture.height));
    }
    Bitmap padded = Padded(picture);
    Shelf& shelf = ShelfFor({padded.width, padded.height});
    const glm::ivec2 corner(shelf.used, shelf.top);
    shelf.used += padded.width;
    entries.push_back({shelf.page, corner, std::move(padded)});

    // Rows count downward, so the region's bottom edge has the larger y. The padding stays outside
    // the region.
    const Vec2 topLeft(corner + kPadding);
    return {shelf.page, (topLeft + Vec2(0, picture.height)) / float{kPageSize},
            (topLeft + Vec2(picture.width, 0)) / float{kPageSize}};
}

AtlasRegion Atlas::SoftDisc() {
    if (softDisc) return *softDisc;
    Bitmap disc(kSoftDiscSize, kSoftDiscSize);
    for (int y = 0; y < disc.height; ++y) {
        for (int x = 0; x < disc.width; ++x) {
            const float radius = glm::length((Vec2(x, y) + 0.5f) * (2.0f / kSoftDiscSize) - 1.0f);
            // One value fills all four channels, which is white premultiplied by its alpha.
            disc.At(x, y) = Bitmap::Pixel(255 * (1 - glm::smoothstep(0.25f, 0.98f, radius)));
        }
    }
    return softDisc.emplace(Add(disc));
}

// The reference holds only until another shelf is added, since the vector may then move its
// elements.
Atlas::Shelf& Atlas::ShelfFor(glm::ivec2 size) {
    const int height = RoundUp(size.y, kShelfStep);
    for (Shelf& shelf : shelves) {
        if (shelf.height == height && shelf.used + size.x <= kPageSize) return shelf;
    }
    Shelf next{.height = height};
    if (!shelves.empty()) {
        next.page = shelves.back().page;
        next.top = shelves.back().top + shelves.back().height;
    }
    if (next.top + height > kPageSize) {
        ++next.page;
        next.top = 0;
    }
    // The first shelf of a page starts to the right of the white square.
    if (next.top == 0) next.used = kWhiteSize;
    return shelves.emplace_back(next);
}

}  // namespace zarv
