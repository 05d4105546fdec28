/*
 * Drives a navigation agent from the joystick at each fixed step while the game is neither won nor
 * lost. The velocity goes to the agent, and the turn is written to the rigid body's transform.
 */
#include "game/player/controller/nav_mesh_mover.h"

#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "game/player/controller/heading.h"

namespace zarv {

namespace {

constexpr float kTurnRate = 5;
constexpr Vec3 kFacingTheCamera(0, 180, 0);

}  // namespace

void NavMeshMover::Describe(Fields& fields) {
    fields("playerSpeed", playerSpeed)("MaxXUnit", maxXUnit)("MaxYUnit", maxYUnit)("sensivity", sensivity);
    fields("navMeshAgent", navMeshAgent);
}

void NavMeshMover::Construct(ISteering& steering, IGameStateBroker& broker) {
    joystickSystem = steering;
    gameStateBroker = broker;
    if (!navMeshAgent) navMeshAgent = Require<NavigationAgent>();
    GetTransform().SetEulerAngles(kFacingTheCamera);
    broker.Subscribe(this, [this](GameState state) { OnGameStateChanged(state); });
}

void NavMeshMover::OnFixedUpdate() {
    if (CheckPlayerCanMove()) Move(playerSpeed, joystickSystem->Horizontal(), joystickSystem->Vertical(), sensivity);
}

// Without a broker the answer is no. Every state other than Success and Fail lets the creature
// move.
bool NavMeshMover::CheckPlayerCanMove() const {
    if (!gameStateBroker) return false;
    const GameState state = gameStateBroker->CurrentGameState();
    return state != GameState::Success && state != GameState::Fail;
}

void NavMeshMover::Move(float speed, float xInput, float yInput, float sensitivity) {
    // Each axis is clamped by itself, so with limits of 1 a push of (1, 1) is still 1.41 long
    // here; AwayFromCamera then shortens it to 1.
    const Vec2 input(std::clamp(xInput, -maxXUnit, maxXUnit), std::clamp(yInput, -maxYUnit, maxYUnit));
    const Vec3 velocity = AwayFromCamera(input) * speed * sensitivity;
    navMeshAgent->SetVelocity(velocity);
    TurnToward(Rigidbody()->GetTransform(), velocity, Time::kFixedStep * kTurnRate);
    // Clears any spin that physics gave the body, which would otherwise turn it off the heading
    // just set.
    Rigidbody()->SetAngularVelocity(Vec3(0));
}

void NavMeshMover::OnGameStateChanged(GameState state) {
    if (state == GameState::Fail) navMeshAgent->SetEnabled(false);
}

}  // namespace zarv
