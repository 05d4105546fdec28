/*
 * Scales and shows the reach ring, and announces each change between hidden and shown as the start
 * or stop of a tentacle attack. SetLength and ApplyRates both write the whole scale, so the later
 * call wins.
 */
#include "game/player/graphics/player_indicator.h"

#include "game/app/events/player_events.h"

namespace zarv {

namespace {

/// The ring has this scale at this radius.
constexpr float kBaseScale = 1.2f;
constexpr float kBaseRadius = 3;
constexpr float kScaleGainedByLevels = 0.7f;
constexpr float kScaleGainedByUpgrades = 0.6f;

}  // namespace

void PlayerIndicator::Activate() {
    // Asked before SetActive, which would hide the change. A repeated call on a visible ring
    // raises no second event.
    if (!indicator->GetObject().ActiveInHierarchy()) EventManager::Player::OnTentacleAttackStart.Invoke();
    indicator->GetObject().SetActive(true);
}

void PlayerIndicator::Inactivate() {
    if (indicator->GetObject().ActiveInHierarchy()) EventManager::Player::OnTentacleAttackStop.Invoke();
    indicator->GetObject().SetActive(false);
}

void PlayerIndicator::SetLength(float radius) {
    // A radius of 6 gives 6 * 1.2 / 3 = 2.4.
    indicator->SetLocalScale(Vec3(radius * kBaseScale / kBaseRadius));
}

void PlayerIndicator::LengthUpdatedForLevel(float percent) {
    scaleRate = Clamp01(percent) * kScaleGainedByLevels;
    ApplyRates();
}

void PlayerIndicator::LengthUpdatedForUpgrade(float percent) {
    lengthRate = Clamp01(percent) * kScaleGainedByUpgrades;
    ApplyRates();
}

void PlayerIndicator::ApplyRates() {
    // The two gains add up, so with both at 100 percent the scale is 1.2 + 0.7 + 0.6 = 2.5.
    indicator->SetLocalScale(Vec3(kBaseScale + scaleRate + lengthRate));
}

}  // namespace zarv
