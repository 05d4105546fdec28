/*
 * Enters the types of the statue gate in the registry, in three groups: the site with its HUD, the
 * nodes of the gate's opening and the nodes of the cinematic. RegisterStatueGate is the one entry
 * point and calls the other two. Plain components go through Add and composite nodes through
 * RegisterNodes, so a new node type belongs in one of the RegisterNodes lists.
 */
#include "game/mainquest/statuegate/components.h"

#include "game/composite/register_nodes.h"
#include "game/mainquest/statuegate/cinematic_acting_nodes.h"
#include "game/mainquest/statuegate/cinematic_flow_nodes.h"
#include "game/mainquest/statuegate/deep_sea_nodes.h"
#include "game/mainquest/statuegate/divozi_cinematic_controller.h"
#include "game/mainquest/statuegate/divozi_graphic.h"
#include "game/mainquest/statuegate/divozi_hud.h"
#include "game/mainquest/statuegate/divozi_statue.h"
#include "game/mainquest/statuegate/gate_nodes.h"
#include "game/mainquest/statuegate/keeper_nodes.h"

namespace zarv {
namespace {

void RegisterOpening(Registry& registry) {
    registry.Add<DivoziGateAnimation, DivoziAnimator, DivoziGateCompositeMedian>();
    RegisterNodes<DivoziAnimatorSetWalking, DivoziAnimatorSetPunch, DivoziAnimatorSetIdle,
                  DivoziAnimatorSetQuestCompleted>(registry);
    RegisterNodes<DivoziDoLookAtFinalPosition, DivoziDoMoveFinalPosition, DivoziSyncRotateWithWaitPoint,
                  DivoziDoScalePunch, DivoziMoveOnPath, DivoziPlayNemoPowerParticle>(registry);
    // One field name serves the whole list, so only nodes that share that field can stand together
    // here.
    RegisterNodes<DivoziTogglePowerParticle, DivoziToggleAllKeysActivity>(registry, "isActive");
    RegisterNodes<DivoziChestRotate, DivoziMakeAllTheKeysJumpIntoTheChest, DivoziOpenGate, DivoziInstantOpenGate,
                  DivoziTriggerGateOpeningEvent, DivoziTriggerGateOpenEvent>(registry);
    RegisterNodes<DivoziShowTemperatureView, DivoziShowTemperatureTutorialUIElements, DivoziShowTutorialPanel,
                  DivoziSetChutuluStatueAsRised, DivoziReturnFailureIfVisited, DivoziSetAsVisited>(registry);
}

void RegisterCinematic(Registry& registry) {
    // The median is registered with the cinematic because DivoziCinematicSetAnimation throws when
    // there is none above it.
    registry.Add<DivoziCinematicController, DivoziCinematicCompositeMedian>();
    // Each part has a guard and a setter class of its own, so a fourth part would need two more
    // entries.
    RegisterNodes<DivoziCinematicGetRDataFirstPartControl, DivoziCinematicGetRDataSecondPartControl,
                  DivoziCinematicGetRDataThirdPartControl, DivoziCinematicSetRDataFirstPartControl,
                  DivoziCinematicSetRDataSecondPartControl, DivoziCinematicSetRDataThirdPartControl>(registry);
    RegisterNodes<DivoziCinematicRemoteControl, DivoziCinematicCheckPlayerLevel, DivoziCinematicWaitUntilGateOpen,
                  DivoziCinematicWaitUntilPanelClosed>(registry);
    // The text matches the name that the node gives the field in its Describe; the two have to be
    // kept alike when one is renamed.
    RegisterNodes<DivoziCinematicStartEventFire>(registry, "isStart");
    RegisterNodes<DivoziCinematicNPCEventFire>(registry, "questNameLibrary");
    RegisterNodes<DivoziCinematicSetIndicatorEventHolder>(registry, "activateIndicator");
    // Both inherit the runner field from DivoziCinematicRunPart, which is not registered itself.
    RegisterNodes<DivoziCinematicRunSecondPart, DivoziCinematicRunThirdPart>(registry, "runner");
    // Of the three fields this node describes, only the state's name is given here.
    RegisterNodes<DivoziCinematicSetAnimation>(registry, "animationName");
    RegisterNodes<DivoziCinematicCompositeWalkPoints, DivoziCinematicJumpRotation>(registry);
}

}  // namespace

void RegisterStatueGate(Registry& registry) {
    registry.Add<DivoziController, DivoziGraphic, DivoziStatueGraphic, DivoziStatue>();
    registry.Add<DivoziHUD, DivoziCanvasWorld, DivoziCanvasSpace, DivoziStatueUI>();
    RegisterOpening(registry);
    RegisterCinematic(registry);
}

}  // namespace zarv
