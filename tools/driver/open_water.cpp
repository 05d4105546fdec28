#include "driver/open_water.h"

#include "engine/navigation/navigation_ground.h"
#include "engine/navigation/navigation_surface.h"
#include "game/player/controller/player_event_bus.h"

namespace zarv {

void MoveToOpenWater() {
    constexpr float kRadius = 40;
    Object::Create("Lagoon").Add<NavigationGround>().areas = {
        {.disc = Vec2(kOpenWater.x, kOpenWater.z), .radius = kRadius}};
    FindInScenes<NavigationSurface>()->Build();
    PlayerEventBus::Navigation::OnPlayerPositionChange.Invoke(kOpenWater);
}

}  // namespace zarv
