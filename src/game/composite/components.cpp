/*
 * Enters the composite system's types into a registry in one call: first the plain components,
 * then the tree nodes, from runners and tasks to the actions for objects, animation, cameras,
 * tweens and feedback. Nodes go through RegisterNodes in groups, and a group's types share one
 * string argument or have none. A new node type therefore joins the group whose string fits it, or
 * gets a line of its own.
 */
#include "game/composite/components.h"

#include "game/composite/composite_skipper.h"
#include "game/composite/nodes/animation_actions.h"
#include "game/composite/nodes/camera_actions.h"
#include "game/composite/nodes/composite_zone_changer.h"
#include "game/composite/nodes/feedback_actions.h"
#include "game/composite/nodes/report_actions.h"
#include "game/composite/nodes/scene_actions.h"
#include "game/composite/nodes/tween_actions.h"
#include "game/composite/nodes/wait_actions.h"
#include "game/composite/register_nodes.h"
#include "game/composite/scene/composite_unique_id.h"
#include "game/composite/scene/runners.h"
#include "game/composite/scene/tasks.h"

namespace zarv {

void RegisterComposite(Registry& registry) {
    using namespace Actions;

    // The two skipper classes are plain behaviours and not tree nodes, so they go to the registry
    // directly instead of through RegisterNodes.
    registry.Add<CompositeSkipper, CompositeSkipperButton, CompositeUniqueId>();
    RegisterNodes<RunnerManual, RunnerAtAwake, RunnerAtStart, RunnerAtEnable, RunnerAtDisable>(registry);
    // Stands apart from the other runners because it passes a string and they pass none.
    RegisterNodes<QueueableRunnerManual>(registry, "priority");
    RegisterNodes<StartRunner, TerminateRunner, WaitRunner>(registry, "runner");
    RegisterNodes<Tasks::Sequence, Tasks::SequenceSelector, Tasks::RandomSequence, Tasks::Parallel,
                  Tasks::ParallelSelector>(registry);
    RegisterNodes<Inverter, ReturnSuccess, ReturnFailure, OnlyOnce>(registry);
    RegisterNodes<Repeater>(registry, "repeatCount");

    RegisterNodes<ActivateObject, DeactivateObject, DestroyObject, ChangePosition, ChangeRotation>(registry, "target");
    RegisterNodes<ActivateCollider, DeactivateCollider>(registry, "coll");
    RegisterNodes<DeactivateObjectsMesh>(registry, "targetMeshRenderer");
    RegisterNodes<ChangeObjectsParent>(registry, "targetObject");
    RegisterNodes<ActivateSelectedObjects, DeactivateSelectedObjects>(registry, "targets");
    RegisterNodes<ExecuteSceneEvent>(registry, "calls");
    RegisterNodes<WaitForSeconds>(registry, "waitSeconds");
    RegisterNodes<DelayForMiliseconds>(registry, "delayMiliseconds");
    // PlayAnimation and its subclass CrossFade are both listed, as each is a node type of its own.
    RegisterNodes<WaitUntilLastOfferPopUpClosed, PlayAnimation, CrossFade, TriggerAnimation>(registry);
    // The string matches a field name from the nodes' Describe: PlayCamera and
    // ActivateCameraQueueObject both describe "target", and the WithInfo variant gets it through
    // its base. Keep the two spellings the same.
    RegisterNodes<PlayCamera, ActivateCameraQueueObject, ActivateCameraQueueObjectWithInfo>(registry, "target");
    RegisterNodes<TMove, TRotate, TPunchScale, TScale, TShake, TShakeRotation>(registry, "target");
    RegisterNodes<TPath>(registry, "actor");
    RegisterNodes<TweenWait>(registry, "tweenToWait");
    RegisterNodes<PlaySound>(registry, "sfxType");
    RegisterNodes<Vibrate>(registry, "presetType");
    RegisterNodes<ParticlePlay>(registry, "particle");
    RegisterNodes<ShakeCamera>(registry, "shakeType");
    RegisterNodes<CompositeZoneChanger>(registry, "zoneTypes");
    RegisterNodes<TimeMotion, PauseEditor>(registry);
    // Qualified so that the node is meant even if another Log is visible here, despite the using
    // directive above.
    RegisterNodes<Actions::Log>(registry, "logMessage");
    RegisterNodes<SendVantorEvent>(registry, "customEventString");
}

}  // namespace zarv
