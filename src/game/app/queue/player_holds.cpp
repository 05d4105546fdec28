#include "game/app/queue/player_holds.h"

#include <algorithm>

#include "engine/camera/virtual_camera.h"
#include "engine/input/screen.h"
#include "engine/ui/screen_map.h"
#include "game/app/bridges/player_whereabouts.h"
#include "game/app/bridges/progress_flags.h"
#include "game/app/queue/queue_task_service.h"
#include "game/app/widgets/message_turns.h"
#include "game/app/zones/zone_manager.h"

namespace zarv {
namespace {

/// A touch blocker that spans this share of the screen both ways is a screen over the game, not a part of the HUD.
constexpr float kCoveringShare = 0.9f;

bool CameraIsOnTheCreature() {
    const VirtualCamera* live = VirtualCamera::Live();
    const Ref<Transform> agent = *PlayerWhereabouts::agent;
    if (!live || !agent) return true;
    // The cameras follow the creature's body, which glides beside its agent under the same root.
    const Transform& creature = agent->Parent() ? *agent->Parent() : *agent;
    const Transform* follow = live->Follow();
    return follow && (follow == &creature || follow->IsUnder(creature));
}

}  // namespace

bool PlayerHolds::IsHeld() {
    return *TutorialFlag::isTutorial || MessageTurns::IsHeld() || IsInACinematic() || IsCoveredByAScreen();
}

bool PlayerHolds::IsCoveredByAScreen() {
    const Vec2 screen(Screen::Size());
    const ScreenMap map;
    return std::ranges::any_of(map.Areas(), [&](const ScreenMap::Area& area) {
        const Vec2 size = area.bounds.max - area.bounds.min;
        return area.blocksTouches && size.x >= screen.x * kCoveringShare && size.y >= screen.y * kCoveringShare;
    });
}

bool PlayerHolds::IsInACinematic() {
    if (*RideFlag::isRiding) return true;
    const ZoneManager* zones = FindInScenes<ZoneManager>();
    if (zones && zones->CurrentZone() == ZoneTypes::Tutorial) return true;
    const QueueTaskService* tasks = FindInScenes<QueueTaskService>();
    return (tasks && tasks->IsRunning()) || !CameraIsOnTheCreature();
}

}  // namespace zarv
