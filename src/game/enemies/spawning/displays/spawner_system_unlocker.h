#pragma once

#include <optional>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_view.h"
#include "game/framework/r_behaviour.h"
#include "game/player/interaction/have_notification.h"
#include "game/vocabulary/currency_amount.h"

namespace zarv {

class SpawnerSystem;

/// The offer to buy a unit area. It opens while the player is near, and its button follows the wallet.
class SpawnerSystemUnlocker : public RBehaviour, public IHaveNotification {
public:
    void Describe(Fields& fields) override;
    void DescribeOperations(Operations& operations) override;
    void OnEnable() override;
    void OnDisable() override;

    void Init(CurrencyAmount price, SpawnerSystem& area);
    void OpenNotification() override;
    void CloseNotification() override { view->Hide(); }
    void OnClick();

private:
    void EconomyOnOnCurrencyDecreased(CurrencyType /*type*/) { RefreshButton(); }
    void RefreshButton() const;

    Ref<UiView> view;
    Ref<Text> costText;
    Ref<Image> costImage;
    Ref<Button> purchaseButton;
    /// The kind that is for sale, and how many.
    Ref<Image> stockImage;
    Ref<Text> stockText;

    Ref<SpawnerSystem> spawnerSystem;
    std::optional<CurrencyAmount> needCurrencyAmount;
};

}  // namespace zarv
