#pragma once

#include "engine/render/mesh_renderer.h"

namespace zarv {

/// Draws a model of coils with one blend shape, which draws them back into a point on top of what they hold.
class ArmCoil : public MeshRenderer {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    std::string model;
};

}  // namespace zarv
