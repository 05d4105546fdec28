/*
 * Builds the navigation surface found at construction, once straight away and again on each bake
 * event; with no surface a bake does nothing.
 */
#include "game/player/controller/nav_mesh_baker.h"

#include "game/app/events/r_event_handler.h"

namespace zarv {

void NavMeshBaker::Construct() {
    navMeshSurface = Find<NavigationSurface>();
    REventHandler::Navigation::event_BakeNavMesh.Add(this, &NavMeshBaker::OnBakeNavMesh);
    OnBakeNavMesh();
}

void NavMeshBaker::OnBakeNavMesh() {
    if (navMeshSurface) navMeshSurface->Build();
}

}  // namespace zarv
