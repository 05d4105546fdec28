/*
 * Builds a straight limb with suckers once, then bends a copy of it along the bones for every
 * draw. Submit reads the joints, has Pose move the vertices, and adds a shadow for each stretch
 * between two joints. Pose draws a smooth curve through the joints with one frame for each ring of
 * the skin, and a vertex finds its frame by its z. Ring numbers therefore tie Skin, Pose and
 * RadiusAt together and have to change together.
 */
#include "engine/model/tentacle_mesh.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/transform.hpp>

#include "engine/animation/tail_animator.h"
#include "engine/model/solids.h"
#include "engine/model/spline.h"
#include "engine/render/render_queue.h"
#include "engine/scene/transform.h"

namespace zarv {
namespace {

constexpr int kRings = 22;
constexpr int kSides = 7;
constexpr int kSuckerSides = 6;
constexpr int kFirstSuckerRing = 5;
constexpr float kLongestReach = 40;

/// A cross-section's place and axes.
struct Frame {
    Vec3 origin;
    glm::mat3 axes;
};

/// Frames along the curve that keep their tops as near the sky as the curve allows without a sudden twist.
std::vector<Frame> FramesAlong(const std::vector<Vec3>& curve) {
    constexpr float kRighting = 0.5f;
    std::vector<Frame> frames;
    Vec3 up = kUp;
    Vec3 forward = kForward;
    for (std::size_t index = 0; index < curve.size(); ++index) {
        const Vec3 onward =
            Normalized(curve[std::min(index + 1, curve.size() - 1)] - curve[index == 0 ? 0 : index - 1]);
        // Where neighbouring points coincide there is no direction, so the last one found is kept.
        if (onward != Vec3(0)) forward = onward;
        // The previous up carries over from frame to frame and is pulled a little towards the sky
        // each time, so a twist fades over several rings. The cross product vanishes when the
        // curve runs along that blend.
        Vec3 right = Normalized(glm::cross(up + kUp * kRighting, forward));
        if (right == Vec3(0)) right = kRight;
        up = glm::cross(forward, right);
        frames.push_back({curve[index], {right, up, forward}});
    }
    return frames;
}

/// A pale pad with a rosy dimple, lying on the ground plane.
Surface Sucker(float radius, Vec3 rimColor, Vec3 dimpleColor) {
    const Vec2 profile[] = {{radius, -radius * 0.25f}, {radius * 0.68f, radius * 0.3f}, {0, radius * 0.12f}};
    Surface sucker = solids::Lathe(profile, {kSuckerSides});
    // The underside would lie against the skin, so its faces are dropped.
    std::erase_if(sucker.faces, [](const Face& face) { return face.AreaVector().y < 0; });
    sucker.ForEachCorner([&](Corner& corner) {
        corner.color = corner.along == 1 ? dimpleColor : rimColor;
        corner.normal = kUp;
        corner.tint = 0;
    });
    return sucker;
}

}  // namespace

void TentacleMesh::Describe(Fields& fields) {
    MeshRenderer::Describe(fields);
    fields("rootRadius", rootRadius)("tipRadius", tipRadius);
    fields("skinColor", skinColor)("tipColor", tipColor)("suckerColor", suckerColor);
}

void TentacleMesh::Submit(RenderQueue& queue) {
    const std::vector<Vec3> joints = BonePositions();
    if (joints.size() < 2) return;

    std::vector<Vertex> posed = Pose();
    // Pose has already applied the bones' directions and the object's width, so only the first
    // joint's position is left for the matrix.
    queue.AddMesh({.mesh = skin,
                   .localToWorld = glm::translate(joints.front()),
                   .material = &GetMaterial(),
                   .deformed = std::move(posed)});

    constexpr float kShadowDarkness = 0.1f;
    const float width = GetTransform().WorldScale().x;
    for (std::size_t index = 1; index < joints.size(); ++index) {
        const Vec3 leg = Flat(joints[index] - joints[index - 1]);
        // Joints are spread over the rings to find the thickness: with 5 joints, the leg that ends
        // at joint 2 takes the radius at ring 22 * 2 / 5 = 8.8.
        const float radius = RadiusAt(static_cast<float>(kRings * index) / joints.size()) * width;
        queue.AddShadow(joints[index] - leg / 2.0f, Normalized(glm::cross(kUp, leg)) * radius * 2.5f, leg * 1.3f,
                        kShadowDarkness);
    }
}

std::vector<Vertex> TentacleMesh::Pose() {
    std::vector<Vertex> vertices = Skin().vertices;
    const std::vector<Vec3> joints = BonePositions();
    if (joints.size() < 2) return vertices;

    const std::vector<Frame> frames = FramesAlong(Resample<Vec3>(joints, kRings));
    const float width = GetTransform().WorldScale().x;
    for (Vertex& vertex : vertices) {
        // Rounding gives a whole sucker to the ring it sits on, so it moves rigidly and does not
        // bend, as long as it reaches less than half a ring along z. The tip's end lies past the
        // last ring, and the clamp ties it to that ring.
        const int ring = std::clamp(static_cast<int>(std::lround(vertex.position.z)), 0, kRings - 1);
        const Frame& frame = frames[ring];
        const Vec3 offset = vertex.position - Vec3(0, 0, ring);
        vertex.position = frame.origin - joints.front() + frame.axes * offset * width;
        vertex.normal = frame.axes * vertex.normal;
    }
    return vertices;
}

std::vector<Vec3> TentacleMesh::BonePositions() {
    TailAnimator* tail = Bones().empty() ? FindInChildren<TailAnimator>() : nullptr;
    std::vector<Vec3> positions;
    for (const Ref<Transform>& bone : tail ? tail->Bones() : Bones()) {
        if (bone) positions.push_back(bone->Position());
    }
    return positions;
}

const Mesh& TentacleMesh::Skin() {
    if (skin) return *skin;

    std::vector<Vec4> sections;
    for (int ring = 0; ring < kRings; ++ring) sections.emplace_back(ring, RadiusAt(ring), RadiusAt(ring), 0);
    // A last section without width closes the tip, one tip radius beyond the last ring: z is 21.07
    // at the default size.
    sections.emplace_back(kRings - 1 + tipRadius, 0, 0, 0);
    Surface surface = solids::Loft(sections, {kSides});
    surface.ForEachCorner([&](Corner& corner) { corner.color = ToVector(Lerp(skinColor, tipColor, corner.along)); });

    constexpr float kSuckerShare = 0.44f;
    constexpr float kStaggerDegrees = 24;
    for (int ring = kFirstSuckerRing; ring < kRings - 1; ++ring) {
        const float radius = RadiusAt(ring);
        const float lean = glm::radians(ring % 2 == 0 ? kStaggerDegrees : -kStaggerDegrees);
        Surface sucker = Sucker(radius * kSuckerShare, ToVector(suckerColor), ToVector(tipColor));
        // The pad is first lifted almost to the skin's surface at its ring, then swung about the
        // limb's axis, to one side on even rings and to the other on odd ones.
        sucker.Apply(glm::rotate(lean, kForward) * glm::translate(Vec3(0, radius * 0.94f, ring)));
        surface.Append(sucker);
    }

    Mesh mesh = surface.ToMesh();
    // These replace the bounds that ToMesh worked out, which fit only the straight limb and not
    // where the bones may take it.
    mesh.bounds = {Vec3(0), kLongestReach};
    skin = std::make_shared<const Mesh>(std::move(mesh));
    return *skin;
}

// Ring 0 has the root's radius and ring 21 the tip's; halfway, the default radii give about 0.21.
float TentacleMesh::RadiusAt(float ring) const {
    constexpr float kTaper = 1.05f;
    return std::lerp(rootRadius, tipRadius, std::pow(Clamp01(ring / (kRings - 1)), kTaper));
}

}  // namespace zarv
