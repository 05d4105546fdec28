/*
 * Moves a tentacle from chase to attack when its tip touches the claimed target, after fitting the
 * coil to the touched collider.
 */
#include "game/player/tentacles/tentacle_attack_collider.h"

#include "game/player/tentacles/tentacle_animator.h"

namespace zarv {

void TentacleAttackCollider::AttackIfChased(const Collider& other) {
    if (!tentacleLocalData || tentacleLocalData->State() != TentacleState::Chase) return;
    const ICatchable* touched = other.FindInParents<ICatchable>();
    // Touching other prey on the way changes nothing.
    if (!touched || touched != tentacleLocalData->currentTarget.Get()) return;
    tentacleLocalData->animator->FitCoilTo(other);
    tentacleLocalData->SetState(TentacleState::Attack);
}

}  // namespace zarv
