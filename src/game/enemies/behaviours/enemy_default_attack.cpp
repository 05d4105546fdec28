/*
 * Chases the player, bites at close reach and then runs away. Every frame that passes the shared
 * preconditions eases the speed and calls CloseIn, which holds back the later steps until the
 * player is within reach. Bite starts the rest period, during which the preconditions fail and
 * this behaviour leaves the retreat path alone.
 */
#include "game/enemies/behaviours/enemy_default_attack.h"

#include "game/composite/code/co_show_leaves.h"
#include "game/economy/nodes/co_play_vfx.h"
#include "game/player/controller/player_controller.h"

namespace zarv {

namespace {

constexpr float kBiteReach = 0.5f;
/// How far the player may move from where the enemy is heading before it finds a new path.
constexpr float kAimTolerance = 0.25f;
constexpr float kRetreatDistance = 10;
constexpr Vec3 kHitOffset{0, 0.5f, 0};

}  // namespace

void EnemyDefaultAttack::Describe(Fields& fields) {
    EnemyAttackBase::Describe(fields);
    speeds.Describe(fields);
}

CONode EnemyDefaultAttack::GetComposite() {
    const auto attack =
        COSequence::Create()
            ->AppendAction([this] { speeds.Ease(*agent, GetPlayerDistance()); })
            ->AppendIf([this] { return CloseIn(); })
            ->AppendAction([this] { Bite(); })
            ->Append<COShakeCam>(ShakeType::Hard)
            ->Append<COPlayVFX>("Hit", PlayerController::GetPlayerGraphicTransform(), kHitOffset, Vec3(1))
            ->AppendAction([this] { Retreat(); });
    // While the enemy is still closing in, the inner sequence fails. Reporting success anyway
    // keeps the chase as the acting behaviour, so the selector does not move on to the next one.
    return Preconditions()->Append(attack->ReturnSuccess());
}

bool EnemyDefaultAttack::CloseIn() {
    if (GetPlayerDistance() <= kBiteReach) return true;
    const Vec3 player = PlayerController::GetPlayerPosition();
    // A new path is requested only when the target has drifted: a destination 0.1 from the player
    // is kept, one 0.3 away is replaced.
    if (FlatDistance(agent->GetDestinationPoint(), player) >= kAimTolerance) agent->MoveNav(player);
    return false;
}

void EnemyDefaultAttack::Bite() {
    // The rest is set before the damage event, so whatever the listeners do, they find the attack
    // already spent.
    isAttacked = true;
    Run(ResetAttackState(waitAfterDamage));
    DamagePlayer(damage);
}

void EnemyDefaultAttack::Retreat() {
    const Vec3 position = agent->GetAgentPosition();
    // The target lies 10 from the enemy's own position, on the side facing away from the player.
    agent->MoveNav(position + Normalized(Flat(position - PlayerController::GetAgentPosition())) * kRetreatDistance);
}

}  // namespace zarv
