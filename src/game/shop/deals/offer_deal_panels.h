#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_view.h"
#include "game/app/queue/pop_up_queue_system.h"
#include "game/economy/currency_ui/ui_currency_element.h"
#include "game/framework/r_behaviour.h"
#include "game/shop/deals/offer_deal_local_data.h"

namespace zarv {

/// The deal's HUD button: its icon and the time left. A tap shows the panel.
class OfferDealButton : public RBehaviour, public IOfferDealInitializable {
public:
    void Describe(Fields& fields) override { fields("icon", icon)("countdownText", countdownText)("button", button); }
    void Initialise(std::shared_ptr<OfferDealLocalData> data) override;
    void OnDestroy() override;

    void SetButtonIcon();
    void UpdateUI() { UpdateCountdownText(); }
    void UpdateCountdownText();
    void OnClicked();

private:
    Ref<Image> icon;
    Ref<Text> countdownText;
    Ref<Button> button;
    std::shared_ptr<OfferDealLocalData> _localData;
};

/// The deal's panel, also the pop-up that the queue shows. Each kind fills it its own way.
class OfferDealPanelBase : public RBehaviour, public IQueuable, public IOfferDealInitializable {
public:
    void Describe(Fields& fields) override;
    void Initialise(std::shared_ptr<OfferDealLocalData> data) override;
    void OnDestroy() override;

    std::string PanelName() const override { return panelName; }
    void ShowView() override;
    void HideView() override;

    virtual void InitialiseUI() = 0;
    virtual void UpdateUI() = 0;
    /// A second of the countdown: an open panel is written again at once, a closed one as it is next shown, for
    /// nothing reads it meanwhile.
    void CountdownTicked();
    void UpdateCountdownText();
    virtual void OnPurchaseClicked();
    void OnExitClicked() { Close(); }
    void OnOfferDealButtonClicked();

    const std::shared_ptr<OfferDealLocalData>& LocalData() const { return _localData; }

protected:
    /// The panel's own buttons: close, the background's close and purchase.
    void AddButtonListeners();
    void RemoveButtonListeners();
    void WriteDescription();
    void WritePurchaseCount(const Ref<Text>& text, int purchasableCount);
    std::string Amount(const OfferDealGrant& grant, double threshold) const;
    /// Shows element i for grant i, and hides the elements that have no grant.
    void ShowGrants(const std::vector<Ref<UICurrencyElement>>& elements, const std::vector<OfferDealGrant>& grants,
                    double threshold) const;
    static void Hide(const std::vector<Ref<UICurrencyElement>>& elements);

    Ref<UiView> uiView;
    Ref<Text> description;
    Ref<Text> countdownText;
    Ref<Text> purchasePriceButtonText;
    Ref<Button> exitButton;
    Ref<Button> backgroundExitButton;
    Ref<Button> mainPurchaseButton;
    std::shared_ptr<OfferDealLocalData> _localData;
    std::string panelName;
    /// Seconds of the countdown have passed while it was closed.
    bool behind = false;
};

class OfferDealPanelAd : public OfferDealPanelBase {
public:
    void Describe(Fields& fields) override;
    void InitialiseUI() override;
    void UpdateUI() override;

private:
    Ref<Text> purchaseCountText;
    std::vector<Ref<UICurrencyElement>> currencies;
};

class OfferDealPanelDaySale : public OfferDealPanelBase {
public:
    void Describe(Fields& fields) override;
    void InitialiseUI() override;
    void UpdateUI() override { UpdateCountdownText(); }
    /// The largest bonus of the sale in percent; 0 when it lists none.
    double GetHighestSalePercentage() const;

private:
    Ref<Text> saleAmountText;
};

class OfferDealPanelDirect : public OfferDealPanelBase {
public:
    void Describe(Fields& fields) override;
    void InitialiseUI() override;
    void UpdateUI() override;

private:
    Ref<Text> purchaseCountText;
    std::vector<Ref<UICurrencyElement>> currencies;
};

class OfferSelectableItem;

class OfferDealPanelPlusOne : public OfferDealPanelBase {
public:
    void Describe(Fields& fields) override;
    void InitialiseUI() override;
    void UpdateUI() override;

private:
    Ref<Text> purchaseCountText;
    Ref<OfferSelectableItem> left;
    Ref<OfferSelectableItem> right;
};

class OfferDealPanelSelectable : public OfferDealPanelBase {
public:
    void Describe(Fields& fields) override;
    void InitialiseUI() override;
    void UpdateUI() override;
    void OnDestroy() override;

    void OnSmallClicked() { Buy(SelectableType::Small); }
    void OnMediumClicked() { Buy(SelectableType::Medium); }
    void OnLargeClicked() { Buy(SelectableType::Large); }
    /// The main button buys them all.
    void OnPurchaseClicked() override { Buy(SelectableType::All); }

private:
    void Buy(SelectableType type);

    Ref<Text> purchaseCountText;
    Ref<OfferSelectableItem> small;
    Ref<OfferSelectableItem> medium;
    Ref<OfferSelectableItem> large;
};

/// One pack of a Selectable deal, or one group of a PlusOne deal, with its own price button.
class OfferSelectableItem : public RBehaviour {
public:
    using IconSetter = std::function<void(Image&, const OfferDealGrant&)>;
    using AmountSetter = std::function<void(Text&, const OfferDealGrant&)>;

    void Describe(Fields& fields) override;

    void DeactivateCurrencyElements();
    void UpdatePurchaseButtonText(OfferDealLocalData& data);
    void UpdateIconCurrencyElements(OfferDealLocalData& data, const IconSetter& setIcon);
    void UpdateAmountCurrencyElements(OfferDealLocalData& data, const AmountSetter& setAmount);

    SelectableType type{};
    Ref<Button> purchaseButton;

private:
    /// A Selectable deal's pack of this type, or a PlusOne deal's group: the second for `Medium`.
    std::vector<OfferDealGrant> Grants(OfferDealLocalData& data) const;

    Ref<Text> purchaseButtonText;
    std::vector<Ref<UICurrencyElement>> currencies;
};

}  // namespace zarv
