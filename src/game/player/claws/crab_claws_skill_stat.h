#pragma once

#include <algorithm>

#include "engine/core/tracked.h"
#include "game/vocabulary/market.h"

namespace zarv {

/// A figure of the claws: a base value fed from a stat, times a coefficient. Neither is ever set below 1.
class CrabClawsSkillStat : public Tracked {
public:
    CrabClawsSkillStat(const CrabClawsSkillStat&) = delete;
    CrabClawsSkillStat& operator=(const CrabClawsSkillStat&) = delete;
    ~CrabClawsSkillStat() override = default;

    float Value() const { return baseValue * multiplierCoefficient; }
    float BaseValue() const { return baseValue; }
    void SetBaseValue(float value) { baseValue = std::max(value, 1.f); }
    float MultiplierCoefficient() const { return multiplierCoefficient; }
    void SetMultiplierCoefficient(float value) { multiplierCoefficient = std::max(value, 1.f); }

    /// Stops following the market.
    virtual void Dispose() = 0;

protected:
    CrabClawsSkillStat(float baseValue, float multiplierCoefficient);

private:
    float baseValue;
    float multiplierCoefficient;
};

/// Seconds between two strikes, from the `CrabClawsCooldown` stat.
class CrabClawsSkillStatCooldown final : public CrabClawsSkillStat {
public:
    CrabClawsSkillStatCooldown(float baseValue, float multiplierCoefficient);
    void Dispose() override;

private:
    void Recalculate();
    void OnUpgradePurchased(BlackMarketUpgradeType upgrade);
};

/// The claw-damage figure that a strike shows, from the `CrabClawsDamage` stat.
class CrabClawsSkillStatDamage final : public CrabClawsSkillStat {
public:
    CrabClawsSkillStatDamage(float baseValue, float multiplierCoefficient);
    void Dispose() override;

private:
    void Recalculate();
    void OnUpgradePurchased(BlackMarketUpgradeType upgrade);
};

}  // namespace zarv
