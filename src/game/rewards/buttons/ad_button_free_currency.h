#pragma once

#include "game/app/ads/ad_button_base.h"
#include "game/app/popups/global_info.h"
#include "game/shop/store/iap_free_currency_ad_handler.h"
#include "game/shop/store/shop_items.h"

namespace zarv {

/// On the free gift's tile: a video watched to its end pays the gift once more, and shows it in the reward pop-up.
class AdButtonFreeCurrency : public ADButtonBase, public IAdButtonFreeCurrency {
public:
    void Describe(Fields& fields) override;
    void Construct(IGlobalInfoManager& manager) { _globalInfoManager = manager; }

    Event<>& OnAdWatched() override { return onAdWatched; }
    void SetShown(bool shown) override;

protected:
    void InitializeButton() override;
    void StartAD() override;
    void GiveReward() override;

private:
    Task<> Pay();

    Ref<IGlobalInfoManager> _globalInfoManager;
    Ref<UIShopItemElementCurrencyWithFree> _uiShopItemElementCurrencyWithFree;
    Event<> onAdWatched;
};

}  // namespace zarv
