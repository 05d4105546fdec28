#pragma once

#include "engine/navigation/navigation_agent.h"
#include "game/app/state/game_state_broker.h"
#include "game/framework/r_behaviour.h"
#include "game/persistence/repositories/r_data_black_market.h"
#include "game/player/controller/player_local_data.h"
#include "game/player/controller/steering.h"
#include "game/vocabulary/enemy_type.h"
#include "game/vocabulary/stat_name.h"

namespace zarv {

class CapacityManager;
class PlayerComponentHandler;

/// The root of the player's creature. It tells the game where the creature is, and answers damage, death, respawn
/// and level-ups.
class PlayerController : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void Construct(ISteering& steering, IGameStateBroker& broker, CapacityManager& stomach,
                   RDataBlackMarket& blackMarket);
    void OnEnable() override;
    void OnDisable() override;

    /// The object that carries the navigation agent. All of these are empty, or throw, before the injection.
    static Ref<Transform> GetPlayerTransform();
    static Vec3 GetPlayerPosition() { return GetPlayerTransform()->Position(); }
    /// The visible body, which glides after the agent.
    static Ref<Transform> GetPlayerGraphicTransform();
    static Vec3 GetPlayerGraphicPosition() { return GetPlayerGraphicTransform()->Position(); }
    static Ref<NavigationAgent> PlayerNavMeshAgent();
    static Vec3 GetAgentPosition() { return PlayerNavMeshAgent()->GetTransform().Position(); }

    /// Moving this transform moves the player.
    Transform& Agent() const { return *agent; }
    bool IsAlive() const { return localData.isAlive; }

    /// Off while the creature is somewhere it must not wake up: inside a timer gate, or on a ride.
    bool CanPositionSave() const { return canPositionSave; }
    void SetCanPositionSave(bool canSave) { canPositionSave = canSave; }

    /// Holds the creature still.
    void ResetMovementMultiplier() { localData.playerMovementMultiplier = 0; }
    void SetDefaultMovementMultiplier() { localData.playerMovementMultiplier = 1; }

    Ref<PlayerComponentHandler> componentHandler;
    PlayerLocalData localData;
    Ref<Transform> agent;
    Ref<Transform> graphic;

private:
    void OnLevelIncreased();
    void OnBaseInteracted();
    void OnDamagePlayer(float damage, EnemyType enemyType, bool showBar);
    void OnChangeMovementMultiplier(float multiplier) { localData.playerMovementMultiplier = multiplier; }
    void OnPlayerGraphicsUpdated();
    void OnStatUpdated(StatName stat);
    void OnGameStateChanged(GameState state);
    void OnHealthChanged();
    void OnDead();

    bool canPositionSave = true;
    Ref<IGameStateBroker> gameStateBroker;
    Ref<CapacityManager> capacityManager;
};

}  // namespace zarv
