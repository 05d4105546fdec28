#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/atlas.h"

namespace zarv {

class Sprite;

/// A rectangle in a quad list's local space, y up.
struct QuadRect {
    Vec2 min;
    Vec2 max;
};

/// How a quad is shaded. No choice here costs a draw call.
struct QuadStyle {
    Color color{1, 1, 1, 1};
    /// 0 keeps the colours, 1 is all grey.
    float grey = 0;
    /// Adds light to what is behind it in place of covering it.
    bool additive = false;
    /// Where a bright diagonal band stands: it enters the quad at 0 and has left it at 1.
    float shine = 0;
    /// The picture's alpha is a signed distance, 0.5 on the shape's edge and more inside: a glyph.
    bool distanceField = false;
    /// Distance fields only, in the field's own 0 to 0.5: how far the shape is fattened, and its outline beyond that.
    float dilate = 0;
    float outlineWidth = 0;
    /// Its alpha is multiplied by the quad's.
    Color outlineColor{0, 0, 0, 1};
};

struct QuadCorner {
    Vec3 position;
    /// From (0, 0) at the picture's bottom left to (1, 1) at its top right.
    Vec2 uv;
    /// Multiplied by the style's colour.
    Color color{1, 1, 1, 1};
};

/// Flat textured shapes, drawn in the order they were added and from both sides.
class QuadList {
public:
    struct PackedVertex {
        Vec3 position;
        /// The place in the atlas, then the distance from the shine's band.
        Vec3 uv;
        glm::u8vec4 color;
        glm::u8vec4 outlineColor;
        /// A distance field's edge (0 for a plain picture), its outline's edge, grey, and opacity (0 when additive).
        glm::u8vec4 shading;
        float page = 0;
    };
    /// Consecutive triangles that one shader draws.
    struct Run {
        /// They read no picture; see `AtlasRegion::kComputedDisc`.
        bool computed = false;
        std::size_t indexCount = 0;
    };

    /// Takes what is added from now on from its local space to the list's: the world, or the screen's pixels.
    void SetTransform(const Mat4& localToList) { transform = localToList; }
    /// Cuts what is added from now on to a rectangle in the local space of the present transform. The cut stays where
    /// it is when the transform changes afterwards.
    void SetClip(const std::optional<QuadRect>& rectangle);

    /// A convex polygon of three to eight corners, in order around it.
    void AddPolygon(std::span<const QuadCorner> corners, const AtlasRegion& region, const QuadStyle& style);
    /// Bottom left, top left, top right, bottom right.
    void AddQuad(const std::array<Vec3, 4>& corners, const AtlasRegion& region, const QuadStyle& style);
    void AddRect(const QuadRect& rectangle, const AtlasRegion& region, const QuadStyle& style);
    /// The sprite's border keeps its size times `borderScale`, and shrinks only when the rectangle is too small.
    void AddSliced(const QuadRect& rectangle, const Sprite& sprite, float borderScale, const QuadStyle& style);
    /// The same with a border of the caller's: left, bottom, right, top, in the sprite's pixels.
    void AddSliced(const QuadRect& rectangle, const Sprite& sprite, Vec4 border, float borderScale,
                   const QuadStyle& style);
    /// Repeats the picture from the bottom left corner, cutting the last row and column.
    void AddTiled(const QuadRect& rectangle, const AtlasRegion& region, Vec2 tileSize, const QuadStyle& style);
    /// The slice of the picture between two angles about its middle, in degrees clockwise from the top.
    void AddSector(const QuadRect& rectangle, const AtlasRegion& region, float fromDegrees, float toDegrees,
                   const QuadStyle& style);

    /// Empties the list and forgets its transform and clip, keeping its memory.
    void Clear();
    const std::vector<PackedVertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const std::vector<Run>& Runs() const { return runs; }
    /// Lengthens the last run when one shader serves both.
    static void AppendRun(std::vector<Run>& runs, Run run);

private:
    void AddPart(const QuadRect& whole, const QuadRect& part, const QuadRect& uv, const AtlasRegion& region,
                 const QuadStyle& style);
    void Add(std::span<const QuadCorner> corners, const QuadRect* shineArea, const AtlasRegion& region,
             const QuadStyle& style);

    Mat4 transform{1};
    /// In the list's space; a point is kept where it is on the positive side of all four.
    std::optional<std::array<Vec4, 4>> clipPlanes;
    std::vector<PackedVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Run> runs;
};

}  // namespace zarv
