/*
 * Turns rectangles, sliced and tiled sprites, sectors and free polygons into packed vertices and
 * triangle indices. Each shape ends in Add, which takes the corners through the transform, cuts
 * them by the clip planes, packs the style into every vertex and fans out triangles. Because the
 * style travels with the vertices, only the choice between computed and textured shading starts a
 * new run. Transform and clip are state that affects later shapes alone, and SetClip reads the
 * transform, so set the transform first.
 */
#include "engine/render/quad_list.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/packed_color.h"
#include "engine/render/sprite.h"

namespace zarv {
namespace {

constexpr std::size_t kMostCorners = 8;
constexpr float kFieldEdge = 0.5f;
/// The lowest edge that the shader still tells from a plain picture's 0.
constexpr float kLowestEdge = 0.02f;
/// As a share of the quad's diagonal.
constexpr float kShineHalfWidth = 0.14f;
// The band spans -1 to 1, so 2 at every corner keeps the whole shape outside it.
constexpr float kNoShine = 2;
constexpr float kMostTiles = 4096;
/// In pixels: a plain quad this large is worth a draw call of its own.
constexpr float kLargeDiagonal = 600;
constexpr QuadRect kWholePicture{{0, 0}, {1, 1}};

// A corner in the list's space. The third part of uv is the distance from the shine's band, so
// that a cut interpolates it along with the place in the atlas.
struct Point {
    Vec3 position;
    Vec3 uv;
    Vec4 color;
};

/// Each of a clip's four cuts may add a corner.
struct Polygon {
    std::array<Point, kMostCorners + 4> points;
    std::size_t count = 0;

    // A full polygon drops further points. Eight corners and four cuts, each adding at most one to
    // a convex shape, just fit.
    void Add(const Point& point) {
        if (count < points.size()) points[count++] = point;
    }

