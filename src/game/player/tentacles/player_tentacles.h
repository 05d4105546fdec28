#pragma once

#include "game/framework/r_behaviour.h"
#include "game/persistence/repositories/r_data_black_market.h"
#include "game/player/tentacles/tentacle_controller.h"
#include "game/vocabulary/market.h"
#include "game/vocabulary/stat_name.h"

namespace zarv {

/// The creature's body grows with its catching radius: its scale at the radius the stat has now, 1 at the start's.
float BodyGrowth();

/// Shapes the creature after its stats and market upgrades, and shows its reach while a tentacle is busy.
class PlayerTentacles : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;

    void Initialise(PlayerLocalData& data, RDataBlackMarket& blackMarket);

    void MoveSpeedUpgrade();
    void TentacleLengthUpgrade();
    /// Shows as many tentacles as the stat says, but never the last body.
    void TentacleCountUpgrade();
    void TentacleTypeUpgrade();

    /// How many tentacles, from the first, are of that type.
    int GetTentacleLevel(TentacleType type) const;
    void SetTentacleLevel(TentacleType type, int level);

    /// Whether a shown tentacle is hunting or eating; never with a full stomach.
    bool HasAttack() const;
    const std::vector<Ref<TentacleController>>& Tentacles() const { return tentacles; }

private:
    void SpreadEvenly(int shown);
    void TentacleMappingLoad(RDataBlackMarket& blackMarket);
    void OnUpgradeIncreased(StatName stat);
    void OnBlackMarketUpgradePurchased(BlackMarketUpgradeType upgrade);

    Ref<PlayerIndicator> indicator;
    Ref<Transform> body;
    std::vector<Ref<Transform>> tentaclesBodies;
    std::vector<Ref<TentacleController>> tentacles;
    /// For each number of tentacles, the headings in degrees that keep the creature symmetrical.
    std::vector<std::vector<float>> restingAngles;
    /// Seconds for which the indicator outlasts the last busy tentacle.
    float attackActiveTimer = 1;

    Ref<PlayerLocalData> localData;
    float currentTimer = 0;
    std::map<TentacleType, int> tentacleTypeMapping;
};

}  // namespace zarv
