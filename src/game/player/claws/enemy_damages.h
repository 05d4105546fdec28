#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/static.h"
#include "engine/scene/asset.h"
#include "game/app/services/r_converter_asset.h"
#include "game/framework/r_behaviour.h"
#include "game/vocabulary/enemy_groups.h"

namespace zarv {

/// Who hits an enemy directly: the companion, or the crab claws.
ZARV_ENUM(DamageDealerTypes, Rizid, CrabClaws);

/// The damage table of one enemy group: row i holds in `value` the seconds that a hit takes off at dealer level i.
struct EnemyDamagesCSV {
    EnemyCatchingType catchingType{};
    Asset<RConverterAsset> damages;

    void Describe(Fields& fields) { fields("catchingType", catchingType)("damages", damages); }
};

/// A dealer's tables, one for each enemy group.
struct EnemyDamagesContainerSO {
    std::vector<EnemyDamagesCSV> damages;

    void Describe(Fields& fields) { fields("damages", damages); }
    /// The first table of that group, or null.
    const EnemyDamagesCSV* GetDamages(EnemyCatchingType type) const;
};

class IDamageCalculator {
public:
    virtual ~IDamageCalculator() = default;

    /// In seconds of catch time; 0 wherever the tables have a gap.
    virtual double CalculateDamage(DamageDealerTypes dealer) const = 0;
};

/// Reads the table of one enemy group.
template <EnemyCatchingType Group>
class EnemyGroupDamageCalculator final : public IDamageCalculator {
public:
    static constexpr EnemyCatchingType c_CatchingType = Group;

    double CalculateDamage(DamageDealerTypes dealer) const override;
};

using StandardEnemyDamageCalculator = EnemyGroupDamageCalculator<EnemyCatchingType::Standard>;
using DroneEnemyDamageCalculator = EnemyGroupDamageCalculator<EnemyCatchingType::DroneCatchingSpeed>;
using GhostEnemyDamageCalculator = EnemyGroupDamageCalculator<EnemyCatchingType::GhostCatchingSpeed>;
using BrumalothEnemyDamageCalculator = EnemyGroupDamageCalculator<EnemyCatchingType::Brumaloth>;

/// Publishes both dealers' tables and picks the calculator for an enemy group. It holds nothing of its own.
class DamageCalculatorFactory : public RBehaviour {
public:
    /// The companion's level of its damage upgrade, counted from 0; the companion's building installs it.
    using LevelSource = std::function<int()>;

    static const EnemyDamagesContainerSO& RizidDamagesContainer() { return *published->rizidDamages; }
    static const EnemyDamagesContainerSO& CrabClawsDamagesContainer() { return *published->crabClawsDamages; }
    static void SetRizidLevelSource(LevelSource source) { published->rizidLevel = std::move(source); }
    static void Publish(Asset<EnemyDamagesContainerSO> crabClaws, Asset<EnemyDamagesContainerSO> rizid);

    /// A group outside the enumeration is read as `Standard`.
    static const IDamageCalculator& GetDamageCalculator(EnemyCatchingType type);
    /// The dealer's level and its table for that group; level 0 and no table for an unknown dealer.
    static std::pair<int, const EnemyDamagesCSV*> GetDamagesByType(EnemyCatchingType type, DamageDealerTypes dealer);

    void Describe(Fields& fields) override;
    void Construct();

private:
    /// The level of a companion whose building holds no damage record.
    static constexpr int kRizidDefaultLevel = 1;

    struct Tables {
        Asset<EnemyDamagesContainerSO> rizidDamages;
        Asset<EnemyDamagesContainerSO> crabClawsDamages;
        LevelSource rizidLevel;
    };

    static inline Static<Tables> published;

    Asset<EnemyDamagesContainerSO> rizidDamages;
    Asset<EnemyDamagesContainerSO> crabClawsDamages;
};

}  // namespace zarv