    // Walks round the edges, keeping corners on or inside the plane and adding one wherever an
    // edge crosses it. An empty polygon counts as wholly inside and returns early.
    void Cut(Vec4 plane) {
        const auto side = [&](const Point& point) { return glm::dot(plane, Vec4(point.position, 1)); };
        if (std::all_of(points.begin(), points.begin() + count, [&](const Point& point) { return side(point) >= 0; })) {
            return;
        }
        Polygon kept;
        for (std::size_t i = 0; i < count; ++i) {
            const Point& from = points[i];
            const Point& to = points[(i + 1) % count];
            if (side(from) >= 0) kept.Add(from);
            if ((side(from) >= 0) == (side(to) >= 0)) continue;
            // The sides are distances on one common scale, so planes need no unit normals: from 1
            // to -3 the crossing lies a quarter of the way along.
            const float share = side(from) / (side(from) - side(to));
            kept.Add({glm::mix(from.position, to.position, share), glm::mix(from.uv, to.uv, share),
                      glm::mix(from.color, to.color, share)});
        }
        *this = kept;
    }
};

/// In half-widths of the band. `place` runs from (0, 0) to (1, 1) over the area that shines.
float ShineDistance(Vec2 place, float shine) {
    if (shine <= 0 || shine >= 1) return kNoShine;
    // Runs from 0 at the top left to 1 at the bottom right. At shine 0.5 the band's middle is at
    // 0.5, so the centre of the area gets distance 0.
    const float along = glm::dot(place, Vec2(0.75f, -0.25f)) + 0.25f;
    return (along - glm::mix(-kShineHalfWidth, 1 + kShineHalfWidth, shine)) / kShineHalfWidth;
}

glm::u8vec4 Shading(const QuadStyle& style) {
    // Fattening lowers the edge, since the field grows inwards: dilate 0.1 and an outline of 0.2
    // give edges 0.4 and 0.2. The floor keeps a heavily fattened glyph from being taken for a
    // plain picture.
    const float edge = std::max(kFieldEdge - style.dilate, kLowestEdge);
    const float outlineEdge = std::max(edge - style.outlineWidth, kLowestEdge);
    return PackUnit({style.distanceField ? edge : 0, outlineEdge, style.grey, style.additive ? 0 : 1});
}

}  // namespace

void QuadList::SetClip(const std::optional<QuadRect>& rectangle) {
    clipPlanes.reset();
    if (!rectangle) return;
    const Vec3 across(transform[0]);
    const Vec3 up(transform[1]);
    const Vec3 normal = glm::cross(across, up);
    // The part of one axis that is square to the other, so the planes follow the rectangle's sides
    // even under a skewed transform. Their length doesn't matter to Cut.
    const Vec3 rightward = glm::cross(up, normal);
    const Vec3 upward = glm::cross(normal, across);
    const Vec3 low(transform * Vec4(rectangle->min, 0, 1));
    const Vec3 high(transform * Vec4(rectangle->max, 0, 1));
    // Positive on the inward side: with an identity transform and a left side at x = 10, a point
    // at x = 12 gives 2.
    const auto plane = [](Vec3 inward, Vec3 through) { return Vec4(inward, -glm::dot(inward, through)); };
    clipPlanes = {plane(rightward, low), plane(upward, low), plane(-rightward, high), plane(-upward, high)};
}

void QuadList::AddPolygon(std::span<const QuadCorner> corners, const AtlasRegion& region, const QuadStyle& style) {
    if (corners.size() > kMostCorners) throw std::invalid_argument("A polygon has at most eight corners");
    Add(corners, nullptr, region, style);
}

void QuadList::AddQuad(const std::array<Vec3, 4>& corners, const AtlasRegion& region, const QuadStyle& style) {
    const QuadCorner textured[] = {
        {corners[0], {0, 0}}, {corners[1], {0, 1}}, {corners[2], {1, 1}}, {corners[3], {1, 0}}};
    // No shine area is given, so the band is placed by the corners' uv.
    Add(textured, nullptr, region, style);
}

void QuadList::AddRect(const QuadRect& rectangle, const AtlasRegion& region, const QuadStyle& style) {
    AddPart(rectangle, rectangle, kWholePicture, region, style);
}

void QuadList::AddSliced(const QuadRect& rectangle, const Sprite& sprite, float borderScale, const QuadStyle& style) {
    AddSliced(rectangle, sprite, sprite.Border(), borderScale, style);
}

void QuadList::AddSliced(const QuadRect& rectangle, const Sprite& sprite, Vec4 border, float borderScale,
                         const QuadStyle& style) {
    const AtlasRegion region = sprite.Region();
    if (!sprite || border == Vec4(0)) return AddRect(rectangle, region, style);

    const Vec2 low(border.x, border.y);
    const Vec2 high(border.z, border.w);
    const Vec2 room = rectangle.max - rectangle.min;
    // One scale for both axes, so that round corners stay round when they must shrink.
    float scale = borderScale;
    for (int axis = 0; axis < 2; ++axis) {
        // Skips an axis without borders, which would divide by zero. Borders of 10 and 10 in a
        // room of 12 bring the scale down to 0.6.
        if (low[axis] + high[axis] > 0) scale = std::min(scale, room[axis] / (low[axis] + high[axis]));
    }
    const Vec2 places[] = {rectangle.min, rectangle.min + low * scale, rectangle.max - high * scale, rectangle.max};
    // Uses the unscaled border, so the same part of the picture fills each corner whatever its
    // size on screen.
    const Vec2 uvs[] = {{0, 0}, low / sprite.Size(), 1.0f - high / sprite.Size(), {1, 1}};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Passing the whole rectangle lets one shine band cross all nine parts.
            AddPart(rectangle, {{places[x].x, places[y].y}, {places[x + 1].x, places[y + 1].y}},
                    {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, region, style);
        }
    }
}

void QuadList::AddTiled(const QuadRect& rectangle, const AtlasRegion& region, Vec2 tileSize, const QuadStyle& style) {
    const Vec2 tiles = glm::ceil((rectangle.max - rectangle.min) / tileSize);
    // Written as a negation so that NaN, from an empty rectangle with a zero tile size, also falls
    // back to one stretched picture.
    if (!(tiles.x * tiles.y <= kMostTiles)) return AddRect(rectangle, region, style);
    for (float y = 0; y < tiles.y; ++y) {
        for (float x = 0; x < tiles.x; ++x) {
            const Vec2 from = rectangle.min + Vec2(x, y) * tileSize;
            const Vec2 to = glm::min(rectangle.min + Vec2(x + 1, y + 1) * tileSize, rectangle.max);
            // A last tile cut short shows only its share of the picture: a width of 250 with tiles
            // of 100 gives three columns, the last with uv up to 0.5.
            AddPart(rectangle, {from, to}, {{0, 0}, (to - from) / tileSize}, region, style);
        }
    }
}

