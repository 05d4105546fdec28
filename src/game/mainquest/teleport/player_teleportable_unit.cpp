/*
 * Carries the creature between two buildings in one coroutine: it shrinks into the source's
 * doorway, stays hidden while first the source and then the target plays its animation, and grows
 * out at the target. Position saving and the navigation agent are off throughout and return last.
 */
#include "game/mainquest/teleport/player_teleportable_unit.h"

#include <algorithm>

#include "engine/tween/transform_tweens.h"
#include "game/app/bridges/feedback.h"

namespace zarv {

namespace {

constexpr int kHums = 5;
constexpr double kHumSeconds = 0.1;
/// The creature is hidden this much before it has shrunk into the doorway, and turned this long before it is out.
constexpr double kOverlapSeconds = 0.05;

}  // namespace

Task<> PlayerTeleportableUnit::OnTeleport(Ref<TeleporterBase> source, Ref<TeleporterBase> target) {
    Transform& body = playerController->Agent();
    Transform& graphic = *playerController->graphic;
    NavigationAgent& agent = body.Require<NavigationAgent>();
    playerController->SetCanPositionSave(false);
    agent.SetEnabled(false);

    // Read before the shrink starts, as it is the size to grow back to.
    const Vec3 scale = graphic.LocalScale();
    tween::Scale(graphic, scale * scaleFactor, enterDuration);
    tween::Move(body, source->EnterencePoint(), enterDuration);
    Feedback::PlaySFX(SFXType::teleport_on_going);
    // With the default 0.25 this waits 0.2 seconds; the clamp covers durations shorter than the
    // overlap.
    co_await Delay(std::max(enterDuration - kOverlapSeconds, 0.0), Clock::Scaled);
    graphic.GetObject().SetActive(false);
    // Runs beside the building's animation: five sounds, 0.1 seconds apart.
    Run(Hum());
    co_await source->OnGoingToTeleport(this);

    body.SetPosition(target->EnterencePoint());
    Run(Hum());
    co_await target->OnComingFromTeleport(this);

    Feedback::PlaySFX(SFXType::teleport_in_coming);
    tween::Scale(graphic, scale, enterDuration);
    const Tween exit = tween::Move(body, target->TeleportPoint(), enterDuration);
    co_await Delay(kOverlapSeconds, Clock::Scaled);
    body.SetRotation(target->EnterenceDirection());
    graphic.GetObject().SetActive(true);
    co_await exit;

    agent.SetEnabled(true);
    // The body was moved without the agent, which must take up its new place.
    agent.Warp(body.Position());
    playerController->SetCanPositionSave(true);
}

Task<> PlayerTeleportableUnit::Hum() {
    for (int hum = 0; hum < kHums; ++hum) {
        Feedback::PlaySFX(SFXType::teleport_in_progress);
        co_await Delay(kHumSeconds, Clock::Scaled);
    }
}

}  // namespace zarv
