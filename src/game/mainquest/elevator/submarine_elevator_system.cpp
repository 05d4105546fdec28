/*
 * Takes the submarine from quest reward to ferry. Construct subscribes to the rocket, gate and
 * statue events and runs StartUp, which waits for the levels, takes over the lower dock and puts
 * the submarine where saved progress says. RocketCompleteLogic and GateOpened play its journeys
 * and finish in ReadySubmarine. From then on a dock trigger calls RunLogic, which boards the
 * player, awaits Ride and saves the new sea and place. These steps share submarineState: Ride sets
 * it to Running, and OnLateUpdate holds the player on the submarine for as long as that lasts.
 */
#include "game/mainquest/elevator/submarine_elevator_system.h"

#include "engine/tween/transform_tweens.h"
#include "game/app/analytics/r_analytics.h"
#include "game/app/bridges/feedback.h"
#include "game/app/events/base_events.h"
#include "game/mainquest/rocket/rocket_controller.h"

namespace zarv {

namespace {

constexpr int kCoralSea = 1;
constexpr int kDeepSea = 2;
constexpr std::string_view kRocket = "MainQuest_Rocket";
constexpr std::string_view kGate = "MainQuest_Kustov";

constexpr float kBoardSeconds = 0.35f;
constexpr float kAlightSeconds = 0.4f;
constexpr float kRideSeconds = 1.8f;
constexpr float kRideLookAhead = 0.1f;
constexpr float kDownBlendSeconds = 2.5f;
constexpr float kUpBlendSeconds = 3;
constexpr float kRideSmokeHeight = 0.2f;
constexpr float kArrivalSmokeHeight = 0.65f;
/// The rider swims out this far along x from the dock: west in the Deep Sea, east in the Coral Sea.
constexpr float kExitDistance = 10;

// Divides by 1000.0 so that the fraction survives: 250 becomes 0.25, where integer division would
// give 0.
double Seconds(int milliseconds) {
    return milliseconds / 1000.0;
}

}  // namespace

void SubmarineElevatorSystem::Describe(Fields& fields) {
    fields("submarineGo", submarineGo)("submarineUpTransform", submarineUpTransform);
    fields("submarineDivoziWaitingTransform", submarineDivoziWaitingTransform)("upTrigger", upTrigger);
    fields("upObstacle", upObstacle)("submarinePathEase", submarinePathEase)("questStartPosition", questStartPosition);
    fields("questSubmarine", questSubmarine)("needSubmarineNotif", needSubmarineNotif)("needGateNotif", needGateNotif);
    fields("notifObject", notifObject)("submarineDownPositioningOffset", submarineDownPositioningOffset);
}

void SubmarineElevatorSystem::Construct(RDataMainQuest& mainQuests, RDataCthulhuStatue& statue, ILevelSystem& levels,
                                        PlayerController& player, LevelColorSystem& colors, IQueueTaskService& queue,
                                        RDataPlayer& playerPlace) {
    dataMainQuest = mainQuests;
    dataCthulhuStatue = statue;
    levelSystem = levels;
    playerController = player;
    levelColorSystem = colors;
    queueTaskService = queue;
    dataPlayer = playerPlace;
    EventManager::Base::OnRocketCompleted.Add(this, [this] { Run(RocketCompleteLogic()); });
    EventManager::Base::OnDivoziGateOpened.Add(this, [this] { Run(GateOpened()); });
    RDataCthulhuStatue::OnCthulhuStatueRised.Add(this, &SubmarineElevatorSystem::CheckCthulhuStatueRised);
    Run(StartUp());
}

Task<> SubmarineElevatorSystem::StartUp() {
    // The lower dock is in the other sea's scene, which may still be loading.
    co_await Until([] { return LevelSystem::IsAllLevelLoaded(); });
    // Has to come before the calls below, which move the lower dock's pieces and switch its
    // obstacle through the references taken here.
    LinkLowerDock();
    needSubmarineNotif->SetActive(false);
    needGateNotif->SetActive(false);
    SetSubmarinePosition();
    submarineGo->ToggleSubmarineCam(false);
    CheckCthulhuStatueRised();
}

// Finds the dock even on an inactive object, and throws when the level or the dock is absent,
// because no ride can be plotted without a lower end.
void SubmarineElevatorSystem::LinkLowerDock() {
    const LevelProp* deepSea = levelSystem->GetLevel(kDeepSea);
    SubmarineElevatorDock* dock =
        deepSea ? deepSea->levelGo->FindInChildren<SubmarineElevatorDock>(Search::IncludeInactive) : nullptr;
    if (!dock) throw InvalidOperationError("the Deep Sea has no elevator dock");
    submarineDownTransform = dock->dock;
    downTrigger = dock->trigger;
    downObstacle = dock->obstacle;
    downMoveText = dock->moveText;
    upTrigger->elevatorSystem = this;
    downTrigger->elevatorSystem = this;
    // The home positions are recorded before any shift is applied. CheckCthulhuStatueRised
    // measures from them each time, so they must not be read again from pieces that have already
    // moved.
    downDockHome = submarineDownTransform->Position();
    downTriggerHome = downTrigger->GetTransform().Position();
    downObstacleHome = downObstacle->GetTransform().Position();
    downMoveTextHome = downMoveText->Position();
}

bool SubmarineElevatorSystem::IsRocketDone() {
    return dataMainQuest->GetQuestCompleted(std::string(kRocket));
}

bool SubmarineElevatorSystem::IsGateDone() {
    return dataMainQuest->GetQuestCompleted(std::string(kGate));
}

void SubmarineElevatorSystem::SetTriggers(bool on) {
    upTrigger->GetObject().SetActive(on);
    downTrigger->GetObject().SetActive(on);
}

void SubmarineElevatorSystem::SetObstacles(bool on) {
    upObstacle->SetActive(on);
    downObstacle->SetActive(on);
}

void SubmarineElevatorSystem::PlaceAt(const Transform& place) {
    submarineGo->GetTransform().SetPose(place.Position(), place.Rotation());
}

// Places the submarine without animation, from quest progress alone. With the rocket unfinished it
// is hidden, with the gate still closed it is parked at the waiting place, and with both done it
// stands at the dock of the current sea. Obstacles go up first, so both early returns leave the
// docks barred.
void SubmarineElevatorSystem::SetSubmarinePosition() {
    SetObstacles(true);
    if (!IsRocketDone()) {
        submarineGo->SetActive(false);
        SetTriggers(false);
        // The sign asking for the submarine makes sense only once the gate is open and the
        // submarine is what the player still lacks.
        if (IsGateDone()) needSubmarineNotif->SetActive(true);
        return;
    }
    submarineGo->SetActive(true);
    questSubmarine->SetActive(false);
    notifObject->SetActive(false);
    waitingAtGate = !IsGateDone();
    if (waitingAtGate) {
        PlaceAt(*submarineDivoziWaitingTransform);
        needGateNotif->SetActive(true);
        return;
    }
    // Any level other than the Coral Sea counts as the lower end. The state has to match the dock
    // chosen, because RunLogic takes the direction of the next ride from it.
    const bool coral = levelSystem->CurrentLevelNo() == kCoralSea;
    PlaceAt(coral ? *submarineUpTransform : *submarineDownTransform);
    submarineState = coral ? SubmarineState::Up : SubmarineState::Down;
    SetObstacles(false);
}

// Sets the lower dock's four pieces to home plus shift, with a zero shift while the statue is
// down. Since the sum starts from home, repeated calls do not pile up: with an offset of -5 in x,
// a dock at home x 40 lands on 35 however often this runs. The submarine is placed again
// afterwards because it may be standing at that dock.
void SubmarineElevatorSystem::CheckCthulhuStatueRised() {
    const bool risen = dataCthulhuStatue->DidChutuluStatueRised();
    const Vec3 shift = risen ? submarineDownPositioningOffset : Vec3(0);
    submarineDownTransform->SetPosition(downDockHome + shift);
    downTrigger->GetTransform().SetPosition(downTriggerHome + shift);
    downObstacle->GetTransform().SetPosition(downObstacleHome + shift);
    downMoveText->SetPosition(downMoveTextHome + shift);
    runOffsetX = shift.x;
    SetSubmarinePosition();
}

// Plays the submarine's first appearance, from the quest start position to the upper dock, or to
// the waiting place while the gate is closed. The tweens are not awaited; the delays pace them.
// Smoke comes at 0.25 s, the rise at 0.4 s, the journey runs from 1.9 s to 4.9 s, the final turn
// starts at 5.4 s and ReadySubmarine is called at 6.4 s. A changed tween length needs its delay
// changed too.
Task<> SubmarineElevatorSystem::RocketCompleteLogic() {
    submarineState = SubmarineState::QuestPlay;
    const bool gateDone = IsGateDone();
    Transform& submarine = submarineGo->GetTransform();
    const Transform& goal = gateDone ? *submarineUpTransform : *submarineDivoziWaitingTransform;

    PlaceAt(*questStartPosition);
    questSubmarine->SetActive(false);
    submarineGo->SetActive(true);
    submarineGo->StartMove();
    submarineGo->ToggleSubmarineCam(true);

    co_await Delay(Seconds(250), Clock::Scaled);
    submarineGo->StartSmoke(kArrivalSmokeHeight);
    co_await Delay(Seconds(150), Clock::Scaled);
    tween::Move(submarine, Vec3(0, 1, 0), 0.5f).Relative();
    co_await Delay(Seconds(1500), Clock::Scaled);

    tween::Move(submarine, goal.Position(), 3).Ease(Ease::InOutSine);
    tween::LookAt(submarine, goal.Position(), 3, true).Ease(Ease::InOutSine);
    co_await Delay(Seconds(3000), Clock::Scaled);
    submarineGo->StartSmoke(kRideSmokeHeight);
    co_await Delay(Seconds(500), Clock::Scaled);

    tween::Rotate(submarine, goal.Rotation(), 1);
    waitingAtGate = !gateDone;
    if (!gateDone) needGateNotif->SetActive(true);
    needSubmarineNotif->SetActive(false);
    submarineGo->ToggleSubmarineCam(false);
    co_await Delay(Seconds(1000), Clock::Scaled);
    ReadySubmarine();
}

Task<> SubmarineElevatorSystem::GateOpened() {
    if (!IsRocketDone()) {
        needSubmarineNotif->SetActive(true);
        co_return;
    }
    // An open gate says so again at every start; only a submarine that still waits before it sets off.
    if (!waitingAtGate) co_return;
    // Cleared before the first await, so a second gate event during the two-second trip returns at
    // the check above and does not start the trip again.
    waitingAtGate = false;
    Transform& submarine = submarineGo->GetTransform();
    submarineGo->StartSmoke(kRideSmokeHeight);
    submarineGo->StartMove();
    tween::Move(submarine, submarineUpTransform->Position(), 2).Ease(Ease::InOutSine);
    tween::Rotate(submarine, submarineUpTransform->Rotation(), 2).Ease(Ease::InOutSine);
    // Matches the two-second tweens above, so the submarine is at the dock before it is opened to
    // riders.
    co_await Delay(Seconds(2000), Clock::Scaled);
    ReadySubmarine();
    needGateNotif->SetActive(false);
}

// Shared end of both journeys. It stops the fan and marks the submarine as Up, so the next ride
// goes down. The triggers and the obstacles change together, which is the pair IsReady looks at on
// the upper dock.
void SubmarineElevatorSystem::ReadySubmarine() {
    // Before the statue gate is open the way to the dock stays barred, as at any start.
    if (IsGateDone()) {
        SetTriggers(true);
        SetObstacles(false);
    }
    submarineGo->StopMove();
    submarineState = SubmarineState::Up;
    if (IsRocketDone() && IsGateDone()) RAnalytics::Area::DeepSeaReached();
}

// Carries the player through one whole ride, in whichever direction submarineState gives. Position
// saving stays off from boarding until the new sea and place are written, so no position from the
// middle of the ride is saved as the player's place.
Task<> SubmarineElevatorSystem::RunLogic() {
    Transform& submarine = submarineGo->GetTransform();
    Transform& body = playerController->Agent();
    NavigationAgent& agent = body.Require<NavigationAgent>();
    Object& graphic = playerController->graphic->GetObject();

    playerController->SetCanPositionSave(false);
    // Both triggers go off at once, so the player's body cannot set off a second ride while it
    // boards, travels or swims out.
    SetTriggers(false);
    // Tweens and OnLateUpdate move the body from here on. The agent stays off until the swim out
    // is over, and is then warped to where the body ended up.
    agent.SetEnabled(false);
    // Boarding takes 0.35 s, and the three short delays below add up to 0.45 s. The tween is
    // therefore due to finish before Ride sets Running and OnLateUpdate starts to write the same
    // position.
    tween::Move(body, submarine.Position(), kBoardSeconds);
    co_await Delay(Seconds(150), Clock::Scaled);
    submarineGo->StartSmoke(kRideSmokeHeight);
    co_await Delay(Seconds(150), Clock::Scaled);
    graphic.SetActive(false);
    submarineGo->StartMove();
    Feedback::PlaySFX(SFXType::boat_engine_running);
    Feedback::PlaySFX(SFXType::boat_engine_running_bubble);
    co_await Delay(Seconds(150), Clock::Scaled);
    // Started without waiting, so it plays alongside the ride: the wind begins after 0.5 s and
    // ends at 1.7 s, just inside the 1.8 s path.
    Run(submarineGo->PlayWind());

    if (submarineState == SubmarineState::Up || submarineState == SubmarineState::Down) {
        co_await Ride(submarineState == SubmarineState::Up);
    }

    graphic.SetActive(true);
    submarineGo->StopMove();
    // Equal to kAlightSeconds, so the swim out is over before the agent returns and the position
    // is read for saving. The two values have to change together.
    co_await Delay(Seconds(400), Clock::Scaled);
    agent.SetEnabled(true);
    agent.Warp(body.Position());
    SetTriggers(true);
    // Ride has already switched the state to the end it reached, so Up here means arrival in the
    // Coral Sea.
    levelSystem->SetLevelNo(submarineState == SubmarineState::Up ? kCoralSea : kDeepSea);
    // The sea and the place are saved together: the storage is written on its own timer, and a game that stopped
    // before the next full save would otherwise put the creature back in the sea it left, under the other's number.
    const Vec3 place = body.Position();
    dataPlayer->SetPlayerLastPosition(place.x, place.y, place.z);
    playerController->SetCanPositionSave(true);
    EventManager::Base::OnAreaChanged.Invoke();
}

// Moves the submarine between the docks and lets the rider out on arrival. The state is Running
// only while the path plays, and RideFlag is raised for the same stretch. The water colour blends
// are not awaited and, at 2.5 s and 3 s, outlast the 1.8 s path.
Task<> SubmarineElevatorSystem::Ride(bool goingDown) {
    Transform& submarine = submarineGo->GetTransform();
    const Vec3 up = submarineUpTransform->Position();
    const Vec3 down = submarineDownTransform->Position();
    SetTriggers(false);
    submarineState = SubmarineState::Running;
    *RideFlag::isRiding = true;
    std::vector<Vec3> path;
    if (goingDown) {
        Run(levelColorSystem->DoWaterColorToLevel(kDeepSea, kDownBlendSeconds));
        // Subtracting runOffsetX keeps the approach point still when the dock shifts. With a home
        // x of 40 and a shift of -5 the dock is at 35, and 35 + 2 + 5 gives 42, the same as 40 + 2
        // without a shift. The upward path does this with 10 in place of 2.
        path = {up + Vec3(0, 0.5f, 0), up + Vec3(-12.5f, 1, 0), down + Vec3(2 - runOffsetX, 0, 0), down};
    } else {
        Run(levelColorSystem->DoWaterColorToLevel(kCoralSea, kUpBlendSeconds));
        path = {down + Vec3(0, 0.5f, 0), down + Vec3(10 - runOffsetX, 1, 0), up + Vec3(-12.5f, 0, 0), up};
    }
    co_await tween::FollowPath(submarine, path, kRideSeconds, {.lookAhead = kRideLookAhead}).Ease(submarinePathEase);

    const Transform& target = goingDown ? *submarineDownTransform : *submarineUpTransform;
    tween::Rotate(submarine, target.Rotation(), 1);
    const Vec3 exit = target.Position() + Vec3(goingDown ? -kExitDistance : kExitDistance, 0, 0);
    tween::Move(playerController->Agent(), exit, kAlightSeconds);
    // Leaving Running releases the rider from OnLateUpdate. It happens with no await after the
    // exit tween is created; otherwise each late update would pull the body back to the submarine.
    submarineState = goingDown ? SubmarineState::Down : SubmarineState::Up;
    *RideFlag::isRiding = false;
    RAnalytics::Area::PlayerMovedToLevel(goingDown ? "deep_sea" : "coral_sea");
    EventManager::Base::OnRunAreaChangeName.Invoke(goingDown ? "DEEP SEA" : "CORAL SEA");
}

// Copies the submarine's position after the frame's ordinary updates, so the hidden player, and
// whatever follows it, travels along.
void SubmarineElevatorSystem::OnLateUpdate() {
    if (submarineState == SubmarineState::Running)
        playerController->Agent().SetPosition(submarineGo->GetTransform().Position());
}

// Raises the rocket's completion event, and does nothing when no rocket controller exists.
void SubmarineElevatorSystem::CompleteRocketQuest() {
    if (RocketController* rocket = RocketController::Instance()) rocket->OnCompleted.Invoke();
}

void SubmarineElevatorSystem::CompleteKustovQuest() {
    EventManager::Base::OnDivoziCompleted.Invoke();
}

}  // namespace zarv
