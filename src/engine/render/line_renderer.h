#pragma once

#include <vector>

#include "engine/render/render_queue.h"
#include "engine/render/renderer.h"

namespace zarv {

/// A band through points, turned to the camera, or flat when on the ground layer. Its material's texture repeats
/// along it, and slides toward the first point as the texture offset grows.
class LineRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Submit(RenderQueue& queue) override;

    int PositionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count) { positions.resize(count); }
    Vec3 GetPosition(int index) const { return positions.at(index); }
    void SetPosition(int index, Vec3 position) { positions.at(index) = position; }
    void SetPositions(std::vector<Vec3> value) { positions = std::move(value); }
    void SetWidth(float value) { width = value; }

private:
    std::vector<Vec3> positions{Vec3(0), Vec3(0)};
    bool useWorldSpace = true;
    float width = 0.5f;
    /// The length of one repeat of the texture.
    float tileLength = 1;
    WorldLayer layer = WorldLayer::Scene;
    int sortingOrder = 0;
};

}  // namespace zarv
