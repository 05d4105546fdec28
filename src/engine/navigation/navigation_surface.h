#pragma once

#include "engine/scene/object.h"

namespace zarv {

/// Bakes the world's one navigation mesh.
class NavigationSurface : public Component {
public:
    void Describe(Fields& fields) override { fields("clearance", clearance); }

    /// Takes the ground from every enabled `NavigationGround` of the loaded scenes. Tiles that stay the same cost
    /// nothing.
    void Build();

private:
    /// How far agents keep from the edge of the ground and from obstacles.
    float clearance = 0.5f;
};

}  // namespace zarv
