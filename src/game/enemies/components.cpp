/*
 * Hands the component types of enemies and bosses to the registry in groups, then passes the same
 * registry on to the spawning code. Types are given as template arguments, so a new component
 * needs both its header included above and its name in one of the calls.
 */
#include "game/enemies/components.h"

#include "engine/scene/registry.h"
#include "game/enemies/behaviours/enemy_behaviour.h"
#include "game/enemies/behaviours/enemy_dash_attack.h"
#include "game/enemies/behaviours/enemy_default_attack.h"
#include "game/enemies/behaviours/enemy_drop_bomb_on_escape.h"
#include "game/enemies/behaviours/enemy_escapes.h"
#include "game/enemies/behaviours/enemy_patrols.h"
#include "game/enemies/behaviours/enemy_shoot_projectile.h"
#include "game/enemies/behaviours/enemy_suicide_attack.h"
#include "game/enemies/behaviours/locked_barrel_manager.h"
#include "game/enemies/bosses/boss_attacks.h"
#include "game/enemies/bosses/boss_escapes.h"
#include "game/enemies/bosses/boss_health_listener.h"
#include "game/enemies/bosses/boss_hunt_manager.h"
#include "game/enemies/bosses/boss_tentacles.h"
#include "game/enemies/bosses/boss_unit_drop_object.h"
#include "game/enemies/bosses/boss_unit_spawn_attack.h"
#include "game/enemies/bosses/boss_zone_keeper.h"
#include "game/enemies/bosses/burning_aura.h"
#include "game/enemies/bosses/crab_boss_controller.h"
#include "game/enemies/bosses/enemy_damage_listener.h"
#include "game/enemies/bosses/enemy_spawner_collection.h"
#include "game/enemies/core/arm_coil.h"
#include "game/enemies/core/enemy_controller.h"
#include "game/enemies/core/enemy_graphic.h"
#include "game/enemies/core/enemy_quest.h"
#include "game/enemies/core/enemy_ui.h"
#include "game/enemies/core/enemy_ui_pool.h"
#include "game/enemies/spawning/components.h"

namespace zarv {

void RegisterEnemies(Registry& registry) {
    // BaseEnemyController is not listed: it has pure virtual methods and cannot be created by
    // itself. ArmCoil stands among the behaviours although it is a MeshRenderer.
    registry.Add<EnemyController, EnemyAgent, EnemyGraphic, ArmCoil, EnemyQuest, BossHumanoidAnimator>();
    registry.Add<EnemyUI, EnemyUIPool, EnemyPowerPreview, AttackDangerSign>();
    registry.Add<EnemyHealthListener, EnemyDeadListenerKillSelf, EnemyClawsNeedController>();

    registry
        .Add<EnemyBehaviour, EnemyPatrol, EnemyRecklessPatrol, BossEnemyPatrol, EnemyRunEscape, EnemyRecklessEscape>();
    registry
        .Add<EnemyDefaultAttack, EnemySuicideAttack, EnemyDashAttack, EnemyDropBombOnEscape, EnemyShootProjectile>();

    registry.Add<LockedBarrelManager>();

    // EnemySpawnerCollection is used through a static lookup, yet its list is filled by the
    // Construct of an instance, so it has to be a component like the others.
    registry.Add<BossController, BossUnitSpawnAttack, BossHealthListener, BossZoneKeeper, EnemyDamageListener,
                 EnemySpawnerCollection>();
    registry.Add<BossDashAttack, BossDefaultAttack, BossLaserAttack, BossRoarAttack, BossSpawnAttack>();
    registry.Add<BossRunEscape, EnemyFollow, EnemyFollowTarget, EnemyTeleportTarget, EnemyTeleportTransform,
                 BossUnitDropObject>();
    registry.Add<BurningAura, BossTentaclePassiveAttack, BossTentacles, BossTentacleAnimator>();
    // CrabBossController relies on that collection to find its boss's area.
    registry.Add<CrabBossController, BossHuntManager>();

    // Spawning keeps its own list of types; calling it here means that one call to RegisterEnemies
    // covers both.
    RegisterSpawning(registry);
}

}  // namespace zarv
