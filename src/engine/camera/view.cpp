#include "engine/camera/view.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/fields.h"

namespace zarv {
namespace {

/// Half the width and height of what is seen at a depth of one.
Vec2 HalfSize(const View& view) {
    return std::tan(glm::radians(view.lens.fieldOfView) / 2) * Vec2(view.aspect, 1);
}

/// A window laid on its side sees this share of the lens's height, which draws the creature as many pixels large on a
/// window as tall as an upright phone is wide as the phone does.
constexpr float kWideShare = 0.75f;

}  // namespace

float UprightShare(float aspect) {
    // Up to a square, the taller side sees what the phone's height does; a wider window sees that across its width,
    // until it is wide enough to see less from top to bottom than `kWideShare` would give.
    if (aspect <= 1) return 1;
    return std::max(kWideShare, 1 / aspect);
}

float SeenFieldOfView(const Lens& lens, float aspect) {
    const float share = UprightShare(aspect) * lens.widening;
    if (share == 1) return lens.fieldOfView;
    return glm::degrees(2 * std::atan(std::tan(glm::radians(lens.fieldOfView) / 2) * share));
}

void Lens::Describe(Fields& fields) {
    fields("fieldOfView", fieldOfView)("nearClipPlane", nearClipPlane)("farClipPlane", farClipPlane);
    fields("lensShift", lensShift)("dutch", dutch);
}

Mat4 View::WorldToClip() const {
    Mat4 projection =
        glm::perspectiveLH_NO(glm::radians(lens.fieldOfView), aspect, lens.nearClipPlane, lens.farClipPlane);
    projection[2].x = -2 * lens.lensShift.x;
    projection[2].y = -2 * lens.lensShift.y;
    return projection * glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
}

Frustum View::GetFrustum() const {
    const Mat4 rows = glm::transpose(WorldToClip());
    Frustum frustum{{rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1], rows[3] + rows[2],
                     rows[3] - rows[2]}};
    for (Vec4& plane : frustum.planes) plane /= glm::length(Vec3(plane));
    return frustum;
}

Vec3 View::WorldToViewport(Vec3 point) const {
    const Vec3 local = glm::conjugate(rotation) * (point - position);
    if (local.z == 0) return {};
    return {Vec2(local) / (2 * local.z * HalfSize(*this)) + 0.5f - lens.lensShift, local.z};
}

Vec3 View::ViewportToWorld(Vec3 point) const {
    const Vec2 offset = (Vec2(point) - 0.5f + lens.lensShift) * 2.0f * point.z * HalfSize(*this);
    return position + rotation * Vec3(offset, point.z);
}

bool Frustum::Touches(Vec3 center, float radius) const {
    return std::ranges::all_of(planes, [&](Vec4 plane) { return glm::dot(plane, Vec4(center, 1)) >= -radius; });
}

bool Frustum::Touches(Vec3 center, float radius, std::uint8_t& outside) const {
    const auto within = [&](std::size_t at) { return glm::dot(planes[at], Vec4(center, 1)) >= -radius; };
    if (!within(outside)) return false;
    for (std::size_t at = 0; at < planes.size(); ++at) {
        if (at != outside && !within(at)) {
            outside = static_cast<std::uint8_t>(at);
            return false;
        }
    }
    return true;
}

}  // namespace zarv
