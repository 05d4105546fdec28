/*
 * Makes navigation known to a registry: its four component types, and the world's step as a system
 * that runs in the navigation phase.
 */
#include "engine/navigation/components.h"

#include "engine/navigation/navigation_agent.h"
#include "engine/navigation/navigation_ground.h"
#include "engine/navigation/navigation_obstacle.h"
#include "engine/navigation/navigation_surface.h"
#include "engine/navigation/navigation_world.h"
#include "engine/scene/registry.h"

namespace zarv {

void RegisterNavigation(Registry& registry) {
    registry.Add<NavigationAgent, NavigationGround, NavigationObstacle, NavigationSurface>();
    registry.AddSystem(Phase::Navigation, &NavigationWorld::Step);
}

}  // namespace zarv
