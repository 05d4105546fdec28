#pragma once

#include "engine/navigation/navigation_surface.h"
#include "engine/scene/bound_call.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// Lets content rebuild a navigation surface, after it has switched ground on or off. The bake at the start of a level
/// is `NavMeshBaker`'s.
class ManualNavMeshBaker : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("navMeshSurface", navMeshSurface); }
    void DescribeOperations(Operations& operations) override { operations("Build", this, &ManualNavMeshBaker::Build); }

    void Build() { navMeshSurface->Build(); }

private:
    Ref<NavigationSurface> navMeshSurface;
};

}  // namespace zarv
