/*
 * Gathers the placed areas and cut-outs of the enabled grounds and hands them to the world, which
 * bakes them when its mesh is next asked for.
 */
#include "engine/navigation/navigation_surface.h"

#include "engine/navigation/navigation_ground.h"
#include "engine/navigation/navigation_world.h"

namespace zarv {

void NavigationSurface::Build() {
    std::vector<Footprint> footprints;
    for (const NavigationGround* ground : FindAllInScenes<NavigationGround>()) {
        if (!ground->Enabled()) continue;
        const Transform& transform = ground->GetTransform();
        for (const GroundShape& area : ground->areas) footprints.push_back(area.Place(transform, false));
        for (const GroundShape& cutOut : ground->cutOuts) footprints.push_back(cutOut.Place(transform, true));
    }
    // Replaces the ground of an earlier build; obstacles are kept apart.
    NavigationWorld::Current().SetGround(std::move(footprints), clearance);
}

}  // namespace zarv
