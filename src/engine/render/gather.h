#pragma once

#include "engine/render/render_queue.h"

namespace zarv {

/// Fills the queue with what the main camera sees now. Without a camera, only the screen's own shapes show.
void GatherFrame(RenderQueue& queue);

}  // namespace zarv
