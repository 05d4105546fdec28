#pragma once

#include <span>

#include "engine/render/render_queue.h"

namespace zarv {

/// What the meshes of a frame may have, which leaves a few thousand of its 60,000 for shadows, labels and the interface.
inline constexpr int kMeshTriangleBudget = 52000;

/// Gives each item the coarsest mesh that strays from it by less than a pixel, and then, while the items have more
/// triangles than the budget, coarser ones to those on which that shows least: the small, the distant and the fogged.
/// The floor and what is deformed stay as they are. An item may be left with an empty mesh.
void FitToBudget(std::span<RenderQueue::MeshItem> items, const RenderQueue& frame);

}  // namespace zarv
