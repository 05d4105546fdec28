#pragma once

#include <map>

#include "engine/model/ground_plan.h"
#include "engine/model/shore.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace zarv {

/// Sand centred on its object, meshed a chunk at a time as it comes into view. Its dunes are mostly shading:
/// the ground stays within `kRelief` of the object's height, so everything can stand at that one height.
class SeaFloor : public Renderer {
public:
    SeaFloor();

    static constexpr float kRelief = 0.2f;

    /// A patch of another colour that melts into the sand around it.
    struct Tint {
        Vec2 center{0};
        float radius = 30;
        Color color;

        void Describe(Fields& fields) { fields("center", center)("radius", radius)("color", color); }
    };

    void Describe(Fields& fields) override;
    void Submit(RenderQueue& queue) override;

    /// The mesh of the chunk that starts so many chunks from the middle, in the object's space. It has a
    /// vertex at every `stride`th row and column.
    Mesh BuildChunk(glm::ivec2 chunk, int stride = 1) const;

private:
    Vertex VertexAt(int column, int row) const;
    Color GroundColor(Vec2 point) const;
    /// 1 on a path, falling to 0 just beside it.
    float Trodden(Vec2 point) const;
    /// Smooth noise from -1 to 1 with hills `size` apart; each `channel` is a landscape of its own.
    float Hills(Vec2 point, float size, std::uint32_t channel) const;

    Vec2 size{300, 300};
    Color sand = Color::Hex(0xF2D9A0);
    Color pathColor = Color::Hex(0xFFF0C8);
    int seed = 1;
    std::vector<Tint> tints;
    std::vector<Strip> paths;
    /// What the floor turns to beyond the shore, so that gaps in a reef do not look like ways through.
    std::optional<Color> inlandColor;
    std::optional<Shore> shore;
    std::map<std::tuple<int, int, int>, std::shared_ptr<const Mesh>> chunks;
};

}  // namespace zarv
