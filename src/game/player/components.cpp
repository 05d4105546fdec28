/*
 * Enters the player's component types in the registry, grouped by area: movement, tentacles,
 * graphics, senses, stomach, health, claws and camera. The types are template arguments, so a
 * misspelt class does not build. The two wait nodes take a separate route through RegisterNodes,
 * each with a name given as text.
 */
#include "game/player/components.h"

#include "engine/scene/registry.h"
#include "game/app/widgets/collection_updater.h"
#include "game/composite/register_nodes.h"
#include "game/player/camera/cam_follow_object.h"
#include "game/player/camera/cam_system.h"
#include "game/player/camera/camera_copier.h"
#include "game/player/camera/camera_remote.h"
#include "game/player/camera/camera_zoom_controller.h"
#include "game/player/claws/crab_claws_animator.h"
#include "game/player/claws/crab_claws_attack_cooldown.h"
#include "game/player/claws/crab_claws_attack_detector_radius.h"
#include "game/player/claws/crab_claws_controller.h"
#include "game/player/claws/crab_claws_displays.h"
#include "game/player/claws/crab_claws_enemy_detector.h"
#include "game/player/claws/crab_claws_puzzle_detector.h"
#include "game/player/claws/crab_claws_skill.h"
#include "game/player/claws/crab_claws_state_handler.h"
#include "game/player/claws/enemy_damages.h"
#include "game/player/controller/nav_mesh_baker.h"
#include "game/player/controller/nav_mesh_mover.h"
#include "game/player/controller/player_component_handler.h"
#include "game/player/controller/player_position_controller.h"
#include "game/player/graphics/creature_motion.h"
#include "game/player/graphics/tail_animator_obstacles.h"
#include "game/player/graphics/tentacle_graphics_claws_setter.h"
#include "game/player/health/player_health_bar.h"
#include "game/player/interaction/activity_radii.h"
#include "game/player/interaction/notification_relay.h"
#include "game/player/interaction/player_senses.h"
#include "game/player/interaction/tentacle_type_radius.h"
#include "game/player/interaction/toggles.h"
#include "game/player/nodes/player_wait_nodes.h"
#include "game/player/stomach/capacity_manager.h"
#include "game/player/stomach/sell_action.h"
#include "game/player/stomach/ui_capacity.h"
#include "game/player/tentacles/tentacle_animator.h"
#include "game/player/tentacles/tentacle_attack_collider.h"
#include "game/player/tentacles/tentacle_detector.h"

namespace zarv {

void RegisterPlayer(Registry& registry) {
    // EventSubscriber also works on PlayerController but is no component: it gets what it needs
    // through its constructor, so it is not listed here.
    registry.Add<PlayerController, PlayerComponentHandler, PlayerPositionController, PlayerAgent, PlayerAgentFollower,
                 NavMeshBaker, NavMeshMover>();
    registry.Add<PlayerTentacles, TentacleController, TentacleDetector, TentacleAnimator, TentacleAttackCollider>();
    registry.Add<PlayerGraphic, TentacleGraphics, TentacleGraphicsClawsSetter, PlayerIndicator, PlayerTailAnimators,
                 TailAnimatorObstacle, GatherTailAnimatorObstacles, CreatureMotion>();
    registry.Add<PlayerSenses, PlayerBaseInteraction, QuestActivityRadius, NotificationActivityRadius,
                 EnemyActivationRadius, TentacleTypeRadius, InteractionToggle, CameraToggle, NotificationRelay>();
    registry.Add<CapacityManager, SellAction, UICapacity, UICollectedCurrency>();
    registry.Add<Health, DamageVolume, PlayerHealthBar, PlayerHealthUI>();
    // CrabClawsStateHandler searches its children for the animator, the cooldown and the enemy
    // detector of this batch when its own links are empty, so these four work as a set.
    registry.Add<CrabClawsController, CrabClawsStateHandler, CrabClawsEnemyDetector, CrabClawsAttackCooldown,
                 CrabClawsAttackDetectorRadius, CrabClawsAnimator, CrabClawsEffects, CrabClawsCooldownProgress,
                 CrabClawsBuildingTabActivator>();
    // Only the three concrete strikes are listed. CrabClawsStrike has a protected constructor that
    // needs an animation state name, which each of these supplies from its own constant. A further
    // strike needs such a class and an entry here. DamageCalculatorFactory is a component because
    // its described fields hold the damage tables that it publishes for the calculators.
    registry.Add<CrabClawsLeftAttack, CrabClawsMiddleAttack, CrabClawsRightAttack, DamageCalculatorFactory>();
    registry.Add<CamSystem, CameraZoomController, CameraRemote, CamFollowObject, CameraCopier>();
    // The compiler does not compare the quoted name with the node class, so a change of name on
    // one side only still builds.
    RegisterNodes<WaitUntilPlayerAtLevel>(registry, "levelNo");
    RegisterNodes<WaitUntilPlayerIsInRange>(registry, "source");
    // Belongs with the claws, though it stands apart from their batch above.
    registry.Add<CrabClawsPuzzleDetector>();
}

}  // namespace zarv
