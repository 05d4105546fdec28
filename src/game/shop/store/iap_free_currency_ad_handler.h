#pragma once

#include "engine/core/event.h"
#include "game/framework/r_behaviour.h"
#include "game/shop/store/shop_items.h"

namespace zarv {

/// The video button on the free gift's tile, which the rewarded ads make: a video watched to its end pays the gift
/// once more.
class IAdButtonFreeCurrency {
public:
    /// Raised once the video's reward has been paid.
    virtual Event<>& OnAdWatched() = 0;
    virtual void SetShown(bool shown) = 0;

protected:
    ~IAdButtonFreeCurrency() = default;
};

/// Offers the free gift's video once the gift is collected and while its multiplier is above 1; after one video it
/// stays hidden until the shop is built again.
class IapFreeCurrencyAdHandler : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    bool IsActive() const;
    void CheckActiveness();
    void OnAdWatched();

private:
    Ref<UIShopItemElementCurrencyWithFree> _uiShopItemElementCurrencyWithFree;
    Ref<IAdButtonFreeCurrency> _adButtonFreeCurrency;
    bool _didWatched = false;
};

}  // namespace zarv
