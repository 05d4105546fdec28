#pragma once

#include <vector>

#include "engine/tween/tween_handle.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_view.h"
#include "game/app/state/game_state_broker.h"
#include "game/economy/currency_ui/ui_currency_body.h"
#include "game/framework/r_behaviour.h"
#include "game/progression/liveevents/runtime_event_system.h"
#include "game/shop/store/offer_manager.h"
#include "game/shop/store/shop_panels.h"

namespace zarv {

class UIShopButtonOpener;
class UIShopConfirmPurchase;
class UIShopTopUpPurchaseWithCurrency;
class UIShopTopUpPurchaseWithMoney;

/// One tab of the shop: a scrolling column of panels.
class UIShopTab : public RBehaviour {
public:
    void Describe(Fields& fields) override;

    virtual void InitialiseUI(OfferManager& offers);
    virtual void UpdateUI();

    void Scroll(float height);
    void Scroll(int index, int maxObjectCount, bool onTop);
    float TotalHeight() const;
    bool DidNotificationActive() const;
    bool DidOpened() const { return didOpened; }
    std::vector<UIShopPanel*>& Panels() { return panels; }
    void Remove(UIShopPanel& panel);
    void GatherPanels();

protected:
    void SetContentHeight(float height);

    Ref<RectTransform> content;
    Ref<ScrollView> scrollRect;
    Ref<Transform> panelsParent;
    std::vector<UIShopPanel*> panels;
    bool didOpened = false;
    Tween scrollTween;
    Ref<OfferManager> offerManager;
};

class UIShopTabMain : public UIShopTab {
public:
    void InitialiseUI(OfferManager& offers) override;
    void UpdateUI() override;
    /// A live event's panel, made right after the special panels at the top of the tab. The resolver gives it and
    /// its items what they depend on.
    UIShopPanel* CreateEventPanel(const Template& source, RuntimeEventType type, const Asset<ShopPanelConfigs>& configs,
                                  Resolver* resolver);
    /// Whether the tab already shows that configuration for that event.
    bool HasEventPanel(RuntimeEventType type, const Asset<ShopPanelConfigs>& configs) const;
};

/// The currencies of one sea: a level tab opens once the player has earned one of them, which it saves.
class UIShopTabForLevels : public UIShopTab {
public:
    explicit UIShopTabForLevels(ShopTabsType type) : tabsType(type) {}

    void Describe(Fields& fields) override;
    void InitialiseUI(OfferManager& offers) override;
    void UpdateUI() override;
    float LevelTotalHeight() const;
    ShopTabsType TabsType() const { return tabsType; }

private:
    void LoadData();
    void Init();
    void SaveData();
    void OnCurrencyIncreased(CurrencyType currency);
    void ShowOpened();

    ShopTabsType tabsType;
    Ref<UIShopPanelCurrency> currencyPanel;
    std::vector<CurrencyType> tabCurrencies;
    std::vector<CurrencyType> openedCurrencies;
    bool listening = false;
};

/// The Coral Sea's currencies.
class UIShopTabLevel1 final : public UIShopTabForLevels {
public:
    UIShopTabLevel1() : UIShopTabForLevels(ShopTabsType::Level1) {}
};

/// The Deep Sea's currencies.
class UIShopTabLevel2 final : public UIShopTabForLevels {
public:
    UIShopTabLevel2() : UIShopTabForLevels(ShopTabsType::Level2) {}
};

/// The three tab buttons, with a lock and a badge on each level tab.
class UIShopButtonTabs : public RBehaviour {
public:
    struct TabButtonLayout {
        Ref<Object> tabParent;
        Ref<Object> lockGo;
        Ref<Object> notificationGo;
        Ref<Text> tabText;
        Ref<Button> button;

        void Describe(Fields& fields) {
            fields("tabParent", tabParent)("lockGo", lockGo)("notificationGo", notificationGo)("tabText", tabText)(
                "button", button);
        }
    };

    void Describe(Fields& fields) override {
        fields("mainTab", mainTab)("level1Tab", level1Tab)("level2Tab", level2Tab)("shopController", shopController);
    }
    void OnEnable() override;
    void OnDisable() override;

    void InitialiseUI();
    void UpdateUI() { OnMainTabClicked(); }
    void OnMainTabClicked();
    void OnLevel1TabClicked();
    void OnLevel2TabClicked();
    /// A press on a level tab's button: a locked tab says what opens it, an open one is chosen.
    void OnLevel1TabPressed();
    void OnLevel2TabPressed();
    /// Says what opens a tab that is still locked, and whether it was.
    bool SaysWhyLocked(const UIShopTab& tab, const std::string& name) const;
    void OnIAPShopFreeCurrencyNotification();
    /// The badge of a level tab, while a gift waits there.
    void SetLevel1Notification(bool shown);
    void SetLevel2Notification(bool shown);

private:
    TabButtonLayout mainTab;
    TabButtonLayout level1Tab;
    TabButtonLayout level2Tab;
    Ref<class UIShopController> shopController;
};

/// The shop screen: builds the panels of the three tabs, opens and closes, and finds a currency when asked.
class UIShopController : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void Construct(OfferManager& offers, RuntimeEventSystem& events, IGameStateBroker& broker, Resolver& resolver);
    void OnEnable() override;
    void OnDisable() override;

    void Activate();
    void Inactivate();
    bool DidNotificationActive() const;
    void UpdateTabs();
    void InitialiseTabs();
    bool IsCurrencyInTab(UIShopTab& tab, CurrencyType currency, float& height);
    bool IsShown() const { return uiView && uiView->IsShown(); }

    UIShopTab& MainTab() const { return *mainTab; }
    UIShopTabForLevels& Level1Tab() const { return *level1Tab; }
    UIShopTabForLevels& Level2Tab() const { return *level2Tab; }

private:
    void Initializer();
    /// Once the game is up, the running live event's panels join the main tab.
    Task<> EventInitializer();
    void OnRuntimeEventStatusChanged(bool started);
    void UpdateTabsWithOfferManager();
    void OnIAPShopGoFindTo(CurrencyType currency);
    void OnGameStateChanged(GameState state);

    Ref<UiView> uiView;
    Ref<UIShopButtonTabs> tabsButton;
    Ref<UIShopButtonOpener> openerButton;
    Ref<UIShopConfirmPurchase> uiConfirmPurchase;
    Ref<UIShopTopUpPurchaseWithMoney> topUpWithMoney;
    Ref<UIShopTopUpPurchaseWithCurrency> topUpWithCurrency;
    Ref<UICurrencyBody> uiCurrencyBody;
    Ref<UIShopTabMain> mainTab;
    Ref<UIShopTabForLevels> level1Tab;
    Ref<UIShopTabForLevels> level2Tab;
    Ref<OfferManager> offerManager;
    Ref<RuntimeEventSystem> runTimeEventSystem;
    Ref<Resolver> resolver;
};

}  // namespace zarv
