/*
 * Keeps a claw figure in step with a player stat. The constructor reads the stat once and then
 * subscribes to market purchases; a purchase of the matching upgrade reads it again, until Dispose
 * unsubscribes. No destructor here calls Dispose, so the owner has to.
 */
#include "game/player/claws/crab_claws_skill_stat.h"

#include "game/economy/market/b_market_bus_system.h"
#include "game/player/stat_value.h"

namespace zarv {

// Both factors are raised to 1 at least, so a base of 0.4 with a coefficient of 0 gives a Value()
// of 1.
CrabClawsSkillStat::CrabClawsSkillStat(float baseValue, float multiplierCoefficient)
    : baseValue(std::max(baseValue, 1.f)), multiplierCoefficient(std::max(multiplierCoefficient, 1.f)) {}

CrabClawsSkillStatCooldown::CrabClawsSkillStatCooldown(float baseValue, float multiplierCoefficient)
    : CrabClawsSkillStat(baseValue, multiplierCoefficient) {
    Recalculate();
    BMarketBusSystem::OnBlackMarketUpgradePurchased.Add(this, &CrabClawsSkillStatCooldown::OnUpgradePurchased);
}

void CrabClawsSkillStatCooldown::Dispose() {
    BMarketBusSystem::OnBlackMarketUpgradePurchased.Remove(this, &CrabClawsSkillStatCooldown::OnUpgradePurchased);
}

/// Before the stats are built the base value stays as it was made.
void CrabClawsSkillStatCooldown::Recalculate() {
    // A stat of 0.5 is stored as 1.
    if (StatManager::GetStatsCount() > 0) SetBaseValue(static_cast<float>(StatValue(StatName::CrabClawsCooldown)));
}

void CrabClawsSkillStatCooldown::OnUpgradePurchased(BlackMarketUpgradeType upgrade) {
    if (upgrade == BlackMarketUpgradeType::CrabClawsCooldown) Recalculate();
}

CrabClawsSkillStatDamage::CrabClawsSkillStatDamage(float baseValue, float multiplierCoefficient)
    : CrabClawsSkillStat(baseValue, multiplierCoefficient) {
    // Replaces the base value just passed in, whatever it was.
    Recalculate();
    BMarketBusSystem::OnBlackMarketUpgradePurchased.Add(this, &CrabClawsSkillStatDamage::OnUpgradePurchased);
}

void CrabClawsSkillStatDamage::Dispose() {
    BMarketBusSystem::OnBlackMarketUpgradePurchased.Remove(this, &CrabClawsSkillStatDamage::OnUpgradePurchased);
}

void CrabClawsSkillStatDamage::Recalculate() {
    SetBaseValue(static_cast<float>(StatValue(StatName::CrabClawsDamage)));
}

void CrabClawsSkillStatDamage::OnUpgradePurchased(BlackMarketUpgradeType upgrade) {
    // The stat is read during the event, so it must already include the purchase by then.
    if (upgrade == BlackMarketUpgradeType::CrabClawsDamage) Recalculate();
}

}  // namespace zarv
