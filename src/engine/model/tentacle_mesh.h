#pragma once

#include "engine/core/math.h"
#include "engine/render/mesh_renderer.h"

namespace zarv {

/// A tapering, suckered limb along a smooth curve through its bones. Only the bones' positions count, so it stretches
/// and coils without pinching, and its suckers stay on the side that the camera sees. The bones are the renderer's
/// `bones`, or else those of the `TailAnimator` on or below this object.
class TentacleMesh : public MeshRenderer {
public:
    void Describe(Fields& fields) override;
    void Submit(RenderQueue& queue) override;

    /// The skin's vertices as the bones stand now, relative to the first bone and along the world's axes.
    std::vector<Vertex> Pose();

private:
    /// Reading a tail's bones poses them, where its last step left that to what draws it.
    std::vector<Vec3> BonePositions();
    /// The straight limb. A vertex's z is the index of the ring that carries it, not a length.
    const Mesh& Skin();
    float RadiusAt(float ring) const;

    /// At scale 1; the object's width scales them.
    float rootRadius = 0.34f;
    float tipRadius = 0.07f;
    Color skinColor = Color::Hex(0xA022D0);
    Color tipColor = Color::Hex(0xE038BE);
    Color suckerColor = Color::Hex(0xFFE3F4);
    std::shared_ptr<const Mesh> skin;
};

}  // namespace zarv
