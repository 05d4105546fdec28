#pragma once

#include <optional>

#include "engine/model/scatter_layer.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace zarv {

/// Scenery strewn by seeded rules. It makes no objects, and does nothing at all until a frame is drawn. It is laid out
/// where its object stands at that moment and stays there.
class Scatter : public Drawable {
public:
    void Describe(Fields& fields) override {
        fields("seed", seed)("within", within)("keepClear", keepClear)("layers", layers);
    }
    void Submit(RenderQueue& queue) override;

private:
    struct Piece {
        std::shared_ptr<const Mesh> mesh;
        Mat4 localToWorld;
        Color color;
        float shadow;
    };
    /// Neighbouring pieces, passed over together when out of sight.
    struct Chunk {
        BoundingSphere bounds;
        std::vector<Piece> pieces;
    };

    std::vector<Chunk> LayOut() const;

    int seed = 1;
    /// When set, nothing is strewn beyond the rim of the ground on or below this object.
    Ref<Transform> within;
    std::vector<Strip> keepClear;
    std::vector<ScatterLayer> layers;
    std::optional<std::vector<Chunk>> chunks;
};

}  // namespace zarv
