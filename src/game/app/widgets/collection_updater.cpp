/*
 * Sends a pooled icon from where currency was collected to that currency's place on the HUD.
 * `CollectWithAnimation` finds the destination, takes an icon under the destination's parent,
 * places it in that parent's local space and hands it to `Fly`. There it grows from nothing,
 * travels and goes back to its pool. Random delays keep icons that start together from moving as
 * one.
 */
#include "game/app/widgets/collection_updater.h"

#include "engine/camera/camera.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/app/bridges/pooled_spawner.h"

namespace zarv {

namespace {

template <class Number>
struct Spread {
    Number min;
    Number max;

    float Draw() const { return static_cast<float>(Random::Range(min, max)); }
};

// World offsets are added before the projection to the screen, canvas offsets after it, in local
// units of the destination's parent.
constexpr Spread<float> kWorldSpreadX{-0.25f, 0.5f};
constexpr Spread<float> kWorldSpreadY{-0.5f, 0.5f};
constexpr Spread<int> kCanvasSpreadX{-50, 200};
constexpr Spread<int> kCanvasSpreadY{-150, 150};
constexpr Spread<float> kPopDelay{0.05f, 0.2f};
constexpr Spread<float> kFlightDelay{0.25f, 0.4f};

}  // namespace

void CollectionUpdater::Describe(Fields& fields) {
    fields("currencyBody", currencyBody)("otherCurrencyTransform", otherCurrencyTransform);
    fields("xpCurrencyTransform", xpCurrencyTransform)("xpCurrencyStartTransform", xpCurrencyStartTransform);
    fields("animationDuration", animationDuration)("animationEase", animationEase);
    fields("scaleDuration", scaleDuration)("scaleEase", scaleEase);
}

void CollectionUpdater::CollectWithAnimation(Vec3 worldPosition, bool randomizePosition, CurrencyType type) {
    const Transform* destination = DestinationOf(type);
    IPooledSpawner* pools = IPooledSpawner::current->Get();
    // The camera is tested here because `StartOnScreen` uses it unchecked.
    if (!destination || !pools || !Camera::Main()) return;
    const Object* icon = pools->TakeFromPool(PoolEnum::CoinUI, *destination->Parent());
    if (!icon) return;

    // The start is converted to the parent's space because the flight is a local move towards the
    // destination's local position.
    Vec3 start = destination->Parent()->InverseTransformPoint(StartOnScreen(worldPosition, randomizePosition, type));
    if (randomizePosition) start += Vec3{kCanvasSpreadX.Draw(), kCanvasSpreadY.Draw(), 0};
    icon->GetTransform().SetLocalPose({start.x, start.y, 0}, kNoRotation);
    icon->GetTransform().SetLocalScale(Vec3(0));
    icon->Require<Image>().SetSprite(currencyBody->GetSprite(type));
    Run(Fly(icon->GetTransform(), destination->LocalPosition()));
}

Transform* CollectionUpdater::DestinationOf(CurrencyType type) const {
    // Having no destination without a bar also keeps the caller from asking a null bar for a
    // sprite.
    if (!currencyBody) return nullptr;
    if (Transform* shown = currencyBody->GetIconTransform(type)) return shown;
    return (type == CurrencyType::mq_experience ? xpCurrencyTransform : otherCurrencyTransform).Get();
}

Vec3 CollectionUpdater::StartOnScreen(Vec3 worldPosition, bool randomizePosition, CurrencyType type) const {
    // Experience returns before the world scatter, so it gets the canvas scatter alone.
    if (type == CurrencyType::mq_experience) return xpCurrencyStartTransform->Position();
    if (randomizePosition) {
        worldPosition.y += kWorldSpreadY.Draw();
        worldPosition.x += kWorldSpreadX.Draw();
    }
    return Camera::Main()->WorldToScreenPoint(worldPosition);
}

Task<> CollectionUpdater::Fly(Ref<Transform> icon, Vec3 destination) {
    // A full pool may hand out an icon that is still in flight; killing its tween ends that flight.
    tween::Kill(icon.Get());
    const Tween pop = tween::Scale(icon, 1.f, scaleDuration).Ease(scaleEase).Delay(kPopDelay.Draw());
    co_await pop;
    // An unfinished tween may mean that a newer flight owns the icon, so this one must neither
    // move it nor return it to the pool.
    if (!pop.IsComplete()) co_return;
    const Tween flight =
        tween::MoveLocal(icon, destination, animationDuration).Ease(animationEase).Delay(kFlightDelay.Draw());
    co_await flight;
    if (flight.IsComplete()) (*IPooledSpawner::current)->ReturnToPool(icon->GetObject());
}

}  // namespace zarv
