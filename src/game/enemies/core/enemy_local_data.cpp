/*
 * Guards the state requests of an enemy and clears its record when it leaves the world.
 */
#include "game/enemies/core/enemy_local_data.h"

#include "game/app/streaming/r_pool.h"
#include "game/enemies/core/enemy_agent.h"
#include "game/enemies/core/enemy_graphic.h"
#include "game/enemies/core/enemy_quest.h"
#include "game/enemies/core/enemy_ui.h"
#include "game/player/tentacles/tentacle_controller.h"

namespace zarv {

void EnemyLocalData::Describe(Fields& fields) {
    fields("configs", configs)("body", body)("fishCenter", fishCenter)("isDropsDisabled", isDropsDisabled);
    fields("isQuestEnemyFromStart", isQuestEnemyFromStart);
    fields("ui", ui)("agent", agent)("graphic", graphic)("quest", quest);
}

void EnemyLocalData::SetState(EnemyState requested) {
    // Under the lock a request for `Idle` or `Freeze` is dropped, not kept for later.
    if (!lockState || requested == EnemyState::Dead || requested == EnemyState::Eat) state.SetValue(requested);
}

void EnemyLocalData::ReturnToPool() {
    deadByBot = false;
    // From here on the state handler ignores requests.
    isAlive = false;
    lockState = false;
    // The tentacle must hear of it before the reference is cleared below, or it would go on
    // holding.
    if (tentacle) tentacle->EnemyDeadFeedback();
    // An eaten body hangs on the tentacle, and must not wait there for its next life.
    body->SetParent(spawner ? &spawner->GetTransform() : nullptr);
    if (spawner) spawner->RemoveMember(*controller);
    tentacle = nullptr;
    graphic->PoolReset();
    ui->PoolReset();
    // Last, so that the pool receives an enemy whose record is already reset.
    RPool::Despawn(controller->GetSceneObject());
}

}  // namespace zarv
