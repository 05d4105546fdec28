/*
 * Redraws a navigation path between two moving points every frame while shown. Show and Hide only
 * switch the flag, and SetPoints only stores the ends, so OnLateUpdate does all the drawing.
 */
#include "game/progression/guidance/two_point_line_drawer.h"

#include "engine/navigation/navigation.h"
#include "engine/scene/object.h"

namespace zarv {

namespace {

constexpr float kLineHeight = 0.75f;

}  // namespace

void TwoPointLineDrawer::OnCreate() {
    lineRenderer = Require<LineRenderer>();
    Clear();
}

void TwoPointLineDrawer::OnLateUpdate() {
    if (!isShowing || !pointA || !pointB) return;
    float& offset = lineRenderer->GetMaterial().textureOffset.x;
    // Keeps the offset from 0 up to 1: from 0.1, a step of 0.3 gives 0.8.
    offset = glm::fract(offset - flowSpeed * Time::Delta());

    NavigationPath path = Navigation::CalculatePath(pointA->Position(), pointB->Position());
    // With no valid path the last line stays as it was.
    if (path.status == PathStatus::Invalid) return;
    for (Vec3& corner : path.corners) corner.y = kLineHeight;
    lineRenderer->SetPositions(std::move(path.corners));
}

void TwoPointLineDrawer::Clear() {
    // The points go first; otherwise the next update would draw the line again while isShowing is
    // set.
    SetPoints(nullptr, nullptr);
    lineRenderer->SetPositionCount(0);
}

void TwoPointLineDrawer::SetPoints(Ref<Transform> from, Ref<Transform> to) {
    pointA = from;
    pointB = to;
}

}  // namespace zarv