void QuadList::AddSector(const QuadRect& rectangle, const AtlasRegion& region, float fromDegrees, float toDegrees,
                         const QuadStyle& style) {
    constexpr float kFullTurn = 360;
    constexpr float kOctant = 45;
    if (fromDegrees > toDegrees) std::swap(fromDegrees, toDegrees);
    if (toDegrees - fromDegrees >= kFullTurn) return AddRect(rectangle, region, style);

    const auto corner = [&](Vec2 uv) { return QuadCorner{{glm::mix(rectangle.min, rectangle.max, uv), 0}, uv}; };
    // Pushes the direction out to the square's edge: 0 degrees gives uv (0.5, 1) and 45 degrees
    // gives the corner (1, 1).
    const auto rim = [&](float degrees) {
        const Vec2 direction(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
        return corner(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    for (float angle = fromDegrees; angle < toDegrees;) {
        // Stops at each multiple of 45 degrees, so that no wedge cuts across a corner of the
        // rectangle: 30 to 100 becomes 30 to 45, 45 to 90 and 90 to 100.
        const float next = std::min((std::floor(angle / kOctant) + 1) * kOctant, toDegrees);
        const QuadCorner wedge[] = {corner({0.5f, 0.5f}), rim(angle), rim(next)};
        Add(wedge, &rectangle, region, style);
        angle = next;
    }
}

void QuadList::Clear() {
    transform = Mat4(1);
    clipPlanes.reset();
    vertices.clear();
    indices.clear();
    runs.clear();
}

void QuadList::AddPart(const QuadRect& whole, const QuadRect& part, const QuadRect& uv, const AtlasRegion& region,
                       const QuadStyle& style) {
    // Parts without area are common in sliced sprites, where a side may have no border.
    if (part.min.x == part.max.x || part.min.y == part.max.y) return;
    const QuadCorner corners[] = {{{part.min, 0}, uv.min},
                                  {{part.min.x, part.max.y, 0}, {uv.min.x, uv.max.y}},
                                  {{part.max, 0}, uv.max},
                                  {{part.max.x, part.min.y, 0}, {uv.max.x, uv.min.y}}};
    Add(corners, &whole, region, style);
}

void QuadList::Add(std::span<const QuadCorner> corners, const QuadRect* shineArea, const AtlasRegion& region,
                   const QuadStyle& style) {
    if (style.color.a <= 0) return;
    Polygon polygon;
    for (const QuadCorner& corner : corners) {
        // Measured before the transform, in the same local space as the shine area.
        const Vec2 place =
            shineArea ? (Vec2(corner.position) - shineArea->min) / (shineArea->max - shineArea->min) : corner.uv;
        polygon.Add({Vec3(transform * Vec4(corner.position, 1)),
                     {region.At(corner.uv), ShineDistance(place, style.shine)},
                     Channels(corner.color) * Channels(style.color)});
    }
    // The planes are in the list's space, so the cut has to follow the transform.
    if (clipPlanes) {
        for (const Vec4& plane : *clipPlanes) polygon.Cut(plane);
    }
    if (polygon.count < 3) return;

    const auto first = static_cast<std::uint32_t>(vertices.size());
    const glm::u8vec4 shading = Shading(style);
    const glm::u8vec4 outline = style.outlineWidth > 0 ? PackUnit(Channels(style.outlineColor)) : glm::u8vec4(0);
    const auto page = static_cast<float>(std::max(region.page, 0));
    for (const Point& point : std::span(polygon.points).first(polygon.count)) {
        vertices.push_back({point.position, point.uv, PackUnit(point.color), outline, shading, page});
    }
    // A fan from the first corner, which needs a convex shape: five corners give (0, 1, 2), (0, 2,
    // 3) and (0, 3, 4), offset by `first`.
    for (std::uint32_t i = 2; i < polygon.count; ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
    // Taken after clipping; for an uncut quad, corners 0 and 2 are its diagonal.
    const bool large = glm::distance(polygon.points[0].position, polygon.points[2].position) > kLargeDiagonal;
    const bool plain = region.page == AtlasRegion::kAnyPage && style.grey == 0 && style.shine == 0;
    AppendRun(runs, {region.page == AtlasRegion::kComputedDisc || (large && plain), 3 * (polygon.count - 2)});
}

void QuadList::AppendRun(std::vector<Run>& runs, Run run) {
    // Only the last run may grow, since joining an earlier one would change the drawing order.
    if (runs.empty() || runs.back().computed != run.computed) {
        runs.push_back(run);
    } else {
        runs.back().indexCount += run.indexCount;
    }
}

}  // namespace zarv
