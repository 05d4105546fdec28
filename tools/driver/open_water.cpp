/*
 * Puts the player in the middle of a round patch of navigation ground, which is made the first
 * time it is wanted.
 */
#include "driver/open_water.h"

#include "engine/navigation/navigation_ground.h"
#include "engine/navigation/navigation_surface.h"
#include "game/player/controller/player_event_bus.h"

namespace zarv {

void MoveToOpenWater() {
    constexpr float kRadius = 40;
    const GroundShape lagoon{.disc = Vec2(kOpenWater.x, kOpenWater.z), .radius = kRadius};
    // Made once, so that going there again and again leaves nothing behind.
    const auto isLagoon = [&](const NavigationGround* ground) {
        return ground->areas.size() == 1 && ground->areas[0].disc == lagoon.disc;
    };
    if (std::ranges::none_of(FindAllInScenes<NavigationGround>(), isLagoon))
        Object::Create("Lagoon").Add<NavigationGround>().areas = {lagoon};
    // Built on each call, even when the lagoon was there already, and before the player is told to
    // move.
    FindInScenes<NavigationSurface>()->Build();
    PlayerEventBus::Navigation::OnPlayerPositionChange.Invoke(kOpenWater);
}

}  // namespace zarv
