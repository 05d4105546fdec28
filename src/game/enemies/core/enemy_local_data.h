#pragma once

#include "engine/scene/asset.h"
#include "game/enemies/core/enemy.h"
#include "game/framework/observed_value.h"

namespace zarv {

class EnemyAgent;
class EnemyGraphic;
class EnemyQuest;
class EnemyUI;

ZARV_ENUM(EnemyState, Null, Idle, Dead, Freeze, Eat);

/// The one record that an enemy's controller, states and components share.
struct EnemyLocalData : Tracked {
    Asset<EnemyConfigs> configs;
    /// What is hauled onto the tentacle: the enemy's root.
    Ref<Transform> body;
    /// Where its remains and death effects appear.
    Ref<Transform> fishCenter;
    bool isDropsDisabled = false;
    /// Only its spawner or a quest makes it catchable.
    bool isQuestEnemyFromStart = false;
    Ref<EnemyUI> ui;
    Ref<EnemyAgent> agent;
    Ref<EnemyGraphic> graphic;
    Ref<EnemyQuest> quest;

    Ref<IEnemy> controller;
    Ref<ISpawner> spawner;
    /// The one that holds it. With the flag below, it starts a block of 32 bytes, which never crosses a line of memory:
    /// the one line that a tree asks for ahead holds both.
    alignas(32) Ref<TentacleController> tentacle;
    /// Beside the tentacle: every escape asks both in every frame, whether the enemy is under attack.
    bool isBotCaught = false;
    /// What it pays into the stomach, at the income of the moment it was spawned.
    std::vector<CurrencyAmount> drops;
    /// The requested state, which the state machine follows while `isAlive`.
    ObservedValue<EnemyState> state;
    EnemyState lastState = EnemyState::Null;
    bool isAlive = false;
    /// Its death pays nothing into the stomach.
    bool deadByBot = false;
    /// Only `Dead` and `Eat` can be requested.
    bool lockState = false;

    void Describe(Fields& fields);

    EnemyState CurrentState() const { return state.Value(); }
    void SetState(EnemyState requested);
    /// Leaves the world: frees its tentacle and its place in the spawner.
    void ReturnToPool();
};

}  // namespace zarv
