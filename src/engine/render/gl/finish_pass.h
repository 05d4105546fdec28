#pragma once

#include "engine/render/frame_stats.h"
#include "engine/render/gl/objects.h"
#include "engine/render/render_queue.h"

namespace zarv::gl {

/// Copies the drawn world to the screen, smoothing its edges and adding light shafts and the vignette on the way.
class FinishPass {
public:
    FinishPass();

    /// Draws into the bound framebuffer.
    void Draw(const RenderQueue& queue, const Target& world, FrameStats& stats);

private:
    Program program;
    VertexArray layout;
    Buffer indexBuffer;
};

}  // namespace zarv::gl
