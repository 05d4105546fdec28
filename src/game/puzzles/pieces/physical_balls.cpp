/*
 * Keeps a preview ball in the scene at one particular player level, and pushes a ball away from
 * the creature while they touch. The preview reads its settings once at start and then follows
 * level-ups; the push works from the current velocity alone.
 */
#include "game/puzzles/pieces/physical_balls.h"

#include "engine/physics/collider.h"
#include "game/app/events/player_events.h"
#include "game/app/remote/remote_manager.h"
#include "game/economy/experience/experience_manager.h"
#include "game/puzzles/core/puzzle_remote.h"

namespace zarv {

namespace {

/// The tag of the creature's own volume.
constexpr std::string_view kPlayerTag = "Player";
/// Closer than this, the creature is on top of the ball and has no side to push it from.
constexpr float kOnTop = 0.01f;

}  // namespace

void PhysicalFakeBallSpawn::Describe(Fields& fields) {
    fields("fakeBallTemplate", _fakeBallTemplate)("spawnPoint", _spawnPoint);
}

void PhysicalFakeBallSpawn::OnStart() {
    const std::optional<PhysicalPuzzleRemote> remote = RemoteManager::GetPhysicalPuzzleRemote<PhysicalPuzzleRemote>();
    // Returning before the subscription means a missing or inactive remote leaves this spawner
    // idle for good.
    if (!remote || !remote->isActive) return;
    // With a requirement of 5 this is 4: the ball shows at level 4 and goes at level 5.
    _openLevel = remote->requirementLevel - 1;
    // The level may already match at start, and no level-up would then announce it.
    CheckLevel();
    EventManager::Player::OnLevelIncreased.Add(this, &PhysicalFakeBallSpawn::CheckLevel);
}

void PhysicalFakeBallSpawn::OnDestroy() {
    EventManager::Player::OnLevelIncreased.Remove(this, &PhysicalFakeBallSpawn::CheckLevel);
}

void PhysicalFakeBallSpawn::CheckLevel() {
    if (ExperienceManager::GetShowingLevel() == _openLevel) {
        // A repeated check at the same level keeps the existing ball instead of adding a second.
        if (_fakeBall || !_fakeBallTemplate || !_spawnPoint) return;
        _fakeBall = _fakeBallTemplate.Instantiate(_spawnPoint->Position(), _spawnPoint->Rotation());
        return;
    }
    if (_fakeBall) Destroy(*_fakeBall);
    _fakeBall = nullptr;
}

void PhysicalBallNudge::Describe(Fields& fields) {
    fields("ball", ball)("pushSpeed", pushSpeed);
}

void PhysicalBallNudge::OnTriggerStay(Collider& other) {
    if (other.GetObject().Tag() != kPlayerTag || !ball || ball->IsKinematic()) return;
    const Vec3 away = Flat(ball->GetTransform().Position() - other.GetTransform().Position());
    // Normalizing a vector of zero length would put NaN into the ball's velocity.
    if (glm::length(away) < kOnTop) return;
    const Vec3 direction = glm::normalize(away);
    const Vec3 velocity = ball->Velocity();
    const float along = glm::dot(velocity, direction);
    // Adds only the missing speed along the push and leaves sideways motion alone. With
    // `pushSpeed` 7, a ball leaving at 3 gains 4, one approaching at 2 gains 9, and one leaving at
    // 8 is untouched.
    if (along < pushSpeed) ball->SetVelocity(velocity + direction * (pushSpeed - along));
}

}  // namespace zarv
