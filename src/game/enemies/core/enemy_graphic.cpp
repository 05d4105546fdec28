/*
 * Closes and opens the arm around an enemy by running one blend shape between 0, closed, and 100,
 * open. All movement goes through a single tween, so the latest call wins.
 */
#include "game/enemies/core/enemy_graphic.h"

#include "engine/tween/tween.h"
#include "game/economy/market/black_market_manager.h"
#include "game/enemies/core/enemy_ui.h"
#include "game/player/tentacles/tentacle_controller.h"

namespace zarv {

namespace {

constexpr float kCaughtDuration = 1;
constexpr float kReleaseDuration = 0.1f;
constexpr float kCaughtValue = 0;
constexpr float kReleaseValue = 100;

}  // namespace

void EnemyGraphic::Initialise(EnemyLocalData& data) {
    localData = data;
    PoolReset();
}

void EnemyGraphic::Caught() {
    ShowArm(true);
    ArmTween(kCaughtValue, kCaughtDuration);
}

void EnemyGraphic::TryCaught() {
    // The arm is not shown here, and its tween serves as the clock: the refusal stays up for the
    // second of closing and the 0.1 seconds of opening again.
    const auto giveUp = [this] {
        Release({}, [this] { localData->ui->TryCaught(false); });
        if (localData->tentacle) localData->tentacle->EnemyOverLevelFeedback();
    };
    ArmTween(kCaughtValue, kCaughtDuration, [this] { localData->ui->TryCaught(true); }, giveUp);
}

void EnemyGraphic::Release(Action onStart, Action onComplete) {
    ArmTween(kReleaseValue, kReleaseDuration, std::move(onStart), [this, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        ShowArm(false);
    });
}

void EnemyGraphic::PoolReset() {
    // Killed first, or a running tween could overwrite the weight set next.
    armTween.Kill();
    if (tentarchArm) tentarchArm->SetBlendShapeWeight(0, kReleaseValue);
    ShowArm(false);
}

void EnemyGraphic::ShowArm(bool show) {
    if (tentarchArm) tentarchArm->GetObject().SetActive(show);
}

void EnemyGraphic::ArmTween(float weight, float seconds, Action onStart, Action onComplete) {
    if (!tentarchArm) return;
    const auto level = static_cast<std::size_t>(BlackMarketManager::GetBlackMarketLevel());
    // A level beyond the list falls back to the first skin: with 3 materials, level 3 takes index
    // 0. An empty list throws.
    tentarchArm->SetMaterial(tentarchArmMats.at(level < tentarchArmMats.size() ? level : 0));

    armTween.Kill();
    const auto setWeight = [this](float value) { tentarchArm->SetBlendShapeWeight(0, value); };
    // Starts from the present weight, so an arm let go at 40 opens from 40 without a jump.
    armTween = tween::Value(this, tentarchArm->BlendShapeWeight(0), weight, seconds, setWeight)
                   .Ease(Ease::InOutSine)
                   .OnStart(std::move(onStart))
                   .OnComplete(std::move(onComplete));
}

}  // namespace zarv
