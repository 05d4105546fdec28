#pragma once

#include "engine/render/render_queue.h"

namespace zarv {

/// A square view from `direction` (the way it looks) that the points fill, leaving a small margin.
View FrameClosely(std::span<const Vec3> points, Quat direction, float fieldOfView);

/// Fills the queue with a model alone, three-quarters on, in clear water.
void GatherPortrait(RenderQueue& queue, std::string_view model, int size);

}  // namespace zarv
