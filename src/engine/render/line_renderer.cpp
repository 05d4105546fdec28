/*
 * Builds the band's points anew at each submission, taking them through the object's transform
 * unless `useWorldSpace` is set, and leaves the shaping to `SubmitBand`, with the same width at
 * every point.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/band.h"

namespace zarv {

void LineRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("positions", positions)("useWorldSpace", useWorldSpace)("width", width)("tileLength", tileLength);
    fields("layer", layer)("sortingOrder", sortingOrder);
}

void LineRenderer::Submit(RenderQueue& queue) {
    std::vector<BandPoint> points;
    for (const Vec3& position : positions) {
        points.push_back({useWorldSpace ? position : GetTransform().TransformPoint(position), width});
    }
    SubmitBand(queue, points, GetMaterial(), tileLength, layer, sortingOrder);
}

}  // namespace zarv
