#pragma once

#include "game/app/bridges/progress_flags.h"
#include "game/app/levels/level_system.h"
#include "game/app/queue/queue_task.h"
#include "game/buildings/world/level_color_system.h"
#include "game/mainquest/elevator/submarine_elevator.h"
#include "game/mainquest/elevator/submarine_elevator_dock.h"
#include "game/persistence/repositories/r_data_cthulhu_statue.h"
#include "game/persistence/repositories/r_data_main_quest.h"
#include "game/persistence/repositories/r_data_player.h"
#include "game/player/controller/player_controller.h"
#include "game/vocabulary/submarine_state.h"

namespace zarv {

/// The submarine between the seas. It turns up at the shipyard when the rocket is repaired, waits before the statue
/// gate until that is open, and then carries the creature down and up from the docks. Its upper dock is in this
/// scene; the lower one is the Deep Sea's `SubmarineElevatorDock`.
class SubmarineElevatorSystem : public RBehaviour, public IQueueTask {
public:
    void Describe(Fields& fields) override;
    void Construct(RDataMainQuest& mainQuests, RDataCthulhuStatue& statue, ILevelSystem& levels,
                   PlayerController& player, LevelColorSystem& colors, IQueueTaskService& queue,
                   RDataPlayer& playerPlace);
    void OnLateUpdate() override;
    /// A ride cut short by the end of the scene is over all the same.
    void OnDestroy() override { *RideFlag::isRiding = false; }

    Task<> RunLogic();
    void RunSubmarine() { Run(RunLogic()); }
    Task<> RocketCompleteLogic();
    Task<> GateOpened();
    Task<> RunQueued() override { return RocketCompleteLogic(); }
    void CompleteRocketQuest();
    void CompleteKustovQuest();

    SubmarineState State() const { return submarineState; }
    /// Docked and open to riders.
    bool IsReady() const { return upTrigger && upTrigger->GetObject().ActiveSelf() && !upObstacle->ActiveSelf(); }
    /// Where the ride has put the lower dock, shift included.
    Vec3 DownDockPosition() const { return submarineDownTransform->Position(); }
    Vec3 UpDockPosition() const { return submarineUpTransform->Position(); }

private:
    Task<> StartUp();
    void LinkLowerDock();
    void SetSubmarinePosition();
    void CheckCthulhuStatueRised();
    void ReadySubmarine();
    void SetTriggers(bool on);
    void SetObstacles(bool on);
    bool IsRocketDone();
    bool IsGateDone();
    void PlaceAt(const Transform& place);
    Task<> Ride(bool goingDown);

    SubmarineState submarineState = SubmarineState::Up;
    Ref<SubmarineElevator> submarineGo;
    Ref<Transform> submarineUpTransform;
    Ref<Transform> submarineDownTransform;
    Ref<Transform> submarineDivoziWaitingTransform;
    Ref<SubmarineElevatorTrigger> upTrigger;
    Ref<SubmarineElevatorTrigger> downTrigger;
    Ref<Object> upObstacle;
    Ref<Object> downObstacle;
    Ref<Transform> downMoveText;
    Ease submarinePathEase = Ease::InOutSine;
    Ref<Transform> questStartPosition;
    Ref<Object> questSubmarine;
    /// Signs, each an object with an `ElevatorNotification` that pops up near the creature.
    Ref<Object> needSubmarineNotif;
    Ref<Object> needGateNotif;
    Ref<Object> notifObject;
    Vec3 submarineDownPositioningOffset{0};
    float runOffsetX = 0;
    /// Parked at the waiting place, for the gate to open.
    bool waitingAtGate = false;
    /// The lower dock's pieces as the scene placed them, before any shift.
    Vec3 downDockHome{0};
    Vec3 downTriggerHome{0};
    Vec3 downObstacleHome{0};
    Vec3 downMoveTextHome{0};

    Ref<RDataMainQuest> dataMainQuest;
    Ref<RDataCthulhuStatue> dataCthulhuStatue;
    Ref<ILevelSystem> levelSystem;
    Ref<PlayerController> playerController;
    Ref<LevelColorSystem> levelColorSystem;
    Ref<IQueueTaskService> queueTaskService;
    Ref<RDataPlayer> dataPlayer;
};

}  // namespace zarv
