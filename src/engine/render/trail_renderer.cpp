/*
 * Records where the object has been and draws those places as one band. OnLateUpdate ages the
 * points, drops the old and adds new ones; Submit only reads them, so the trail's shape does not
 * depend on how many frames are drawn.
 */
#include "engine/render/trail_renderer.h"

#include "engine/core/time.h"
#include "engine/render/band.h"

namespace zarv {

void TrailRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("seconds", seconds)("width", width)("spacing", spacing)("emitting", emitting);
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    // Without this, a trail enabled again elsewhere could stretch from the old place to the new
    // one.
    Clear();
}

void TrailRenderer::OnLateUpdate() {
    // All points age alike and new ones enter at the front, so the oldest is at the back and the
    // loop below can stop at the first that is young enough.
    for (Point& point : points) point.age += Time::Delta();
    while (!points.empty() && points.back().age >= seconds) points.pop_back();
    const Vec3 position = GetTransform().Position();
    if (emitting && (points.empty() || glm::distance(points.front().position, position) >= spacing)) {
        points.push_front({position});
    }
}

void TrailRenderer::Submit(RenderQueue& queue) {
    constexpr float kTileLength = 1;
    std::vector<BandPoint> band;
    const Vec3 head = GetTransform().Position();
    // Joins the band to the object itself, which may have moved up to a spacing beyond the newest
    // point.
    if (emitting && !points.empty() && points.front().position != head) band.push_back({head, width});
    for (const Point& point : points) {
        // The share of life left: at age 0.125 of 0.5 seconds it is 0.75, so a width of 0.4
        // becomes 0.3.
        const float left = 1 - InverseLerp(0, seconds, point.age);
        band.push_back({point.position, width * left, left});
    }
    SubmitBand(queue, band, GetMaterial(), kTileLength, WorldLayer::Scene, 0);
}

}  // namespace zarv
