#pragma once

#include <span>
#include <unordered_map>

#include "engine/render/frame_stats.h"
#include "engine/render/gl/objects.h"
#include "engine/render/render_queue.h"

namespace zarv::gl {

/// Draws a queue's meshes, all copies of one mesh in one call. A mesh stays on the device as long as it lives.
class MeshPass {
public:
    MeshPass();

    /// Orders and uploads the frame's meshes. The queue must stay as it is until they are drawn.
    void Prepare(const RenderQueue& queue);
    /// `floorPattern` is the caustics' tile.
    void Draw(RenderQueue::Pass pass, GLuint floorPattern, FrameStats& stats);

private:
    using Item = RenderQueue::MeshItem;

    struct DeviceMesh {
        std::weak_ptr<const Mesh> source;
        Buffer vertices;
        Buffer indices;
        /// Gives meshes an order that does not depend on their addresses.
        std::size_t serial = 0;
    };
    struct Batch {
        const Item* first = nullptr;
        const DeviceMesh* device = nullptr;
        std::size_t firstInstance = 0;
        std::size_t instanceCount = 0;
        std::size_t firstDeformedVertex = 0;
    };

    const DeviceMesh& Upload(const std::shared_ptr<const Mesh>& mesh);
    void SetLight(const RenderQueue& queue) const;
    void DrawBatch(const Batch& batch) const;

    Program program;
    VertexArray layout;
    Buffer instanceBuffer;
    Buffer deformedBuffer;
    std::unordered_map<const Mesh*, DeviceMesh> deviceMeshes;
    std::size_t uploads = 0;
    std::vector<Batch> batches;
};

}  // namespace zarv::gl
