#pragma once

#include "game/framework/r_behaviour.h"
#include "game/player/interaction/interactable.h"
#include "game/vocabulary/enemy_type.h"

namespace zarv {

/// Hears the catch bar of the enemy or boss that it is on or below.
class EnemyHealthListener : public RBehaviour {
public:
    void OnCreate() override;

protected:
    /// From 0 to 1.
    virtual void OnEnemyHealthChanged(float /*healthPercent*/) {}
};

/// Destroys its object when an enemy of one kind dies.
class EnemyDeadListenerKillSelf : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("targetEnemyType", targetEnemyType); }
    void OnStart() override;

private:
    EnemyType targetEnemyType{};
};

/// Tells a player who comes near without crab claws that this enemy takes them.
class EnemyClawsNeedController : public RBehaviour, public IInteractableBase {
public:
    void Describe(Fields& fields) override { fields("clawsNeedObject", clawsNeedObject); }

    void Show() override;
    void Hide() override { clawsNeedObject->SetActive(false); }

private:
    Ref<Object> clawsNeedObject;
};

}  // namespace zarv
