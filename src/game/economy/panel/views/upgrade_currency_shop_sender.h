#pragma once

#include "engine/core/static.h"
#include "engine/ui/button.h"
#include "game/economy/panel/views/upgrade_currency_ui_item.h"
#include "game/persistence/repositories/r_data_iap.h"

namespace zarv {

/// A shortcut beside a chip that opens the shop at the chip's currency. It shows only for what the shop sells by now.
class UpgradeCurrencyShopSender : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    /// Only the chip's template is injected, so its copies share what it was given.
    void Construct(RDataIAP& repository) { *shopData = repository; }
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static bool IsOnSale(CurrencyType type);

    void OnCurrencyChanged(CurrencyType type);
    void RefreshButtonState();

    static inline Static<Ref<RDataIAP>> shopData;

    Ref<UpgradeCurrencyUIItem> currencyUIItem;
    Ref<Button> sendButton;
    Ref<Image> buttonImage;
    CurrencyType currencyType{};
};

}  // namespace zarv
