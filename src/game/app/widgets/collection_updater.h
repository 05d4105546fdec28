#pragma once

#include "engine/tween/ease.h"
#include "game/app/bridges/currency_bar.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// Flies the icons of collected currency to their place on the HUD.
class CollectionUpdater : public RBehaviour {
public:
    void Describe(Fields& fields) override;

    /// One icon, from a point in the world; experience starts from its own place on the screen.
    void CollectWithAnimation(Vec3 worldPosition, bool randomizePosition, CurrencyType type);

private:
    Transform* DestinationOf(CurrencyType type) const;
    Vec3 StartOnScreen(Vec3 worldPosition, bool randomizePosition, CurrencyType type) const;
    Task<> Fly(Ref<Transform> icon, Vec3 destination);

    Ref<ICurrencyBar> currencyBody;
    /// Where a currency goes that the bar does not show.
    Ref<Transform> otherCurrencyTransform;
    Ref<Transform> xpCurrencyTransform;
    Ref<Transform> xpCurrencyStartTransform;
    float animationDuration = 0.5f;
    Ease animationEase = Ease::InBack;
    float scaleDuration = 0.15f;
    Ease scaleEase = Ease::OutBack;
};

}  // namespace zarv
