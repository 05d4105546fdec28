/*
 * Runs the shop screen: three tabs of panels, the buttons that switch between them, and the
 * controller that owns the sequence. Construct gathers the panels and creates their items, hands
 * the offer manager to the items, initialises the tabs and then starts a task that adds the panels
 * of a live event. Level tabs stay locked until one of their currencies has been gained, and that
 * list is saved through the shop's manager. Opening the shop refreshes all tabs and returns to the
 * main one. A request for a particular currency searches the tabs in order and scrolls to the
 * match.
 */
#include "game/shop/store/shop_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "game/app/analytics/r_analytics.h"
#include "game/app/events/economy_events.h"
#include "game/app/events/iap_shop_events.h"
#include "game/app/events/runtime_event_events.h"
#include "game/app/widgets/info_text.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/shop/deals/offer_deal_manager.h"
#include "game/shop/purchase/r_purchase.h"
#include "game/shop/store/iap_shop_manager.h"
#include "game/shop/store/shop_buttons.h"
#include "game/shop/store/shop_dialogs.h"

namespace zarv {

namespace {

// Used both for the content height and for the position of a searched item, so the two agree on
// where panels lie.
constexpr float kMainGap = 60;
// Added to the height of each panel in a level tab, on top of the gap between panels.
constexpr float kLevelPanelExtra = 215;
constexpr float kLevelGap = 40;
// Applies to scrolling by height; scrolling by index takes one second.
constexpr float kScrollSeconds = 0.75f;

void SetActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// --- a tab

void UIShopTab::Describe(Fields& fields) {
    fields("content", content)("scrollRect", scrollRect)("panelsParent", panelsParent);
}

// Takes only the panels that are active at this moment. The list is cleared first, so gathering
// again does not duplicate entries, and without a parent it stays empty.
void UIShopTab::GatherPanels() {
    panels.clear();
    if (!panelsParent) return;
    for (UIShopPanel* panel : panelsParent->FindAllInChildren<UIShopPanel>(Search::ActiveOnly)) {
        panel->SetOwnTab(this);
        panels.push_back(panel);
    }
}

// Takes the panel off the list without destroying its object.
void UIShopTab::Remove(UIShopPanel& panel) {
    std::erase(panels, &panel);
}

// The base step only stores the offers. Both kinds of tab call it first and then initialise their
// panels.
void UIShopTab::InitialiseUI(OfferManager& offers) {
    offerManager = offers;
}

void UIShopTab::UpdateUI() {
    for (UIShopPanel* panel : panels) panel->UpdateUI();
}

float UIShopTab::TotalHeight() const {
    float total = 0;
    for (const UIShopPanel* panel : panels) {
        if (panel->GetObject().ActiveSelf()) total += panel->Height();
    }
    // The maximum with 1 keeps the unsigned subtraction from wrapping when the list is empty.
    // Three active panels of 100, 200 and 300 give 600 + 2 * 60 = 720.
    return total + kMainGap * float(std::max<std::size_t>(panels.size(), 1) - 1);
}

void UIShopTab::SetContentHeight(float height) {
    if (content) content->SetHeight(height);
}

// A tab that has not opened reports nothing, even if its panels hold something to collect. Panels
// of other kinds than currency are ignored.
bool UIShopTab::DidNotificationActive() const {
    if (!didOpened) return false;
    return std::ranges::any_of(panels, [](const UIShopPanel* panel) {
        const auto* currency = dynamic_cast<const UIShopPanelCurrency*>(panel);
        return currency && currency->DidHasAnyCollectable();
    });
}

// Scrolls down from the top by a height measured from the start of the content; position 1 is the
// top and 0 the bottom. With content of 2000 in a window of 800, a height of 300 gives 1 - 300 /
// 1200 = 0.75.
void UIShopTab::Scroll(float height) {
    // The list moves by what does not fit in its window, so that is what the height is a share of.
    const float total = TotalHeight();
    const float beyond = scrollRect ? scrollRect->GetContent().Height() - scrollRect->Viewport().Height() : total;
    // When everything fits in the window, the total height serves as the range, and if that is
    // zero too the target is the top, so nothing is divided by zero.
    const float range = beyond > 0 ? beyond : total;
    float target = range > 0 ? 1 - std::abs(height) / range : 1;
    // Targets close to either end snap to it. In the same example, a height of 1100 gives about
    // 0.08 and goes to the bottom, while 100 gives about 0.92 and stays at the top.
    if (target <= 0.15f) target = 0;
    if (target >= 0.85f) target = 1;
    // The previous tween has to stop first, or two of them would set the position in the same
    // frames.
    scrollTween.Kill();
    if (!scrollRect) return;
    scrollTween = tween::Value(this, 1.f, target, kScrollSeconds, [this](float value) {
                      scrollRect->SetVerticalPosition(value);
                  }).Ease(Ease::InOutSine);
}

// Scrolls by a panel's place in the list instead of by height: index 2 of 8 maps to 0.25 and so
// ends at position 0.75. With onTop the index and the count are not read, and the position is set
// without a tween.
void UIShopTab::Scroll(int index, int maxObjectCount, bool onTop) {
    if (!scrollRect) return;
    if (onTop) {
        scrollRect->SetVerticalPosition(1);
        return;
    }
    const float value = Fmap(float(index), 0.f, float(maxObjectCount), 0.f, 1.f);
    scrollTween.Kill();
    scrollTween = tween::Value(this, 1.f, 1 - value, 1.f, [this](float position) {
                      scrollRect->SetVerticalPosition(position);
                  }).Ease(Ease::InOutSine);
}

void UIShopTabMain::InitialiseUI(OfferManager& offers) {
    UIShopTab::InitialiseUI(offers);
    // The main tab has no condition to meet, so it counts as opened from the start.
    didOpened = true;
    for (UIShopPanel* panel : panels) panel->InitialiseUI();
    // A panel may leave the list while it is checked.
    for (UIShopPanel* panel : std::vector(panels)) panel->CheckForPurchased();
    // Measured after the purchase checks, so that a panel that has left the list takes up no room.
    SetContentHeight(TotalHeight());
}

// Refreshes the panels and notes the index of the pearl panel on the way, since event panels and
// removed panels shift it.
void UIShopTabMain::UpdateUI() {
    int pearls = -1;
    for (int index = 0; UIShopPanel * panel : panels) {
        panel->UpdateUI();
        if (panel->Configs().panelName == ShopPanelNames::Peals) pearls = index;
        ++index;
    }
    SetContentHeight(TotalHeight());
    // During a day sale the tab opens by scrolling to the pearl panel; otherwise it starts at the
    // top.
    if (OfferDealManager::HasAnySaleOfferDeal()) {
        Scroll(pearls, int(panels.size()), false);
    } else {
        Scroll(-1, -1, true);
    }
}

// Builds a panel from the template and fits it into a tab that is already initialised, repeating
// for this one panel the steps that the controller ran for the rest. Returns null if the template,
// the configuration or the parent is missing, or if the template holds no panel.
UIShopPanel* UIShopTabMain::CreateEventPanel(const Template& source, RuntimeEventType type,
                                             const Asset<ShopPanelConfigs>& configs, Resolver* resolver) {
    if (!source.Exists() || !configs || !panelsParent) return nullptr;
    Object& made = source.Instantiate(panelsParent.Get());
    // Dependencies are injected before the panel is configured and creates its items.
    if (resolver) resolver->Inject(made);
    auto* panel = made.Find<UIShopPanel>();
    if (!panel) {
        // Without a panel the instance is of no use and would otherwise stay among the rows.
        Destroy(made);
        return nullptr;
    }
    const auto special = [this](std::size_t index) {
        return index < panels.size() && panels[index]->Configs().IsSpecialPanel();
    };
    // The new panel goes after the special ones at the top: index 2 if the second panel is
    // special, 1 if only the first is, and 0 otherwise. The sibling index must be read before the
    // insertion, because afterwards that index holds the new panel itself.
    const std::size_t index = special(1) ? 2 : special(0) ? 1 : 0;
    // It takes the place, among the rows, of the panel it goes before.
    const int sibling =
        index < panels.size() ? panels[index]->GetTransform().SiblingIndex() : made.GetTransform().SiblingIndex();
    panels.insert(panels.begin() + std::ptrdiff_t(index), panel);
    made.GetTransform().SetLocalScale(Vec3(1));
    made.GetTransform().SetSiblingIndex(sibling);
    panel->SetOwnTab(this);
    // The configuration has to be set before Create, which builds the items from it.
    panel->SetCustomConfig(configs, type);
    panel->Clear();
    panel->Create();
    // The controller hands out the offers before event panels exist, so these items receive them
    // here, ahead of InitialiseUI.
    for (const Ref<UIShopItemElement>& item : panel->Items()) {
        if (auto* currency = dynamic_cast<UIShopItemElementCurrency*>(item.Get()); currency && offerManager)
            currency->SetOfferManager(offerManager);
    }
    panel->InitialiseUI();
    return panel;
}

// Compares the address of the configuration, not its contents: the same asset for the same event
// counts as present, and an equal copy does not.
bool UIShopTabMain::HasEventPanel(RuntimeEventType type, const Asset<ShopPanelConfigs>& configs) const {
    return std::ranges::any_of(panels, [&](const UIShopPanel* panel) {
        return panel->DidEventPanel() && panel->EventType() == type && &panel->Configs() == configs.Get();
    });
}

// --- a level tab

void UIShopTabForLevels::Describe(Fields& fields) {
    UIShopTab::Describe(fields);
    fields("tabsType", tabsType)("currencyPanel", currencyPanel);
}

// The order matters: LoadData filters by tabCurrencies, and Init shows what LoadData found. A
// restore of purchases runs all of this again.
void UIShopTabForLevels::InitialiseUI(OfferManager& offers) {
    UIShopTab::InitialiseUI(offers);
    const ShopGlobalConfigs& configs = IAPShopManager::Configs();
    tabCurrencies = tabsType == ShopTabsType::Level2 ? configs.level2TabCurrencies : configs.level1TabCurrencies;
    LoadData();
    Init();
    for (UIShopPanel* panel : panels) panel->InitialiseUI();
    // Repeated after the panels are initialised, so that the rows finally shown are those of the
    // opened list.
    ShowOpened();
    SetContentHeight(LevelTotalHeight());
}

void UIShopTabForLevels::UpdateUI() {
    for (UIShopPanel* panel : panels) panel->UpdateUI();
    SetContentHeight(LevelTotalHeight());
}

// Unlike TotalHeight, this counts each panel in the list, with the extra for each. Two panels of
// 300 give 2 * (300 + 215) + 40 = 1070.
float UIShopTabForLevels::LevelTotalHeight() const {
    float total = 0;
    for (const UIShopPanel* panel : panels) total += panel->Height() + kLevelPanelExtra;
    return total + kLevelGap * float(std::max<std::size_t>(panels.size(), 1) - 1);
}

void UIShopTabForLevels::LoadData() {
    const ShopTabCurrencyData saved = IAPShopManager::GetShopTabCurrencyData(EnumName(tabsType));
    openedCurrencies.assign(saved.openedCurrencies->begin(), saved.openedCurrencies->end());
    // With nothing saved, the list is rebuilt from the tab's currencies that the player holds. It
    // is written out at the next gain of one of them.
    if (openedCurrencies.empty()) {
        for (const CurrencyType currency : tabCurrencies) {
            if (EconomyManager::HasCurrency(currency)) openedCurrencies.push_back(currency);
        }
    }
    // Set but not cleared here: once opened, a tab stays open when it is initialised again.
    if (!openedCurrencies.empty()) didOpened = true;
}

void UIShopTabForLevels::ShowOpened() {
    if (!currencyPanel) return;
    // Closing everything first makes the rows follow the list exactly, whatever was shown before.
    currencyPanel->CloseCurrencies();
    for (const CurrencyType currency : openedCurrencies) currencyPanel->ActivateOpenedCurrencies(currency);
}

void UIShopTabForLevels::Init() {
    ShowOpened();
    // A restore initialises the tabs again: the subscription is made once.
    if (std::exchange(listening, true)) return;
    EventManager::Economy::OnCurrencyIncreased.Add(this, &UIShopTabForLevels::OnCurrencyIncreased);
}

// Opens the tab and the currency's row on the first gain. The search before the insertion keeps
// the list free of duplicates; later gains only show and save the same list again.
void UIShopTabForLevels::OnCurrencyIncreased(CurrencyType currency) {
    if (std::ranges::find(tabCurrencies, currency) == tabCurrencies.end()) return;
    if (std::ranges::find(openedCurrencies, currency) == openedCurrencies.end()) {
        openedCurrencies.push_back(currency);
        didOpened = true;
    }
    ShowOpened();
    SaveData();
}

void UIShopTabForLevels::SaveData() {
    ShopTabCurrencyData data;
    data.openedCurrencies->assign(openedCurrencies.begin(), openedCurrencies.end());
    // Stored under the tab's enumeration name, the same key that LoadData and the sender buttons
    // read.
    IAPShopManager::SetShopTabCurrencyData(EnumName(tabsType), data);
}

// --- the tab buttons

void UIShopButtonTabs::OnEnable() {
    if (mainTab.button) mainTab.button->OnClick.Add(this, &UIShopButtonTabs::OnMainTabClicked);
    // The level buttons go to the Pressed handlers, which check the lock, and not straight to the
    // Clicked ones, which switch tabs.
    if (level1Tab.button) level1Tab.button->OnClick.Add(this, &UIShopButtonTabs::OnLevel1TabPressed);
    if (level2Tab.button) level2Tab.button->OnClick.Add(this, &UIShopButtonTabs::OnLevel2TabPressed);
    EventManager::IAPShop::OnIAPShopFreeCurrencyNotification.Add(this,
                                                                 &UIShopButtonTabs::OnIAPShopFreeCurrencyNotification);
}

void UIShopButtonTabs::OnDisable() {
    if (mainTab.button) mainTab.button->OnClick.Remove(this, &UIShopButtonTabs::OnMainTabClicked);
    if (level1Tab.button) level1Tab.button->OnClick.Remove(this, &UIShopButtonTabs::OnLevel1TabPressed);
    if (level2Tab.button) level2Tab.button->OnClick.Remove(this, &UIShopButtonTabs::OnLevel2TabPressed);
    EventManager::IAPShop::OnIAPShopFreeCurrencyNotification.Remove(
        this, &UIShopButtonTabs::OnIAPShopFreeCurrencyNotification);
}

// Runs after the tabs are initialised, because the badges ask them for their state. The main tab
// shows neither a lock nor a badge.
void UIShopButtonTabs::InitialiseUI() {
    const ShopGlobalConfigs& configs = IAPShopManager::Configs();
    if (mainTab.tabText) mainTab.tabText->SetText(configs.mainTabName);
    if (level1Tab.tabText) level1Tab.tabText->SetText(configs.level1TabName);
    if (level2Tab.tabText) level2Tab.tabText->SetText(configs.level2TabName);
    SetActive(mainTab.lockGo, false);
    SetActive(mainTab.notificationGo, false);
    OnIAPShopFreeCurrencyNotification();
}

void UIShopButtonTabs::OnIAPShopFreeCurrencyNotification() {
    if (!shopController) return;
    SetLevel1Notification(shopController->Level1Tab().DidNotificationActive());
    SetLevel2Notification(shopController->Level2Tab().DidNotificationActive());
}

void UIShopButtonTabs::SetLevel1Notification(bool shown) {
    SetActive(level1Tab.notificationGo, shown);
}

void UIShopButtonTabs::SetLevel2Notification(bool shown) {
    SetActive(level2Tab.notificationGo, shown);
}

// Also runs each time the shop is opened, through UpdateTabs, which brings the locks of both level
// tabs up to date.
void UIShopButtonTabs::OnMainTabClicked() {
    SetActive(mainTab.tabParent, true);
    SetActive(level1Tab.tabParent, false);
    SetActive(level2Tab.tabParent, false);
    if (mainTab.button) mainTab.button->SetInteractable(false);
    if (!shopController) return;
    // A locked tab still answers a press, with what opens it; only the chosen one cannot be pressed.
    SetActive(level1Tab.lockGo, !shopController->Level1Tab().DidOpened());
    if (level1Tab.button) level1Tab.button->SetInteractable(true);
    SetActive(level2Tab.lockGo, !shopController->Level2Tab().DidOpened());
    if (level2Tab.button) level2Tab.button->SetInteractable(true);
}

// True means that the tab is locked and the message has been shown, so the caller must not switch
// to it.
bool UIShopButtonTabs::SaysWhyLocked(const UIShopTab& tab, const std::string& name) const {
    if (tab.DidOpened()) return false;
    InfoText::ShowInfo(fmt::format("Opens with a {} catch", name), true);
    return true;
}

void UIShopButtonTabs::OnLevel1TabPressed() {
    if (shopController && SaysWhyLocked(shopController->Level1Tab(), IAPShopManager::Configs().level1TabName)) return;
    OnLevel1TabClicked();
}

void UIShopButtonTabs::OnLevel2TabPressed() {
    if (shopController && SaysWhyLocked(shopController->Level2Tab(), IAPShopManager::Configs().level2TabName)) return;
    OnLevel2TabClicked();
}

// Switches without checking the lock. The controller calls it directly when a search for a
// currency ends in this tab.
void UIShopButtonTabs::OnLevel1TabClicked() {
    SetActive(mainTab.tabParent, false);
    SetActive(level1Tab.tabParent, true);
    SetActive(level2Tab.tabParent, false);
    if (mainTab.button) mainTab.button->SetInteractable(true);
    if (level1Tab.button) level1Tab.button->SetInteractable(false);
    if (!shopController) return;
    SetActive(level2Tab.lockGo, !shopController->Level2Tab().DidOpened());
    if (level2Tab.button) level2Tab.button->SetInteractable(true);
}

void UIShopButtonTabs::OnLevel2TabClicked() {
    SetActive(mainTab.tabParent, false);
    SetActive(level1Tab.tabParent, false);
    SetActive(level2Tab.tabParent, true);
    if (mainTab.button) mainTab.button->SetInteractable(true);
    if (level1Tab.button) level1Tab.button->SetInteractable(true);
    if (level2Tab.button) level2Tab.button->SetInteractable(false);
}

// --- the screen

void UIShopController::Describe(Fields& fields) {
    fields("uiView", uiView)("tabsButton", tabsButton)("openerButton", openerButton)(
        "uiConfirmPurchase", uiConfirmPurchase)("topUpWithMoney", topUpWithMoney)(
        "topUpWithCurrency", topUpWithCurrency)("uiCurrencyBody", uiCurrencyBody)("mainTab", mainTab)(
        "level1Tab", level1Tab)("level2Tab", level2Tab);
}

// Each step needs the one before: items exist after Initializer, they receive the offers next, and
// the tabs are initialised last. The event task is started without being waited for, since it
// suspends until the game is running.
void UIShopController::Construct(OfferManager& offers, RuntimeEventSystem& events, IGameStateBroker& broker,
                                 Resolver& newResolver) {
    offerManager = offers;
    runTimeEventSystem = events;
    resolver = newResolver;
    broker.Subscribe(this, [this](GameState state) { OnGameStateChanged(state); });
    Initializer();
    UpdateTabsWithOfferManager();
    InitialiseTabs();
    Run(EventInitializer());
}

void UIShopController::OnEnable() {
    EventManager::IAPShop::OnIAPShopGoFindTo.Add(this, &UIShopController::OnIAPShopGoFindTo);
    // A restore runs InitialiseTabs again, so whatever it calls must bear repetition; the level
    // tabs guard their own subscription for this reason.
    EventManager::IAPShop::OnRestorePurchases.Add(this, &UIShopController::InitialiseTabs);
    EventManager::RuntimeEvent::OnRuntimeEventStatusChanged.Add(this, &UIShopController::OnRuntimeEventStatusChanged);
}

void UIShopController::OnDisable() {
    EventManager::IAPShop::OnIAPShopGoFindTo.Remove(this, &UIShopController::OnIAPShopGoFindTo);
    EventManager::IAPShop::OnRestorePurchases.Remove(this, &UIShopController::InitialiseTabs);
    EventManager::RuntimeEvent::OnRuntimeEventStatusChanged.Remove(this,
                                                                   &UIShopController::OnRuntimeEventStatusChanged);
}

Task<> UIShopController::EventInitializer() {
    // The event is settled by the time the game is under way; the shop may be built before it.
    co_await WaitForSystemUpAndRunning();
    // Checked after the wait, so it sees the event's state at that point and not the state when
    // the task started.
    if (!runTimeEventSystem || !runTimeEventSystem->isEventStarted || !mainTab) co_return;
    const RuntimeEventType current = runTimeEventSystem->currentEventType;
    const ShopGlobalConfigs& configs = IAPShopManager::Configs();
    for (const ShopEventPanelsConfigs& entry : configs.eventPanelConfigs) {
        if (entry.eventType != current) continue;
        // Two runs of this task can overlap, but nothing suspends between the check and the
        // creation, so a panel is made once. Ordinary panels are inserted at the same index, so
        // for A followed by B, B ends up above A.
        for (const Asset<ShopPanelConfigs>& panel : entry.configs) {
            // An event reported again keeps the panels it already has.
            if (!mainTab->HasEventPanel(current, panel))
                mainTab->CreateEventPanel(configs.eventShopPanelTemplate, current, panel, resolver.Get());
        }
    }
}

// Only a start is acted on; the end of an event leaves the panels as they are.
void UIShopController::OnRuntimeEventStatusChanged(bool started) {
    if (started) Run(EventInitializer());
}

// Clears each panel before creating its items, so that items already there are not doubled. The
// casts bring the different kinds of tab to their common base for one loop.
void UIShopController::Initializer() {
    for (UIShopTab* tab : {static_cast<UIShopTab*>(mainTab.Get()), static_cast<UIShopTab*>(level1Tab.Get()),
                           static_cast<UIShopTab*>(level2Tab.Get())}) {
        if (!tab) continue;
        tab->GatherPanels();
        for (UIShopPanel* panel : tab->Panels()) {
            panel->Clear();
            panel->Create();
        }
    }
}

// Must follow Initializer, since it walks the created items. Currency and special items take the
// offers; the two top-up dialogs pass them on to their own elements.
void UIShopController::UpdateTabsWithOfferManager() {
    for (UIShopTab* tab : {static_cast<UIShopTab*>(mainTab.Get()), static_cast<UIShopTab*>(level1Tab.Get()),
                           static_cast<UIShopTab*>(level2Tab.Get())}) {
        if (!tab) continue;
        for (UIShopPanel* panel : tab->Panels()) {
            for (const Ref<UIShopItemElement>& item : panel->Items()) {
                if (auto* currency = dynamic_cast<UIShopItemElementCurrency*>(item.Get()))
                    currency->SetOfferManager(offerManager);
                if (auto* special = dynamic_cast<UIShopItemElementSpecial*>(item.Get()))
                    special->SetOfferManager(offerManager);
            }
        }
    }
    if (topUpWithMoney) topUpWithMoney->SetOfferManagerToElements(*offerManager);
    if (topUpWithCurrency) topUpWithCurrency->SetOfferManagerToElements(*offerManager);
}

// The tabs come first because the tab buttons and the opener's badge read their opened and
// notification states. The offer manager must have been set.
void UIShopController::InitialiseTabs() {
    if (mainTab) mainTab->InitialiseUI(*offerManager);
    if (level1Tab) level1Tab->InitialiseUI(*offerManager);
    if (level2Tab) level2Tab->InitialiseUI(*offerManager);
    if (tabsButton) tabsButton->InitialiseUI();
    if (openerButton) openerButton->CheckForNotification();
    if (uiConfirmPurchase) uiConfirmPurchase->Initialise();
    if (topUpWithMoney) topUpWithMoney->Initialise();
    if (topUpWithCurrency) topUpWithCurrency->Initialise();
}

// The contents are refreshed before the view is shown, and the shop opens on the main tab.
void UIShopController::Activate() {
    UpdateTabs();
    if (uiCurrencyBody) uiCurrencyBody->UpdateBody();
    if (uiView) uiView->Show();
}

void UIShopController::Inactivate() {
    if (uiView) uiView->Hide();
}

// Looks at the two level tabs only; nothing in the main tab raises the badge.
bool UIShopController::DidNotificationActive() const {
    return (level1Tab && level1Tab->DidNotificationActive()) || (level2Tab && level2Tab->DidNotificationActive());
}

void UIShopController::UpdateTabs() {
    if (mainTab) mainTab->UpdateUI();
    if (level1Tab) level1Tab->UpdateUI();
    if (level2Tab) level2Tab->UpdateUI();
    if (tabsButton) tabsButton->OnMainTabClicked();
}

// Looks for the first item of a currency and, on a match, also opens the shop, so it is more than
// a query. Activate returns to the main tab, which is why callers switch tabs afterwards. The
// height is written only on success.
bool UIShopController::IsCurrencyInTab(UIShopTab& tab, CurrencyType currency, float& height) {
    float sum = 0;
    for (UIShopPanel* panel : tab.Panels()) {
        for (const Ref<UIShopItemElement>& item : panel->Items()) {
            const auto* currencyItem = dynamic_cast<const UIShopItemElementCurrency*>(item.Get());
            if (!currencyItem || currencyItem->ItemData().currencyType != currency) continue;
            Activate();
            const float factor = currency == CurrencyType::c_pearl        ? 3.f
                                 : EnumName(currency).starts_with("key_") ? 4.f
                                                                          : 1.f;
            // With shown panels of 400 and 500 above, the sum is 400 + 60 + 500 + 60 = 1020. An
            // item 120 tall then gives 1140, or 1020 + 4 * 120 = 1500 for a key.
            height = sum + factor * currencyItem->LocalHeight();
            return true;
        }
        // Only the panels that show stand above it, each with the gap after it.
        if (panel->GetObject().ActiveSelf()) sum += panel->Height() + kMainGap;
    }
    return false;
}

// Tries the main tab, then level 1, then level 2, and stops at the first match. Scrolling comes
// last so that it replaces any tween that opening the shop has started.
void UIShopController::OnIAPShopGoFindTo(CurrencyType currency) {
    RAnalytics::Economy::ShopOpened(EnumName(currency) + "_button");
    // The request is reported to analytics even when purchasing is not ready, but the shop then
    // stays closed.
    if (!RPurchase::IsInitialized()) return;
    float height = 0;
    if (mainTab && IsCurrencyInTab(*mainTab, currency, height)) {
        tabsButton->OnMainTabClicked();
        mainTab->Scroll(height);
    } else if (level1Tab && IsCurrencyInTab(*level1Tab, currency, height)) {
        tabsButton->OnLevel1TabClicked();
        level1Tab->Scroll(height);
    } else if (level2Tab && IsCurrencyInTab(*level2Tab, currency, height)) {
        tabsButton->OnLevel2TabClicked();
        level2Tab->Scroll(height);
    } else if (level1Tab && IsCurrencyInTab(*level1Tab, CurrencyType::c_bottle_white, height)) {
        // Reached when no tab has the currency: the search for the white bottle serves to open the
        // shop, and its height is dropped in favour of the top of the level 1 tab.
        tabsButton->OnLevel1TabClicked();
        level1Tab->Scroll(0.f);
    }
}

// The opener is hidden in the three closing states and shown in the others, where its own Show
// still leaves a switched-off button alone.
void UIShopController::OnGameStateChanged(GameState state) {
    if (!openerButton) return;
    if (state == GameState::Final || state == GameState::Success || state == GameState::Fail) {
        openerButton->Hide();
    } else {
        openerButton->Show();
    }
}

}  // namespace zarv
