/*
 * Counts the live objects, tasks, tweens and event subscriptions, either as they stand or once the
 * player has spent a while in empty water.
 */
#include "driver/live_counts.h"

#include "driver/driver.h"
#include "driver/open_water.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "game/player/controller/player_controller.h"
#include "game/player/controller/player_event_bus.h"

namespace zarv {

LiveCounts LiveCounts::Now() {
    return {.objects = static_cast<int>(FindAllInScenes<Transform>(Search::IncludeInactive).size()),
            .tasks = detail::TaskCore::LiveCount(),
            .tweens = static_cast<int>(tween::LiveCount()),
            .subscriptions = EventBase::LiveSubscriptions()};
}

LiveCounts LiveCounts::AtRest(Driver& game) {
    constexpr double kSecondsToUnload = 90;
    const Vec3 place = PlayerController::GetAgentPosition();
    MoveToOpenWater();
    game.Wait(kSecondsToUnload);
    // Taken before the player goes back, so that what the return loads again is not in it.
    const LiveCounts counts = Now();
    PlayerEventBus::Navigation::OnPlayerPositionChange.Invoke(place);
    game.Wait(1);
    return counts;
}

}  // namespace zarv
