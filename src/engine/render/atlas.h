#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/bitmap.h"

namespace zarv {

/// Where a picture lies in the atlas. The default is a patch of plain white.
struct AtlasRegion {
    /// What plain white reads as: it is on every page.
    static constexpr int kAnyPage = -1;
    /// No page, but a soft disc of radius 1 about (0, 0) that a much cheaper shader works out. It ends a batch, so
    /// it is for what covers many pixels: shadows, and the veil behind a pop-up.
    static constexpr int kComputedDisc = -2;

    int page = kAnyPage;
    Vec2 bottomLeft;
    Vec2 topRight;

    /// `point` runs from (0, 0) at the picture's bottom left to (1, 1) at its top right.
    Vec2 At(Vec2 point) const { return glm::mix(bottomLeft, topRight, point); }
    AtlasRegion Part(Vec2 from, Vec2 to) const { return {page, At(from), At(to)}; }
};

/// Icons, panels, portraits and glyphs share a few large pages, so that a whole screen is one draw call. It only
/// packs; the graphics device uploads what is new before it draws.
class Atlas {
public:
    static constexpr int kPageSize = 2048;
    /// Smaller copies kept of each page. Entries are aligned and padded so that they do not bleed in any of them.
    static constexpr int kReductions = 2;
    /// The side of the white square in the top left corner of every page.
    static constexpr int kWhiteSize = 8;

    struct Entry {
        int page = 0;
        glm::ivec2 corner;
        Bitmap padded;
    };

    /// The application's atlas. Regions are good until the application ends.
    static const std::shared_ptr<Atlas>& Shared();

    /// Throws when the picture is empty or larger than a page.
    AtlasRegion Add(const Bitmap& picture);
    /// A white spot that fades to nothing at its rim: shadows, motes and glows.
    AtlasRegion SoftDisc();
    int PageCount() const { return shelves.empty() ? 1 : shelves.back().page + 1; }
    const std::vector<Entry>& Entries() const { return entries; }

private:
    struct Shelf {
        int page = 0;
        int top = 0;
        int height = 0;
        int used = 0;
    };

    Shelf& ShelfFor(glm::ivec2 size);

    std::vector<Entry> entries;
    std::vector<Shelf> shelves;
    std::optional<AtlasRegion> softDisc;
};

}  // namespace zarv
