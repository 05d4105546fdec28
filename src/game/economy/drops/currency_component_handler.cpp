/*
 * Acts out the states of a pickup. Whoever shares its data sets `State`, and `OnStateChanged`
 * stops the old motions and starts those of the new state. Some states lead on when their jump
 * completes: a drop becomes idle, while collecting and spending end in `Null`, which returns the
 * object to the pool. `Initialise` has to come before the first change of state, since the data
 * and the subscription are set up there.
 */
#include "game/economy/drops/currency_component_handler.h"

#include "engine/scene/object_pool.h"
#include "game/economy/wallet/economy_manager.h"

namespace zarv {

void CurrencyEffects::SetTrail(bool shown) {
    // Cleared in both cases, so that points from an earlier flight do not show up again.
    trailRenderer->Clear();
    trailRenderer->SetEnabled(shown);
}

void CurrencyComponentHandler::OnDestroy() {
    if (tweens) tweens->KillTweens();
}

void CurrencyComponentHandler::Initialise(std::shared_ptr<CurrencyLocalData> data) {
    // A pooled pickup may still listen to the data of its last use, which could then go on
    // steering it.
    if (localData) localData->State.OnValueChange.RemoveAll(this);
    localData = std::move(data);
    localData->State.OnValueChange.Add(this, &CurrencyComponentHandler::OnStateChanged);
    coll->SetEnabled(false);
    localData->body->SetLocalScale(Vec3(0));
    tweens->Initialize(localData);
}

void CurrencyComponentHandler::OnStateChanged() {
    const CurrencyState state = localData->State.Value();
    // Hovering and the turns loop forever, so they would run on into the next state if they were
    // not stopped here.
    tweens->KillTweens();
    effects->SetTrail(false);
    // The pickup can be touched only while it idles, not in flight.
    coll->SetEnabled(state == CurrencyState::Idle);
    switch (state) {
        case CurrencyState::Null: return Vanish();
        case CurrencyState::Drop: return Drop();
        case CurrencyState::Idle: return Hover();
        case CurrencyState::Collect: return Collect();
        case CurrencyState::Spend: return Spend();
    }
    // Every named state has returned above, so only a value outside the enum gets here.
    throw OutOfRangeError(fmt::format("a pickup has no state {}", state));
}

void CurrencyComponentHandler::Vanish() {
    localData->body->SetLocalScale(Vec3(0));
    ObjectPool::Despawn(GetObject());
}

void CurrencyComponentHandler::Drop() {
    const CurrencyTweenConfigs& configs = *localData->tweenConfigs;
    tweens->ScaleTween(1, configs.dropScaleDuration, configs.dropScaleEase);
    tweens
        ->JumpTween(localData->dropPosition + kUp * configs.dropJumpOffset, configs.dropJumpDuration,
                    configs.dropJumpEase)
        .OnComplete([data = localData] { data->State.SetValue(CurrencyState::Idle); });
}

void CurrencyComponentHandler::Hover() {
    tweens->FloatingTween();
    tweens->SelfRotateTween();
}

void CurrencyComponentHandler::Collect() {
    const CurrencyTweenConfigs& configs = *localData->tweenConfigs;
    // The body jumps to its parent's origin, so that has to be at the collector while the body stays where it is.
    const Vec3 bodyPosition = localData->body->Position();
    GetTransform().SetParent(localData->collector.Get());
    GetTransform().SetLocalPosition(Vec3(0));
    localData->body->SetPosition(bodyPosition);

    effects->SetTrail(true);
    tweens->ScaleTween(0, configs.collectScaleDuration, configs.collectScaleEase);
    // The callback holds the shared data and not the pickup, so the credit does not depend on a
    // pickup that the `Null` state has already sent back to the pool.
    tweens->LocalJumpTween().OnComplete([data = localData] {
        data->State.SetValue(CurrencyState::Null);
        EconomyManager::IncreaseCurrency(data->type, 1, "currency_component");
    });
}

void CurrencyComponentHandler::Spend() {
    const CurrencyTweenConfigs& configs = *localData->tweenConfigs;
    // `Initialise` leaves the body at scale 0, and this state has no scale tween to make it
    // visible.
    localData->body->SetLocalScale(Vec3(1));
    tweens->RandomRotateTween();
    tweens->JumpTween(localData->spendPosition, configs.spendJumpDuration, configs.spendJumpEase)
        .OnComplete([data = localData] { data->State.SetValue(CurrencyState::Null); });
}

}  // namespace zarv
