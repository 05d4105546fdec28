/*
 * Declares the components around the membership screen: what opens and closes it, the buttons for
 * its lengths, the base panel, the crowns and the way to the store's management page. Scene data
 * fills the fields named in Describe, and DescribeOperations exposes methods that can be bound by
 * name. Construct or Init then supplies the first state, while the enable and disable hooks attach
 * and detach listeners.
 */
#pragma once

#include "engine/scene/bound_call.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_view.h"
#include "game/app/remote/remote_manager.h"
#include "game/framework/r_behaviour.h"
#include "game/shop/purchase/r_product_data.h"
#include "game/vocabulary/shop.h"

namespace zarv {

class SubscriptionSystem;
class SubscriptionView;

/// The HUD's VIP button, shown to those who are not members.
class SubscribePanelOpener : public RBehaviour {
public:
    // The definition reads neither argument; it takes the state from static functions of the two
    // classes.
    void Construct(SubscriptionSystem& system, RemoteManager& remote);
    void OnEnable() override;
    void OnDisable() override;

    void ReloadButton();
    void OnSubscription(bool isOn);
    void OpenPanel();

private:
    // Looked up at the first enabling and kept, so later ones only add the listener again.
    Ref<Button> button;
};

// Leaves the membership screen by raising two events in turn: the subscribe view closes, then the
// upgrade button view opens, the reverse of what SubscribePanelOpener does.
class SubscribePanelCloser : public RBehaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void ClosePanel();

private:
    Ref<Button> button;
};

/// One length of the membership on its screen.
class SubscribeButton : public RBehaviour {
public:
    void Describe(Fields& fields) override {
        fields("subscriptionType", subscriptionType)("bgImage", bgImage)("moneyText", moneyText)(
            "selectedSprite", selectedSprite)("unselectedSprite", unselectedSprite)("iAPNames", iAPNames);
    }
    void DescribeOperations(Operations& operations) override { operations("OnClick", this, &SubscribeButton::OnClick); }

    // Must run before the price can show: it sets both the view that clicks report to and the
    // product that the price comes from.
    void Init(SubscriptionView& view, const Asset<RProductContainer>& container);
    void OnClick();
    // Changes only the look, the sprite and the price; the choice itself is made by the view
    // through SelectButton.
    void ReloadButton(bool selected);
    SubscriptionType Type() const { return subscriptionType; }

private:
    SubscriptionType subscriptionType = SubscriptionType::Weekly;
    Ref<Image> bgImage;
    Ref<Text> moneyText;
    Sprite selectedSprite;
    Sprite unselectedSprite;
    IAPNames iAPNames = IAPNames::weekly;
    // Borrowed from the container and not owned here. Null before Init, or when Init was given no
    // container.
    RProductData* productData = nullptr;
    Ref<SubscriptionView> view;
};

/// The membership's panel at a base. The main base fits it to what the membership gives in this game.
class BaseSubscribePanelOpener : public RBehaviour {
public:
    void Describe(Fields& fields) override {
        fields("subscribePanel", subscribePanel)("noAdsArea", noAdsArea)("keysArea", keysArea)("bodyRect", bodyRect)(
            "isMainBase", isMainBase);
    }
    void DescribeOperations(Operations& operations) override {
        operations("OnOpenSubscribePanel", this, &BaseSubscribePanelOpener::OnOpenSubscribePanel);
    }
    void Construct(SubscriptionSystem& system, RemoteManager& remote);
    void OnOpenSubscribePanel();

private:
    // Started by Construct on the main base only, and waits there until the subscription system is
    // initialized.
    Task<> Init();

    Ref<UiView> subscribePanel;
    Ref<Object> noAdsArea;
    Ref<Object> keysArea;
    Ref<RectTransform> bodyRect;
    // When false, Construct does nothing and the panel keeps the areas and height it was laid out
    // with.
    bool isMainBase = false;
};

/// The crown a member wears: on the creature, or on the HUD's portrait.
class CrownController : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("crownModel", crownModel); }
    void Construct(SubscriptionSystem& system);
    void OnEnable() override;
    void OnDisable() override;
    void OnSubscribe(bool isOn);

protected:
    Task<> Init();
    // The one point where subclasses differ: the base class switches whatever object this returns,
    // and null means there is nothing to switch.
    virtual Object* Crown() const { return crownModel.Get(); }

private:
    Ref<Object> crownModel;
};

// Reuses the waiting and the event handling of the base class and swaps in another object by
// overriding Crown.
class CrownControllerUI : public CrownController {
public:
    // Replaces the base description without calling it, so crownModel is not described for this
    // class and crownImage takes its place.
    void Describe(Fields& fields) override { fields("crownImage", crownImage); }

protected:
    Object* Crown() const override { return crownImage.Get(); }

private:
    Ref<Object> crownImage;
};

/// Takes a member to the store's page where a membership is managed or cancelled.
class SubscriptionDisableHelper : public Component {
public:
    void Describe(Fields& fields) override {
        fields("disableButton", disableButton)("androidPackageName", androidPackageName)("iOSAppId", iOSAppId)(
            "storeHost", storeHost);
    }
    void DescribeOperations(Operations& operations) override {
        operations("OpenAndroidSubscriptions", this, &SubscriptionDisableHelper::OpenAndroidSubscriptions)(
            "OpeniOSSubscriptions", this, &SubscriptionDisableHelper::OpeniOSSubscriptions);
    }
    void OnStart() override;
    void OnDestroy() override;

    void OpenSubscriptionSettings();
    void OpenAndroidSubscriptions();
    void OpeniOSSubscriptions();
    // A new package name counts from the next opening on, since the address is built afresh at
    // each call.
    void SetAppIdentifiers(std::string packageName, std::string appId);

private:
    // The query names the package so that the store can show that app's membership; it is added
    // only when a store host is set.
    std::string PageAddress(bool withQuery) const;

    Ref<Button> disableButton;
    std::string androidPackageName = "com.kesrastudios.zarvelune";
    std::string iOSAppId;
    /// Where the store's pages live; with none, the local store's own page for its memberships.
    std::string storeHost;
};

}  // namespace zarv
