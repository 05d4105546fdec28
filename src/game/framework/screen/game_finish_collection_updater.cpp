/*
 * Plays the reward screen's collection effect. `UpdateCollectionText` must set the amount first;
 * `UpdateCollection` then counts the text down while one icon per way point flies out, rests and
 * flies on to the final position. The countdown and the flights run side by side on their own
 * timers, and neither waits for the other.
 */
#include "game/framework/screen/game_finish_collection_updater.h"

#include "engine/scene/object_pool.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_tweens.h"
#include "game/framework/time_methods.h"

namespace zarv {
namespace {

constexpr float kOpeningPause = 0.5f;
constexpr float kScatterSeconds = 0.5f;
constexpr float kGatherSeconds = 0.7f;
constexpr float kCountSeconds = 1;

}  // namespace

void GameFinishCollectionUpdater::Describe(Fields& fields) {
    fields("uiObjectPrefab", uiObjectPrefab)("startPositionFrom", startPositionFrom);
    fields("finalPositionToGo", finalPositionToGo)("rectTransforms", rectTransforms)("textCoin", textCoin);
}

void GameFinishCollectionUpdater::UpdateCollectionText(int newAmount) {
    textCoin->SetText(fmt::format("+{}", newAmount));
    // The countdown tween consumes `currentAmount`, while `amount` keeps the full reward for the
    // completion callback.
    currentAmount = newAmount;
    amount = newAmount;
}

void GameFinishCollectionUpdater::UpdateCollection(float delay, std::function<void(int)> onComplete) {
    for (const Ref<RectTransform>& wayPoint : rectTransforms) FlyIcon(*wayPoint, delay);
    // The countdown starts after the opening pause whatever `delay` is, and rewrites the text
    // without the leading plus.
    tween::To(this, currentAmount, 0, kCountSeconds).Delay(kOpeningPause).OnUpdate([this] {
        textCoin->SetText(std::to_string(currentAmount));
    });
    if (!onComplete) return;
    // `amount` is read when the call fires, not when it is scheduled, so a later
    // `UpdateCollectionText` changes what is reported.
    TimeMethods::CallMethodWithDelay(WhileAlive(this, [this, onComplete] { onComplete(amount); }),
                                     delay + kScatterSeconds + kGatherSeconds, GetObject());
}

void GameFinishCollectionUpdater::FlyIcon(RectTransform& wayPoint, float delay) {
    const Object* spawned = ObjectPool::Spawn(uiObjectPrefab, &startPositionFrom->GetTransform());
    // Without a spawned object this way point gets no icon, but the countdown and the callback
    // still run.
    if (!spawned) return;
    RectTransform& icon = RectTransform::Of(*spawned);
    icon.SetAnchors(wayPoint.AnchorMin(), wayPoint.AnchorMax());
    // Zero is relative to the current parent. Here it puts the icon at the start; after each
    // change of parent, the same zero becomes the destination of the next tween.
    icon.SetAnchoredPosition(Vec2(0));
    icon.GetTransform().SetParent(&wayPoint.GetTransform());

    // Runs when the scatter ends. The parent changes first so that zero means the final position,
    // and `delay` is the rest at the way point before the icon moves on.
    const auto gather = [this, &icon, delay] {
        icon.GetTransform().SetParent(&finalPositionToGo->GetTransform());
        tween::MoveAnchored(icon, Vec2(0), kGatherSeconds).Delay(delay);
    };
    tween::MoveAnchored(icon, Vec2(0), kScatterSeconds).Delay(kOpeningPause).OwnedBy(this).OnComplete(gather);
}

}  // namespace zarv
