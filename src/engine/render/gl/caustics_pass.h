#pragma once

#include <optional>

#include "engine/render/frame_stats.h"
#include "engine/render/gl/objects.h"
#include "engine/render/render_queue.h"

namespace zarv::gl {

/// Animates one small tile of caustics, so that the meshes need a single texture read for them. The same tile carries
/// the sand's ripples in its green channel.
class CausticsPass {
public:
    /// The side of the tile, in the world.
    static constexpr float kTileUnits = 13;

    CausticsPass();

    void Draw(const RenderQueue& queue, FrameStats& stats);
    GLuint Tile() const { return tile.Color(); }

private:
    void UsePattern(const Sprite& sprite);

    Program program;
    Program ripples;
    VertexArray layout;
    Target tile;
    Texture pattern;
    std::optional<Sprite> patternSource;
    /// The time of the water that the tile shows.
    std::optional<double> shownTime;
};

}  // namespace zarv::gl
