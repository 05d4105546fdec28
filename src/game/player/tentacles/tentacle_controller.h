#pragma once

#include "game/framework/r_behaviour.h"
#include "game/player/controller/player_local_data.h"
#include "game/player/graphics/player_indicator.h"
#include "game/player/tentacles/tentacle_state_handler.h"

namespace zarv {

/// One tentacle. It idles, chases what its detector picks, attacks on contact and eats when the target says so.
class TentacleController : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnFixedUpdate() override;
    void OnDestroy() override;

    void Initialise(PlayerLocalData& player);

    TentacleState State() const { return tentacleLocalData.State(); }
    /// Where an eaten target's body goes.
    Ref<Transform> EatPoint() const { return eatPoint; }
    bool Holds(TentacleType type) const { return std::ranges::count(tentacleTypes, type) > 0; }

    /// The target is beaten and on its way to the mouth.
    void EnemyEatFeedback() { tentacleLocalData.SetState(TentacleState::Eat); }
    /// The target is too strong. It stays claimed until the detector drops it.
    void EnemyOverLevelFeedback();
    void EnemyDeadFeedback() { tentacleLocalData.SetState(TentacleState::Idle); }
    void SetTentacleStateToCarry() { tentacleLocalData.SetState(TentacleState::Carry); }

    void LengthUpdatedForUpgrade(float radius);
    void LengthUpdatedForLevel(float percent);
    void AddObstacles(std::span<const Ref<Collider>> colliders);

    TentacleLocalData tentacleLocalData;
    /// The kinds of target that it may catch.
    std::vector<TentacleType> tentacleTypes;

private:
    Ref<PlayerIndicator> indicator;
    Ref<Transform> eatPoint;
    Ref<PlayerLocalData> playerLocalData;
    /// Empty until `Initialise`.
    std::optional<TentacleStateHandler> stateHandler;
};

}  // namespace zarv
