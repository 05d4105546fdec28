/*
 * Carries an enemy through idling, freezing, being eaten and dying, and pays for its death. The
 * states share one record and hand over through the controller: a meal ends in death or, if the
 * stomach is full, in a reload, and death ends in the pool. Work that outlasts a frame runs in a
 * routine or a tween, which must not live on once its state is left.
 */
#include "game/enemies/core/enemy_states.h"

#include "engine/camera/camera.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/tween/tween.h"
#include "game/app/bridges/feedback.h"
#include "game/app/events/enemy_events.h"
#include "game/app/events/tutorial_events.h"
#include "game/economy/drops/drop_manager.h"
#include "game/economy/effects/text_manager.h"
#include "game/economy/effects/vfx_manager.h"
#include "game/economy/experience/experience_manager.h"
#include "game/economy/stats/stat_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/enemies/core/enemy_agent.h"
#include "game/enemies/core/enemy_quest.h"
#include "game/player/stomach/capacity_manager.h"
#include "game/player/tentacles/tentacle_controller.h"

namespace zarv {

namespace {

constexpr float kBombYawSpread = 25;
constexpr float kWallProbeRadius = 1;
constexpr float kWallStep = 10;
constexpr float kHaulSeconds = 0.5f;
/// Prey shrinks on its way in, so that even a whale looks swallowed.
constexpr float kSwallowedScale = 0.3f;
/// Where on the eat point a flying enemy ends.
constexpr float kFlyerEatHeight = -4;

}  // namespace

void EnemyIdleState::OnEnter() {
    const EnemyConfigs& kind = *_localData.configs;
    if (kind.escapeSpeedAmount != 0) _localData.controller->ResetEnemy(true);
    if (!_localData.isQuestEnemyFromStart) _localData.controller->SetCatchable(true);
    // Only a bomb without escape speed goes on to be turned and moved clear of walls.
    if (kind.enemyType != EnemyType::Bomb || kind.escapeSpeedAmount > 0) return;
    RandomRotation();
    AdjustPositionIfNearWall();
}

void EnemyIdleState::RandomRotation() {
    Transform& transform = _localData.controller->GetTransform();
    // The bomb ends up facing the camera, give or take 25. Without a main camera the spread is
    // added to the rotation it already has.
    if (const auto camera = Camera::Main()) transform.LookAt(camera->GetTransform().Position());
    transform.SetEulerAngles(transform.EulerAngles() + kUp * Random::Range(-kBombYawSpread, kBombYawSpread));
}

void EnemyIdleState::AdjustPositionIfNearWall() {
    Transform& transform = _localData.controller->GetTransform();
    std::array<Ref<Collider>, 1> wall;
    // One slot is enough to learn whether a wall is near; in a corner only one of the walls is
    // then moved away from.
    if (Physics::OverlapSphere(transform.Position(), kWallProbeRadius, wall, LayerMask::Of({"Wall"})) == 0) return;
    // Measured from the centre of the wall's bounds, not its nearest face, so near the end of a
    // long wall the push runs partly along it.
    const Vec3 away = Normalized(transform.Position() - wall[0]->Bounds().center);
    transform.SetPosition(transform.Position() + Flat(away) * kWallStep);
}

Task<> EnemyFreezeState::Routine(CancellationToken token) {
    if (WaitsForGround()) {
        // Back in its pool it never reaches the ground: only a spawn takes it out, and that ends the freeze.
        if (!_localData.controller->GetSceneObject().ActiveInHierarchy()) co_return;
        while (!_localData.agent->IsAgentValid()) co_await NextFrame(token);
    }
    // Even an enemy already on the ground is stopped a frame after entering at the earliest.
    co_await NextFrame(token);
    if (_localData.agent) _localData.agent->Stop();
}

void EnemyEatState::OnEnter() {
    EnemyRoutineState::OnEnter();
    // Not undone in `OnExit`: idling makes the enemy catchable again, unless it waits for a quest.
    _localData.controller->SetCatchable(false);
}

void EnemyEatState::OnExit() {
    EnemyRoutineState::OnExit();
    // If the state is left before the routine unlocks, the lock would otherwise stay and keep
    // refusing `Idle` and `Freeze`.
    _localData.lockState = false;
    tweener.Kill();
}

Task<> EnemyEatState::Routine(CancellationToken token) {
    // Until the late updates are over, nothing in the frame of the catch can call the meal off,
    // except a request for `Dead`.
    _localData.lockState = true;
    co_await Yield(FramePoint::AfterLateUpdate, token);
    _localData.agent->Stop();
    _localData.lockState = false;

    // Prey held by a tentacle alone is hauled in, and the end of the tween decides its fate. All
    // other prey dies on the spot.
    if (_localData.tentacle && !_localData.isBotCaught) {
        TentacleEatPointMoveTween();
        co_return;
    }
    // Without a bot, prey that does not fit is marked the same way: it dies, but pays nothing into
    // the stomach.
    _localData.deadByBot = _localData.isBotCaught || !FitsStomach();
    _localData.controller->Dead();
}

void EnemyEatState::TentacleEatPointMoveTween() {
    _localData.tentacle->EnemyEatFeedback();
    _localData.body->SetParent(_localData.tentacle->EatPoint().Get());
    // From here on the tween moves the body.
    _localData.agent->SetEnable(false);
    // Read after the change of parent, so it is the height relative to the eat point. Ordinary
    // prey keeps it while x and z run to 0.
    const float height = _localData.configs->isFlyEnemy ? kFlyerEatHeight : _localData.body->LocalPosition().y;
    // Both tweens share the same half second, but the shrinking lags: from scale 1, prey is still
    // at about 0.91 halfway, since only 0.5 cubed, or 0.125, of the change is done.
    tweener = Sequence(this)
                  .Append(tween::MoveLocal(_localData.body, {0, height, 0}, kHaulSeconds).Ease(Ease::Linear))
                  .Join(tween::Scale(_localData.body, kSwallowedScale, kHaulSeconds).Ease(Ease::InCubic))
                  .OnComplete([this] { OnReachedMouth(); });
}

void EnemyEatState::OnReachedMouth() {
    // It may have blown itself up on the way.
    if (!_localData.isAlive) return;
    // Asked at the end of the haul, so that whatever filled the stomach in the meantime counts.
    if (FitsStomach()) return _localData.controller->Dead();
    // The reload forgets the tentacle, which would otherwise be left eating.
    if (_localData.tentacle) _localData.tentacle->EnemyDeadFeedback();
    _localData.controller->ReloadEnemy(false);
}

bool EnemyEatState::FitsStomach() const {
    return CapacityManager::HasEnoughCapacity(_localData.controller->GetCapacity());
}

void EnemyDeadState::OnEnter() {
    _localData.controller->SetIsActive(false);
    EnemyRoutineState::OnEnter();
}

// Usually runs at the next spawn: a pooled enemy's machine stays in this state until its new life
// requests another.
void EnemyDeadState::OnExit() {
    EnemyRoutineState::OnExit();
    _localData.controller->SetCatchable(true);
}

Task<> EnemyDeadState::Routine(CancellationToken token) {
    co_await NextFrame(token);
    const EnemyConfigs& kind = *_localData.configs;
    // Listeners hear of the death while the record still holds its drops and its tentacle.
    EventManager::Enemy::OnEnemyDead.Invoke(kind.enemyType, kind.isFlyEnemy);
    LeaveRemains();
    PayOut(EnumName(kind.enemyType), GetExperience(), !_localData.deadByBot);
    // A call above may have moved the enemy on to another state, and with no wait left only this
    // check notices. Such an enemy must not be pooled.
    if (!token.IsCancelled()) _localData.ReturnToPool();
}

void EnemyDeadState::LeaveRemains() {
    const Transform& center = *_localData.fishCenter;
    DropManager::DropObject(DropType::FishBone, center.Position(), center.Rotation());
    VFXManager::PlayEffectWithName("Bloodshed", center.Position(), center.Rotation());
}

void EnemyDeadState::PayOut(const std::string& questSource, float experience, bool byPlayer) {
    // The record decides here; `byPlayer` is only passed on with the experience.
    if (!_localData.deadByBot) {
        CapacityManager::AddDrop(_localData.drops, _localData.controller->GetCapacity());
        Feedback::PlaySFX(SFXType::eat);
    }
    // Quest items are paid even for a bot's kill, and need no room in the stomach.
    for (const CurrencyAmount& item : _localData.quest->GetQuestDrops()) {
        EconomyManager::IncreaseCurrency(item.currencyType, item.currencyValue, questSource);
    }
    ExperienceManager::Gain(experience, byPlayer);
    TextManager::ShowExperienceText({experience, TextFontSize::Small}, _localData.fishCenter->Position());
    EventManager::Tutorial::OnEatFish.Invoke();
}

float EnemyDeadState::GetExperience() const {
    const EnemyConfigs& kind = *_localData.configs;
    const StatName bonus = kind.enemyArea == EnemyArea::CoralSea ? StatName::ExperienceBonus : StatName::LavaExp;
    // The bonus is a factor: a kind worth 10 gives 15 at a bonus of 1.5.
    return static_cast<float>(kind.specialConfigs.expValue * StatManager::GetStatByName(bonus).Value());
}

}  // namespace zarv
