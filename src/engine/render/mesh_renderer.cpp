/*
 * Turns a mesh into a draw for the queue at each submission. The mesh may come from a source that
 * runs on first need, so `GetMesh` goes before whatever reads `mesh`. Bounds are tested against
 * the view before vertices are deformed, which spares that work for what is out of sight.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/time.h"
#include "engine/render/render_queue.h"
#include "engine/render/scatter_hash.h"

namespace zarv {
namespace {

/// How far outside the view a mesh may be and still have its shadow fall inside.
constexpr float kShadowReach = 4;

}  // namespace

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("shadow", shadow)("bones", bones)("blendShapeWeights", blendShapeWeights);
    fields("motionSpeed", motionSpeed)("motionStrength", motionStrength);
}

void MeshRenderer::Submit(RenderQueue& queue) {
    if (!GetMesh()) return;
    const std::vector<Mat4> skin = SkinMatrices();
    // Skin matrices already lead to world space, so a skinned mesh is drawn with the identity.
    MeshDraw draw{.localToWorld = skin.empty() ? GetTransform().WorldMatrix() : Mat4(1)};

    BoundingSphere bounds = mesh->bounds.Transformed(skin.empty() ? draw.localToWorld : skin.front());
    for (const Mat4& bone : skin) bounds = bounds.Joined(mesh->bounds.Transformed(bone));
    if (shadow > 0) bounds.radius += kShadowReach;
    if (!queue.IsVisible(bounds)) return;

    const bool shaped =
        !mesh->blendShapes.empty() && std::ranges::any_of(blendShapeWeights, [](float weight) { return weight != 0; });
    if (shaped || !skin.empty()) draw.deformed = mesh->Deform(blendShapeWeights, skin);
    const float start = motionPhase.value_or(ScatterHash(GetHandle().slot).x);
    // Whole cycles are dropped in double precision, before the cast: 10.3 seconds at 1.5 cycles a
    // second is 15.45 cycles, of which 0.45 is kept.
    draw.motionPhase = start + static_cast<float>(std::fmod(MotionTime() * mesh->motion.frequency, 1));
    draw.motionStrength = motionStrength;
    draw.mesh = mesh;
    draw.material = &GetMaterial();
    draw.shadow = shadow;
    queue.AddMesh(std::move(draw));
}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> value) {
    mesh = std::move(value);
    meshSource = nullptr;
}

void MeshRenderer::SetMeshSource(MeshSource value) {
    mesh = nullptr;
    meshSource = std::move(value);
}

const std::shared_ptr<const Mesh>& MeshRenderer::GetMesh() {
    if (meshSource) mesh = std::exchange(meshSource, nullptr)();
    return mesh;
}

float MeshRenderer::BlendShapeWeight(int index) const {
    return index >= 0 && index < std::ssize(blendShapeWeights) ? blendShapeWeights[index] : 0;
}

void MeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index >= std::ssize(blendShapeWeights)) blendShapeWeights.resize(index + 1);
    blendShapeWeights.at(index) = weight;
}

void MeshRenderer::SetMotionSpeed(float value) {
    // This must run while `motionSpeed` is still the old one. At second 10, going from speed 1 to
    // 3 with no offset yet gives 10 - 30 = -20, and -20 + 10 * 3 is 10 as before.
    motionTimeOffset = MotionTime() - Time::Now() * value;
    motionSpeed = value;
}

double MeshRenderer::MotionTime() const {
    return motionTimeOffset + Time::Now() * motionSpeed;
}

std::vector<Mat4> MeshRenderer::SkinMatrices() const {
    std::vector<Mat4> matrices;
    for (std::size_t i = 0; i < std::min(bones.size(), mesh->bindPoses.size()); ++i) {
        // A missing bone falls back to the object's own transform, without the bind pose.
        matrices.push_back(bones[i] ? bones[i]->WorldMatrix() * mesh->bindPoses[i] : GetTransform().WorldMatrix());
    }
    return matrices;
}

}  // namespace zarv
