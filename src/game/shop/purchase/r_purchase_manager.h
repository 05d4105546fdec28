#pragma once

#include <vector>
#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/scene/bound_call.h"
#include "engine/ui/button.h"

#include "game/framework/r_behaviour.h"
#include "game/shop/purchase/r_product_data.h"

namespace zarv {

class OfferManager;

/// Gives back what the account kept of earlier purchases, when the player asks.
class RPurchaseManager : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("productContainer", productContainer); }
    void OnCreate() override;
    void Construct(OfferManager& offers);

    void OnRestorePurchase();
    void CompleteRestorePurchase(const std::vector<RProductData*>& products);
    /// Grants that follow an offer take its currency and its amount as they stand now.
    void OnOffersReloaded();

private:
    Asset<RProductContainer> productContainer;
    Ref<OfferManager> offerManager;
};

/// Buys its product and grants nothing itself.
class RIAPButton : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("product", product); }
    void OnCreate() override;

    virtual void OnClick();
    virtual void OnPurchase() {}

private:
    Asset<RProductData> product;
    Ref<Button> button;
};

/// The publisher's answers to common questions, or its privacy settings. Here both are pages shipped with the game.
class PrivacyButton : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("isFAQ", isFAQ); }
    void DescribeOperations(Operations& operations) override { operations("OnClick", this, &PrivacyButton::OnClick); }
    void OnClick();

private:
    bool isFAQ = false;
};

class RestorePurchasesButton : public RBehaviour {
public:
    void DescribeOperations(Operations& operations) override {
        operations("OnClick", this, &RestorePurchasesButton::OnClick);
    }
    void OnClick();
};

class TermsButton : public RBehaviour {
public:
    void DescribeOperations(Operations& operations) override { operations("OnClick", this, &TermsButton::OnClick); }
    void OnClick();
};

/// Closes the view that says no video is ready.
class NoADSAvaliableCloser : public RBehaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void ClosePanel();

private:
    Ref<Button> button;
};

/// Keeps the shop's button hidden until the store has started and the player's level opens the shop, and the weekly
/// tasks' button until their lists are made. Both are judged anew each time the component is switched on.
class CheckPurchaseAvailable : public RBehaviour {
public:
    void Describe(Fields& fields) override {
        fields("marketButton", marketButton)("weeklyTaskButton", weeklyTaskButton);
    }
    void OnEnable() override;
    void OnDisable() override;

private:
    Task<> ShowMarketWhenReady(CancellationToken token);
    Task<> ShowWeeklyTasksWhenReady(CancellationToken token);

    Ref<Object> marketButton;
    Ref<Object> weeklyTaskButton;
    CancellationSource waits;
};

/// The address of a page shipped under content/pages, opened in the player's browser.
std::string ShippedPageAddress(std::string_view page);

}  // namespace zarv
