#pragma once

#include <optional>
#include <span>

#include "engine/render/frame_stats.h"
#include "engine/render/gl/objects.h"
#include "engine/render/quad_list.h"

namespace zarv::gl {

/// Draws quad lists, a call for each change of shader, and keeps the atlas's pages on the device as one array.
class QuadPass {
public:
    struct Placement {
        Mat4 toClip{1};
        bool depthTested = false;
        /// Draws the shapes this much nearer to `eye` without moving them on screen, so that dunes do not cut them.
        float lift = 0;
        Vec3 eye;
        /// Spares the pixels where a shadow caster is in front, as though the casters were drawn after.
        bool underCasters = false;
    };

    QuadPass();

    void Draw(std::span<const QuadList* const> lists, const Placement& placement, FrameStats& stats);

private:
    void UploadAtlas();
    /// An array cannot grow, so this replaces it with an empty one.
    void AllocatePages(int count);

    Program textured;
    Program disc;
    VertexArray layout;
    Buffer vertexBuffer;
    Buffer indexBuffer;
    std::weak_ptr<Atlas> uploadedAtlas;
    std::size_t uploadedEntries = 0;
    std::optional<Texture> pages;
    int pageCount = 0;
    std::vector<QuadList::PackedVertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace zarv::gl
