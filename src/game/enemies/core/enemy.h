#pragma once

#include "game/enemies/core/enemy_configs.h"
#include "game/enemies/core/hunter_bot.h"
#include "game/enemies/spawning/spawner_contract.h"
#include "game/vocabulary/carriage.h"

namespace zarv {

class TentacleController;
struct EnemyLocalData;

/// An enemy or a boss, as everything but a tentacle sees it.
class IEnemy : public ISpawnable {
public:
    virtual Object& GetSceneObject() const = 0;
    virtual Transform& GetTransform() const = 0;
    /// What catchers aim at.
    virtual Ref<Transform> Point() const = 0;
    virtual const EnemyConfigs& GetConfig() const = 0;
    virtual EnemyLocalData& GetLocalData() = 0;
    virtual float GetSpeed() const = 0;
    virtual int GetCapacity() const = 0;
    /// What it pays, as one batch for a stomach.
    virtual Carriage GetCarriage() const = 0;

    /// Counted from 0.
    int GetLevel() const { return GetConfig().enemyLevel; }
    EnemyReactionType GetReactionType() const { return GetConfig().enemyReactionType; }
    bool HasReactionType(EnemyReactionType type) const { return GetReactionType() == type; }
    bool IsFlyingEnemy() const { return GetConfig().isFlyEnemy; }

    /// Alive in the world.
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool active) = 0;
    virtual bool IsBotCaught() const = 0;

    /// A tentacle takes hold, and lets go.
    virtual void Active(TentacleController& tentacle) = 0;
    virtual void Inactive() = 0;
    /// A bot takes hold, and lets go.
    virtual void ActiveWithoutTentacle(IHunterBot& bot) = 0;
    virtual void InactiveWithoutTentacle() = 0;
    /// Takes that many seconds off its catch bar.
    virtual void TakeDamage(double damage) = 0;
    virtual void Dead() = 0;

    /// Alive again, held by no one and under its spawner; `checkParent` spares the move when it is there already.
    virtual void ResetEnemy(bool checkParent) = 0;
    /// Resets it, frees it to swim and be caught, and starts its state machine or sends that back to idle.
    virtual void ReloadEnemy(bool reloadStateMachine) = 0;

    virtual void EnableDrops() = 0;
    virtual void DisableDrops() = 0;
    /// From now on its catch bar shows neither drops nor level.
    virtual void CloseCurrencyUI() = 0;
};

}  // namespace zarv
