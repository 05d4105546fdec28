#pragma once

#include "game/framework/r_behaviour.h"
#include "game/player/claws/claws_targets.h"

namespace zarv {

class CrabClawsAttackCooldown;
class CrabClawsEnemyDetector;
class CrabClawsStateHandler;

/// Starts the crab claws once the black market has reached its third level, if the remote record lets them exist.
/// Once running they are never switched off while the scene lives.
class CrabClawsController : public RBehaviour {
public:
    /// As the player counts market levels, from 1.
    static constexpr int kBlackMarketRequirementLevel = 3;

    void Describe(Fields& fields) override;
    void Construct();
    void OnDestroy() override;

    bool IsItActiveInRemote() const { return isItActiveInRemote; }
    bool IsRadiusSpriteActiveInRemote() const { return isRadiusSpriteActiveInRemote; }
    bool OnRunning() const { return onRunning; }
    /// Once true it stays so.
    bool IsPassedRequirements() const { return isPassedRequirements; }
    int BlackMarketRequirementLevel() const { return blackMarketRequirementLevel; }

    void SetEnemyDetectorActiveness(bool active);

private:
    Task<> Initialize(CancellationToken token);
    void FillMissingLinks();
    void CheckRequirements();

    Ref<CrabClawsEnemyDetector> enemyDetector;
    Ref<ICrabClawsPuzzleDetector> puzzleDetector;
    Ref<CrabClawsStateHandler> stateHandler;
    Ref<CrabClawsAttackCooldown> attackCooldown;

    CancellationSource initializeCts;
    bool isItActiveInRemote = false;
    bool isRadiusSpriteActiveInRemote = false;
    bool onRunning = false;
    bool isPassedRequirements = false;
    int blackMarketRequirementLevel = 0;
};

}  // namespace zarv
