#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace zarv {

/// Draws a mesh at its object's transform, or stretched over bones.
class MeshRenderer : public Renderer {
public:
    using MeshSource = std::function<std::shared_ptr<const Mesh>()>;

    void Describe(Fields& fields) override;
    void Submit(RenderQueue& queue) override;

    void SetMesh(std::shared_ptr<const Mesh> value);
    /// The source is called once, when the mesh is first needed.
    void SetMeshSource(MeshSource value);
    const std::shared_ptr<const Mesh>& GetMesh();

    /// One for each of the mesh's bind poses. With bones, the object's own transform does not place the mesh.
    void SetBones(std::vector<Ref<Transform>> value) { bones = std::move(value); }
    const std::vector<Ref<Transform>>& Bones() const { return bones; }

    /// 0 to 100. A weight for a shape that the mesh lacks is kept and changes nothing.
    float BlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    /// 0 to 1: how dark the soft shadow on the floor beneath it is.
    float Shadow() const { return shadow; }
    void SetShadow(float darkness) { shadow = darkness; }

    /// Multiply the speed and the reach of the mesh's own motion. Changing the speed makes no jump.
    void SetMotionSpeed(float value);
    void SetMotionStrength(float value) { motionStrength = value; }
    /// In cycles. Each renderer starts somewhere of its own; parts that must bend together are given the same.
    void SetMotionPhase(float cycles) { motionPhase = cycles; }

private:
    /// Seconds of motion played so far.
    double MotionTime() const;
    std::vector<Mat4> SkinMatrices() const;

    std::shared_ptr<const Mesh> mesh;
    MeshSource meshSource;
    std::vector<Ref<Transform>> bones;
    std::vector<float> blendShapeWeights;
    float shadow = 0;
    float motionSpeed = 1;
    float motionStrength = 1;
    std::optional<float> motionPhase;
    double motionTimeOffset = 0;
};

}  // namespace zarv
