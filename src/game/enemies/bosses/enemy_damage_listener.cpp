/*
 * Listens to a boss's health and plays a short swell and settle on a transform when the value has
 * not risen. One flag keeps throbs from overlapping.
 */
#include "game/enemies/bosses/enemy_damage_listener.h"

#include "engine/tween/tween.h"

namespace zarv {

namespace {

constexpr float kSwollenScale = 1.2f;
constexpr float kSwellSeconds = 0.1f;
constexpr float kSettleSeconds = 0.2f;

}  // namespace

void EnemyDamageListener::OnStart() {
    bossController->GetEnemyEvents().OnEnemyHealthChanged.Add(this, &EnemyDamageListener::EnemyHealthChanged);
}

void EnemyDamageListener::EnemyHealthChanged(float health) {
    // An unchanged value counts as a hit.
    const bool isHealing = health > lastHealth;
    // Stored even while a throb is playing, so the next comparison uses the latest health.
    lastHealth = health;
    if (canAnimate && !isHealing) Run(Throb());
}

Task<> EnemyDamageListener::Throb() {
    // A hit during the 0.3 seconds of a throb is dropped, not queued.
    canAnimate = false;
    co_await tween::Scale(scaleObject, kSwollenScale, kSwellSeconds);
    co_await tween::Scale(scaleObject, 1, kSettleSeconds);
    canAnimate = true;
}

}  // namespace zarv
