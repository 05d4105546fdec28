/*
 * Plays a teleport building's part in a journey by sliding one blend shape between open, weight 0,
 * and closed, weight 100. The building left behind closes in OnGoingToTeleport, and the one
 * arrived at opens in OnComingFromTeleport. Each task ends only when the traveller may go on, so
 * the waits here pace the whole trip.
 */
#include "game/mainquest/teleport/building_teleporter.h"

#include "engine/tween/tween.h"
#include "game/app/analytics/r_analytics.h"

namespace zarv {

namespace {

constexpr int kShape = 0;
constexpr float kOpen = 0;
constexpr float kClosed = 100;
constexpr double kParticleSeconds = 3;

}  // namespace

void BuildingTeleporter::Describe(Fields& fields) {
    TeleporterBase::Describe(fields);
    fields("skinnedMesh", skinnedMesh)("blenshapeFillDuration", blenshapeFillDuration);
    fields("waitBeforeComingAnimation", waitBeforeComingAnimation)("waitAfterGoingAnimation", waitAfterGoingAnimation);
    fields("particleToPlay", particleToPlay);
}

Tween BuildingTeleporter::Blend(float from, float to) {
    return tween::Value(skinnedMesh.Get(), from, to, blenshapeFillDuration,
                        [mesh = skinnedMesh](float weight) { mesh->SetBlendShapeWeight(kShape, weight); })
        .Ease(Ease::Linear);
}

Task<> BuildingTeleporter::OnGoingToTeleport(Ref<TeleportableBase>) {
    RAnalytics::Puzzle::TeleportActivated(true);
    skinnedMesh->SetBlendShapeWeight(kShape, kOpen);
    co_await Blend(kOpen, kClosed);
    co_await Delay(waitAfterGoingAnimation, Clock::Scaled);
}

Task<> BuildingTeleporter::OnComingFromTeleport(Ref<TeleportableBase>) {
    // Set outright, since this building may still stand open from before.
    skinnedMesh->SetBlendShapeWeight(kShape, kClosed);
    co_await Delay(waitBeforeComingAnimation, Clock::Scaled);
    co_await Blend(kClosed, kOpen);
    particleToPlay->SetActive(true);
    // Not awaited, so the traveller comes out while the particle stays on for its 3 seconds.
    Run(HideParticleLater());
    RAnalytics::Puzzle::TeleportActivated(false);
}

Task<> BuildingTeleporter::HideParticleLater() {
    co_await Delay(kParticleSeconds, Clock::Scaled);
    particleToPlay->SetActive(false);
}

}  // namespace zarv
