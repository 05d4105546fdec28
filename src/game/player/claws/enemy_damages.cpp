/*
 * Looks up how many seconds a hit takes off an enemy's catch. The factory picks a calculator by
 * enemy group; the calculator asks the factory for the dealer's level and table, and uses the
 * level as a row index. The tables are shared static state that Construct publishes, and until
 * then a hit counts as 0.
 */
#include "game/player/claws/enemy_damages.h"

#include "game/economy/market/black_market_manager.h"

namespace zarv {

const EnemyDamagesCSV* EnemyDamagesContainerSO::GetDamages(EnemyCatchingType type) const {
    const auto found = std::ranges::find(damages, type, &EnemyDamagesCSV::catchingType);
    return found == damages.end() ? nullptr : &*found;
}

template <EnemyCatchingType Group>
double EnemyGroupDamageCalculator<Group>::CalculateDamage(DamageDealerTypes dealer) const {
    const auto [level, entry] = DamageCalculatorFactory::GetDamagesByType(Group, dealer);
    // Covers an unknown dealer, tables not yet published, a group without a table and a table
    // without its asset.
    if (!entry || !entry->damages) return 0;
    const std::vector<UpdateSettings>& rows = entry->damages->upgrades;
    // With three rows, level 2 reads the last one, while levels 3 and -1 give 0. The sign is
    // tested before the cast, which would turn -1 into a huge index.
    return level >= 0 && level < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(level)].value : 0;
}

const IDamageCalculator& DamageCalculatorFactory::GetDamageCalculator(EnemyCatchingType type) {
    // Calculators hold nothing, so one of each serves every enemy.
    static const StandardEnemyDamageCalculator standard;
    static const DroneEnemyDamageCalculator drone;
    static const GhostEnemyDamageCalculator ghost;
    static const BrumalothEnemyDamageCalculator brumaloth;
    switch (type) {
        case EnemyCatchingType::DroneCatchingSpeed: return drone;
        case EnemyCatchingType::GhostCatchingSpeed: return ghost;
        case EnemyCatchingType::Brumaloth: return brumaloth;
        default: return standard;
    }
}

std::pair<int, const EnemyDamagesCSV*> DamageCalculatorFactory::GetDamagesByType(EnemyCatchingType type,
                                                                                 DamageDealerTypes dealer) {
    const Tables& tables = *published;
    switch (dealer) {
        case DamageDealerTypes::CrabClaws: {
            // Read anew on each lookup, so no level is kept here that a purchase would have to
            // refresh.
            const int level = BlackMarketManager::GetUpgradeDetailLevel(BlackMarketUpgradeType::CrabClawsDamage);
            return {level, tables.crabClawsDamages ? tables.crabClawsDamages->GetDamages(type) : nullptr};
        }
        case DamageDealerTypes::Rizid: {
            // Without an installed source the level is 1, which is the second row, not the first.
            const int level = tables.rizidLevel ? tables.rizidLevel() : kRizidDefaultLevel;
            return {level, tables.rizidDamages ? tables.rizidDamages->GetDamages(type) : nullptr};
        }
        default: return {0, nullptr};
    }
}

void DamageCalculatorFactory::Describe(Fields& fields) {
    fields("rizidDamages", rizidDamages)("crabClawsDamages", crabClawsDamages);
}

void DamageCalculatorFactory::Construct() {
    Publish(crabClawsDamages, rizidDamages);
}

// Replaces both tables for every calculator at once, so the last call wins. The companion's level
// source stays as it was installed.
void DamageCalculatorFactory::Publish(Asset<EnemyDamagesContainerSO> crabClaws, Asset<EnemyDamagesContainerSO> rizid) {
    published->crabClawsDamages = std::move(crabClaws);
    published->rizidDamages = std::move(rizid);
}

}  // namespace zarv
