/*
 * Builds the render queue for a still picture of one model. GatherPortrait loads the mesh, has
 * FrameClosely place a camera from its vertex positions, begins the queue, sets the water and adds
 * the mesh. The water must come before the mesh, because AddMesh tests what it is given against
 * the fog. RenderQueue::End is left to the caller.
 */
#include "engine/render/portrait.h"

#include <fmt/format.h>

#include <limits>

#include "engine/model/recipe.h"

namespace zarv {
namespace {

constexpr float kMargin = 1.06f;
constexpr float kPortraitFieldOfView = 22;
/// Models face +z, so this looks at their face and one flank, from a little above.
constexpr Vec3 kPortraitAngles{24, 232, 0};
/// From over the camera's left shoulder.
constexpr Vec3 kPortraitSun{0.35f, -0.55f, 0.75f};

}  // namespace

View FrameClosely(std::span<const Vec3> points, Quat direction, float fieldOfView) {
    // Dividing by the margin narrows the slope and so moves the eye back: at 90 degrees, points at
    // x = -1 and 1 and depth 0 put the eye 1.06 behind them.
    const float slope = std::tan(glm::radians(fieldOfView) / 2) / kMargin;
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    float farthest = std::numeric_limits<float>::lowest();
    for (const Vec3& point : points) {
        // Where the view's edges, run back through this point, cross the plane of depth zero.
        const Vec3 local = glm::conjugate(direction) * point;
        low = glm::min(low, Vec2(local) + slope * local.z);
        high = glm::max(high, Vec2(local) - slope * local.z);
        farthest = std::max(farthest, local.z);
    }
    if (points.empty()) return {.rotation = direction, .aspect = 1};

    const Vec3 eye((low + high) / 2.0f, -std::max(high.x - low.x, high.y - low.y) / (2 * slope));
    // Twice the farthest point's depth plus one, so the far plane stays beyond the eye even for a
    // single point, on which the eye itself lands.
    const float reach = 2 * (farthest - eye.z) + 1;
    constexpr float kNearShare = 0.01f;
    return {direction * eye, direction, {fieldOfView, reach * kNearShare, reach}, 1};
}

void GatherPortrait(RenderQueue& queue, std::string_view model, int size) {
    const std::shared_ptr<const Mesh> mesh = Recipe::Load(model).WholeMesh();
    if (!mesh) throw ContentError(fmt::format("the model \"{}\" has no shapes to portray", model));
    std::vector<Vec3> points;
    for (const Vertex& vertex : mesh->vertices) points.push_back(vertex.position);
    const View view = FrameClosely(points, FromEuler(kPortraitAngles), kPortraitFieldOfView);

    queue.Begin(view, glm::ivec2(size));
    // The fog starts at the far plane, behind the whole model, and the sun turns with the view.
    queue.atmosphere = {.fogStart = view.lens.farClipPlane,
                        .sunDirection = view.rotation * kPortraitSun,
                        .shallowColor = kWhite,
                        .causticsBrightness = 0};
    queue.AddMesh({.mesh = mesh, .motionStrength = 0});
}

}  // namespace zarv
