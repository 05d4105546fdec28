#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_view.h"
#include "game/framework/r_behaviour.h"
#include "game/player/interaction/have_notification.h"
#include "game/vocabulary/currency_amount.h"

namespace zarv {

/// Something in the sea that is bought once, from a panel that opens while the creature is near.
class PriceOffer : public RBehaviour, public IHaveNotification {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { button->OnClick.Add(this, &PriceOffer::OnClick); }
    void OnDisable() override { button->OnClick.Remove(this, &PriceOffer::OnClick); }

    void OpenNotification() override;
    void CloseNotification() override { purchaseUI->Hide(); }
    virtual void OnClick() = 0;

    CurrencyAmount Price() const { return {needCurrencyType, needCurrencyAmount}; }
    virtual bool IsBought() const = 0;
    /// Exact, where the wallet itself would forgive a small shortfall.
    virtual bool CanBuy() const;

protected:
    void InteractableControl() { button->SetInteractable(CanBuy()); }

    Ref<UiView> purchaseUI;
    double needCurrencyAmount = 250;
    CurrencyType needCurrencyType{};

private:
    Ref<Button> button;
    Ref<Text> amountText;
    Ref<Image> icon;
};

}  // namespace zarv
