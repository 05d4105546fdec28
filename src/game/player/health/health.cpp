/*
 * Keeps current and maximum health, and reports changes through events. A hit stops regeneration
 * and restarts its waiting time; OnUpdate counts that time and then heals frame by frame up to the
 * maximum. Init must run first, since it sets the health and reads the shield.
 */
#include "game/player/health/health.h"

#include "engine/core/numbers.h"
#include "engine/core/time.h"
#include "game/app/analytics/r_analytics.h"
#include "game/app/events/upgrade_events.h"
#include "game/economy/effects/text_manager.h"
#include "game/player/stat_value.h"

namespace zarv {

void Health::Init(float health) {
    currentHealth = maxHealth = health;
    EventManager::Upgrade::OnStatUpdated.Add(this, &Health::OnStatUpdated);
    SetDefence();
}

void Health::OnStatUpdated(StatName stat) {
    if (stat == StatName::Shield) SetDefence();
}

void Health::SetDefence() {
    defenceMultiplier = static_cast<float>(StatValue(StatName::Shield));
}

void Health::Damage(float damage, EnemyType enemyType) {
    if (isDead) return;
    StopRegen();
    regenStartTimer = 0;
    // A shield of 0 leaves the damage undivided. Halves round to the even number: 10 damage at
    // shield 4 is 2.5 and deals 2, and 1 damage deals 0.
    const auto dealt = static_cast<float>(RoundHalfEven(defenceMultiplier == 0 ? damage : damage / defenceMultiplier));
    currentHealth -= dealt;
    TextManager::ShowDamageText({dealt, TextFontSize::Damage}, centerPoint->Position() + kUp);
    onDamage.Invoke();
    onHealthChanged.Invoke();
    // Comes after the other events, so their listeners run before the death is announced.
    if (currentHealth <= 0) Dead(enemyType);
}

void Health::Dead(EnemyType enemyType) {
    // Set before the event, so a listener that deals damage again cannot cause a second death.
    isDead = true;
    onDead.Invoke();
    RAnalytics::Player::MainProgressionByDeath(enemyType);
}

void Health::SetHealth(float health) {
    maxHealth = health;
    onHealthChanged.Invoke();
}

void Health::FullHealth() {
    currentHealth = maxHealth;
    onHealthChanged.Invoke();
}

void Health::Respawn() {
    isDead = false;
    FullHealth();
}

void Health::OnUpdate() {
    if (isDead) return;
    if (!isRegenerating && currentHealth < maxHealth) {
        regenStartTimer += Time::Delta();
        if (regenStartTimer >= kRegenerateStartInterval) StartRegen();
    }
    if (isRegenerating) Regenerate();
}

void Health::StartRegen() {
    // Read once per start, so an upgrade during regeneration counts only from the next one.
    regenRate = static_cast<float>(StatValue(StatName::HealthRegen));
    isRegenerating = true;
}

void Health::Regenerate() {
    // The timer is not reset here, so if the maximum rises later, healing resumes without a new
    // wait.
    if (currentHealth >= maxHealth) return StopRegen();
    currentHealth = std::min(std::max(0.f, currentHealth + regenRate * Time::Delta()), maxHealth);
    onHealthChanged.Invoke();
}

}  // namespace zarv
