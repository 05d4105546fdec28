#pragma once

#include "engine/navigation/navigation_surface.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// Bakes the navigation surface on its object whenever a level asks for it.
class NavMeshBaker : public RBehaviour {
public:
    void Construct();
    void OnBakeNavMesh();

private:
    Ref<NavigationSurface> navMeshSurface;
};

}  // namespace zarv
