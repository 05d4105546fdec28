#pragma once

#include <span>

#include "engine/render/render_queue.h"

namespace zarv {

struct BandPoint {
    Vec3 position;
    float width = 0;
    float alpha = 1;
};

/// Queues a band through the points: flat on the ground layer, otherwise turned to the camera. The material's texture
/// repeats along it every `tileLength` units.
void SubmitBand(RenderQueue& queue, std::span<const BandPoint> points, const Material& material, float tileLength,
                WorldLayer layer, int order);

}  // namespace zarv
