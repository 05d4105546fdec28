/*
 * Builds the shop's panels from their configuration and keeps them in step with what the player
 * owns. Create makes the items from templates and lists them in shopItemElements, which the
 * visibility checks, the sale mark and the height calculation then work on. Purchase,
 * subscription, live-event and statue events lead back into these checks, which hide items, drop
 * them from the list or withdraw the whole panel. Some checks are coroutines that wait for the
 * statue's record, so their effect can come frames after the call. The withdrawn flag is shared by
 * them all and keeps a late check from showing a panel that has already left its tab.
 */
#include "game/shop/store/shop_panels.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "game/app/events/iap_shop_events.h"
#include "game/app/events/runtime_event_events.h"
#include "game/app/remote/remote_manager.h"
#include "game/mainquest/statuegate/deep_sea_nodes.h"
#include "game/shop/deals/offer_deal_manager.h"
#include "game/shop/purchase/subscription_system.h"
#include "game/shop/store/iap_shop_manager.h"
#include "game/shop/store/shop_controller.h"

namespace zarv {

namespace {

constexpr float kRowHeight = 405;
constexpr float kPanelFrame = 120;

// Null for an item that is not sold for money, or whose product, grant data or grant list is
// absent, so callers need just one test. Only the first grant is looked at: a pack that lists
// coins first and a key second does not count as a key item.
const RPurchaseGrant* FirstGrantOf(const UIShopItemElement* item) {
    const auto* money = dynamic_cast<const UIShopItemElementCurrencyWithMoney*>(item);
    if (!money) return nullptr;
    const RProductData* product = money->ItemData().productData.Get();
    if (!product || !product->grantData || product->grantData->grants.empty()) return nullptr;
    return &product->grantData->grants.front();
}

bool IsKey(CurrencyType type) {
    using enum CurrencyType;
    return type == key_fishbone || type == key_fishbone_infinite || type == key_shell_blue ||
           type == key_shell_blue_infinite || type == key_bottle || type == key_bottle_infinite ||
           type == key_deepbone || type == key_deepbone_infinite || type == key_bomb || type == key_bomb_infinite ||
           type == key_esnc || type == key_esnc_infinite;
}

}  // namespace

// --- keys

bool UIShopHelper::HasAnyKey(const std::vector<Ref<UIShopItemElement>>& items) {
    // Items without a first grant count as no key, so a panel of free items or of items paid with
    // a currency gives false, as does an empty list.
    return std::ranges::any_of(items, [](const Ref<UIShopItemElement>& item) {
        const RPurchaseGrant* grant = FirstGrantOf(item.Get());
        return grant && IsKey(grant->currencyType);
    });
}

// Matches an item when its first grant is either the key or its infinite form, and sets its
// visibility to status. The predicate does the hiding and showing itself, so matching items change
// even when nothing is erased.
void UIShopHelper::CloseKeys(std::vector<Ref<UIShopItemElement>>& items, CurrencyType key, CurrencyType infiniteKey,
                             bool status, bool forceRemove) {
    std::erase_if(items, [&](const Ref<UIShopItemElement>& item) {
        const RPurchaseGrant* grant = FirstGrantOf(item.Get());
        if (!grant || (grant->currencyType != key && grant->currencyType != infiniteKey)) return false;
        item->GetObject().SetActive(status);
        // With false the item stays listed, so a later call can show it again: a key hidden while
        // the statue is down comes back when the same call is made with status true. With true it
        // leaves the list, and later checks and the height calculation no longer meet it.
        return forceRemove;
    });
}

namespace {

/// Once its infinite key is owned, a key and its infinite one leave the panel for good.
void CloseKeysOwned(std::vector<Ref<UIShopItemElement>>& items, CurrencyType key, CurrencyType infiniteKey,
                    bool owned) {
    // Without ownership nothing is touched, so the items keep whatever visibility they had.
    if (owned) UIShopHelper::CloseKeys(items, key, infiniteKey, false, true);
}

/// The Deep Sea's keys show once the statue has risen, and leave for good once their infinite key is owned.
void CloseDeepKeys(std::vector<Ref<UIShopItemElement>>& items, CurrencyType key, CurrencyType infiniteKey, bool risen,
                   bool owned) {
    // The statue's state is applied on each call, in both directions, while the items stay listed.
    // Ownership overrides it: with risen and owned both true, the pair is shown here and then
    // hidden and removed by the next call.
    UIShopHelper::CloseKeys(items, key, infiniteKey, risen, false);
    CloseKeysOwned(items, key, infiniteKey, owned);
}

}  // namespace

void UIShopHelper::CheckForInfiniteFishBoneKey(std::vector<Ref<UIShopItemElement>>& items) {
    CloseKeysOwned(items, CurrencyType::key_fishbone, CurrencyType::key_fishbone_infinite,
                   IAPShopManager::GetInfiniteFishBoneKey());
}

void UIShopHelper::CheckForInfiniteShellBlueKey(std::vector<Ref<UIShopItemElement>>& items) {
    CloseKeysOwned(items, CurrencyType::key_shell_blue, CurrencyType::key_shell_blue_infinite,
                   IAPShopManager::GetInfiniteShellBlueKey());
}

void UIShopHelper::CheckForInfiniteBottleKey(std::vector<Ref<UIShopItemElement>>& items) {
    CloseKeysOwned(items, CurrencyType::key_bottle, CurrencyType::key_bottle_infinite,
                   IAPShopManager::GetInfiniteBottleKey());
}

void UIShopHelper::CheckForInfiniteDeepBoneKey(std::vector<Ref<UIShopItemElement>>& items, bool risen) {
    CloseDeepKeys(items, CurrencyType::key_deepbone, CurrencyType::key_deepbone_infinite, risen,
                  IAPShopManager::GetInfiniteDeepBoneKey());
}

void UIShopHelper::CheckForInfiniteBombKey(std::vector<Ref<UIShopItemElement>>& items, bool risen) {
    CloseDeepKeys(items, CurrencyType::key_bomb, CurrencyType::key_bomb_infinite, risen,
                  IAPShopManager::GetInfiniteBombKey());
}

void UIShopHelper::CheckForInfiniteEsncKey(std::vector<Ref<UIShopItemElement>>& items, bool risen) {
    CloseDeepKeys(items, CurrencyType::key_esnc, CurrencyType::key_esnc_infinite, risen,
                  IAPShopManager::GetInfiniteEsncKey());
}

// The index, not the item's own type, picks the cast. A free item asked for with index 1 gives
// null, and so does a null item, so callers must test the result.
UIShopItemElementCurrency* UIShopHelper::GetCurrencyItem(UIShopItemElement* item, int currencyIndex) {
    if (currencyIndex == 0) return dynamic_cast<UIShopItemElementCurrencyWithFree*>(item);
    return dynamic_cast<UIShopItemElementCurrencyWithCurrency*>(item);
}

// A single infinite key still to be bought makes this false, including those of the Deep Sea while
// the statue has not risen.
bool UIShopHelper::HasAllInfiniteKeys() {
    return IAPShopManager::GetInfiniteFishBoneKey() && IAPShopManager::GetInfiniteShellBlueKey() &&
           IAPShopManager::GetInfiniteBottleKey() && IAPShopManager::GetInfiniteDeepBoneKey() &&
           IAPShopManager::GetInfiniteBombKey() && IAPShopManager::GetInfiniteEsncKey();
}

// --- the base

void UIShopPanel::Describe(Fields& fields) {
    fields("panelConfigs", panelConfigs)("panel", panel)("mainBackgroundImage", mainBackgroundImage);
}

// Create appends to the list, so a panel that is built again must be cleared first or its items
// would appear twice. Clearing does not undo a withdrawal. With an empty list it returns at once
// and the body keeps its height.
void UIShopPanel::Clear() {
    if (shopItemElements.empty()) return;
    for (const Ref<UIShopItemElement>& item : shopItemElements) {
        if (item) Destroy(item->GetObject());
    }
    shopItemElements.clear();
    if (panel.body) panel.body->SetHeight(0);
}

// Must cope with both orders of injection and creation. Items that are already listed are served
// here, and the stored statue and resolver serve those made later by MakeItem and Create.
void UIShopPanel::Construct(RDataCthulhuStatue& statue, Resolver& newResolver) {
    dataCthulhuStatue = statue;
    resolver = newResolver;
    // The controller is injected before the panels below it and makes their items at once: without this they would
    // wait for the statue for good, and their own services would never come.
    for (const Ref<UIShopItemElement>& item : shopItemElements) {
        if (!item) continue;
        item->SetStatue(dataCthulhuStatue);
        resolver->Inject(item->GetObject());
    }
}

// Falls back to the panel's own transform when no parent for items is set. Before Construct there
// is no resolver, so the item is returned without its services and gets them when Construct runs.
Object& UIShopPanel::MakeItem(const Template& source) {
    Object& item = source.Instantiate(panel.itemsParent ? panel.itemsParent.Get() : &GetTransform());
    item.GetTransform().SetLocalScale(Vec3(1));
    if (resolver) resolver->Inject(item);
    return item;
}

void UIShopPanel::InitialiseUI() {
    if (panel.title) panel.title->SetText(panelConfigs ? panelConfigs->title : "");
    for (const Ref<UIShopItemElement>& item : shopItemElements) {
        if (item) item->InitialiseUI();
    }
}

// Runs in three passes: the ordinary update of the items, the panel's sale mark, then the items'
// sale update. The sale pass comes last so that it works on top of the ordinary display and is not
// overwritten by it.
void UIShopPanel::UpdateUI() {
    for (const Ref<UIShopItemElement>& item : shopItemElements) {
        if (item) item->UpdateUI();
    }
    CheckForSale();
    for (const Ref<UIShopItemElement>& item : shopItemElements) {
        if (item) item->UpdateUIForSale();
    }
}

void UIShopPanel::Withdraw() {
    // The flag is set before the tab is told, so a second call, even one made from within the
    // tab's update, does nothing.
    if (std::exchange(withdrawn, true)) return;
    GetObject().SetActive(false);
    if (ownTab) {
        // The panel leaves the list before the tab is updated, so that the new layout no longer
        // counts it.
        ownTab->Remove(*this);
        ownTab->UpdateUI();
    }
}

bool UIShopPanel::CheckForSale() {
    // Only a running day sale marks a panel, and only the one it names.
    const OfferDealDaySaleConfigs* sale = OfferDealManager::GetCurrentSaleOfferDeal();
    // False without a running sale or without a configuration, and the mark is then hidden. This
    // also clears a mark left from a sale that has ended, at the next UpdateUI.
    const bool marked = sale && panelConfigs && sale->panelName == panelConfigs->panelName;
    if (panel.saleIcon) {
        if (marked) panel.saleIcon->SetSprite(sale->salePanelIcon);
        panel.saleIcon->GetObject().SetActive(marked);
    }
    return marked;
}

void UIShopPanel::SetBackgroundsForItems() {
    if (!panelConfigs || !panelConfigs->panelItemsBackground) return;
    for (const Ref<UIShopItemElement>& item : shopItemElements) {
        if (item) item->SetFrameBackground(panelConfigs->panelItemsBackground);
    }
    SetMainBackground();
}

void UIShopPanel::SetMainBackground() {
    if (mainBackgroundImage && panelConfigs && panelConfigs->panelItemsBackground)
        mainBackgroundImage->SetSprite(panelConfigs->panelMainBackground);
}

// Call it before Create, which reads its rows from panelConfigs and makes nothing when there is
// none.
void UIShopPanel::SetCustomConfig(const Asset<ShopPanelConfigs>& configs, RuntimeEventType type) {
    panelConfigs = configs;
    eventType = type;
    didEventPanel = true;
}

// Depends on which items are active, so it has to run again after items are shown, hidden or
// removed. A special panel takes the height of its first item instead, and keeps its old height
// when it has none.
void UIShopPanel::CalculateHeight() {
    if (!panel.body || !panelConfigs) return;
    if (panelConfigs->IsSpecialPanel()) {
        if (!shopItemElements.empty()) {
            if (const auto* special = dynamic_cast<const UIShopItemElementSpecial*>(shopItemElements.front().Get()))
                panel.body->SetHeight(special->Height());
        }
        return;
    }
    const auto shown = std::ranges::count_if(
        shopItemElements, [](const Ref<UIShopItemElement>& item) { return item && item->GetObject().ActiveSelf(); });
    // Keys and event panels have four items to a row, the others three.
    const int columns =
        panelConfigs->panelName == ShopPanelNames::Keys || panelConfigs->panelName == ShopPanelNames::Event ? 4 : 3;
    // The division is done in double so that a part-filled row counts as a whole one. Seven items
    // in three columns give ceil(2.33) = 3 rows, so 3 * 405 + 120 = 1335; in four columns they
    // give 2 rows and 930. With no item shown the frame's 120 remains.
    panel.body->SetHeight(float(std::ceil(double(shown) / columns)) * kRowHeight + kPanelFrame);
}

// --- currencies

void UIShopPanelCurrency::Describe(Fields& fields) {
    UIShopPanel::Describe(fields);
    fields("uiShopItemElementWithFree", uiShopItemElementWithFree)(
        "uiShopItemElementWithCurrency", uiShopItemElementWithCurrency)("uiShopItemElementWithMoney",
                                                                        uiShopItemElementWithMoney)(
        "uiShopItemElementWithMoneyBundle", uiShopItemElementWithMoneyBundle)("uiShopItemElementWithMoneyEvent",
                                                                              uiShopItemElementWithMoneyEvent);
}

// The bundle and event flags win over the purchase type, and the bundle flag over the event one. A
// row with neither flag that is not free or paid with a currency gets the money template.
const Template& UIShopPanelCurrency::GetItemElement(const ShopPanelItemForCurrency& row) const {
    if (row.isBundle) return uiShopItemElementWithMoneyBundle;
    if (row.isEvent) return uiShopItemElementWithMoneyEvent;
    switch (row.iaPurchaseType) {
        case IAPurchaseType::Free: return uiShopItemElementWithFree;
        case IAPurchaseType::Currency: return uiShopItemElementWithCurrency;
        case IAPurchaseType::Dravenlo: break;
    }
    return uiShopItemElementWithMoney;
}

void UIShopPanelCurrency::Create() {
    if (!panelConfigs) return;
    for (const ShopPanelItemForCurrency& row : panelConfigs->shopPanelForCurrency) {
        panelConfigs->ReadRemote();
        Object& made = MakeItem(GetItemElement(row));
        auto* item = made.Find<UIShopItemElementCurrency>();
        if (!item) continue;
        item->SetShopSettings(row);
        item->SetStatue(dataCthulhuStatue);
        shopItemElements.emplace_back(item);
    }
    SetBackgroundsForItems();
    CalculateHeight();
}

// Leaves out null entries and other kinds of item, so an index here need not match one in
// shopItemElements. The pointers do not own the items and must not be kept past Clear.
std::vector<UIShopItemElementCurrency*> UIShopPanelCurrency::CurrencyItems() const {
    std::vector<UIShopItemElementCurrency*> items;
    for (const Ref<UIShopItemElement>& item : shopItemElements) {
        if (auto* currency = dynamic_cast<UIShopItemElementCurrency*>(item.Get())) items.push_back(currency);
    }
    return items;
}

void UIShopPanelCurrency::InitialiseUI() {
    UIShopPanel::InitialiseUI();
    // The base part may run many times, but the handlers are added once; otherwise each further
    // call would make one purchase run the checks again.
    if (std::exchange(subscribed, true)) return;
    EventManager::IAPShop::OnIAPShopCurrencyPurchasedWithMoney.Add(this, &UIShopPanelCurrency::OnPurchasedWithMoney);
    EventManager::RuntimeEvent::OnRuntimeEventStatusChanged.Add(this, &UIShopPanelCurrency::CheckForEvents);
}

void UIShopPanelCurrency::CheckForEvents(bool started) {
    if (!started && didEventPanel) Withdraw();
}

// Starts both checks without waiting for them. Either may finish on a later frame if the statue's
// record has not come yet.
void UIShopPanelCurrency::OnPurchasedWithMoney() {
    Run(CheckForBundles2());
    Run(CheckForInfinities());
}

void UIShopPanelCurrency::CheckForPurchased() {
    if (CheckForRemote()) OnPurchasedWithMoney();
}

// Only panels with a key item depend on the remote setting. When this withdraws the panel it
// returns false, and the purchase checks are skipped.
bool UIShopPanelCurrency::CheckForRemote() {
    if (UIShopHelper::HasAnyKey(shopItemElements) && !RemoteManager::GetRewardedActive()) {
        Withdraw();
        return false;
    }
    return true;
}

Task<> UIShopPanelCurrency::CheckForBundles2() {
    for (const Ref<UIShopItemElement>& item : shopItemElements) {
        const auto* money = dynamic_cast<const UIShopItemElementCurrencyWithMoney*>(item.Get());
        if (!money || !money->ItemData().productData ||
            money->ItemData().productData->iapName != IAPNames::bundlesmall2)
            continue;
        while (!dataCthulhuStatue) co_await NextFrame();
        // The whole panel, not just the bundle, follows the statue. The flag is read after the
        // wait because the panel may have withdrawn in the meantime, and SetActive would bring it
        // back.
        if (!withdrawn) GetObject().SetActive(dataCthulhuStatue->DidChutuluStatueRised());
    }
}

Task<> UIShopPanelCurrency::CheckForInfinities() {
    // Panels without keys leave before the wait. That includes a panel whose key items have all
    // been removed by an earlier run.
    if (!UIShopHelper::HasAnyKey(shopItemElements)) co_return;
    while (!dataCthulhuStatue) co_await NextFrame();
    const bool risen = dataCthulhuStatue->DidChutuluStatueRised();
    UIShopHelper::CheckForInfiniteFishBoneKey(shopItemElements);
    UIShopHelper::CheckForInfiniteShellBlueKey(shopItemElements);
    UIShopHelper::CheckForInfiniteBottleKey(shopItemElements);
    UIShopHelper::CheckForInfiniteDeepBoneKey(shopItemElements, risen);
    UIShopHelper::CheckForInfiniteBombKey(shopItemElements, risen);
    UIShopHelper::CheckForInfiniteEsncKey(shopItemElements, risen);
    // The height counts active items, so it follows the six checks above, and it is set before the
    // tab is updated.
    CalculateHeight();
    if (ownTab) ownTab->UpdateUI();
    if (UIShopHelper::HasAllInfiniteKeys()) Withdraw();
}

void UIShopPanelCurrency::CloseCurrencies() {
    for (const Ref<UIShopItemElement>& item : shopItemElements) {
        if (item) item->GetObject().SetActive(false);
    }
}

// Shows the matching items but hides none, so a switch from one currency to another needs
// CloseCurrencies first.
void UIShopPanelCurrency::ActivateOpenedCurrencies(CurrencyType currency) {
    // A level tab lists each currency as a row: a free item, then two bought with other currencies.
    for (std::size_t i = 0; i < shopItemElements.size(); ++i) {
        // The position decides the expected kind: items 0, 3 and 6 must be free, and items 1, 2, 4
        // and 5 paid with a currency. At i = 4 the remainder is 1, so a free item there gives null
        // and is passed over. Rows must therefore keep this order in the configuration.
        UIShopItemElementCurrency* currencyItem =
            UIShopHelper::GetCurrencyItem(shopItemElements[i].Get(), static_cast<int>(i % 3));
        if (!currencyItem || currencyItem->ItemData().currencyType != currency) continue;
        currencyItem->GetObject().SetActive(true);
        currencyItem->InitialiseUI();
    }
    SetBackgroundsForItems();
    CalculateHeight();
}

// A free item that is hidden does not count, even if it is ready to collect.
bool UIShopPanelCurrency::DidHasAnyCollectable() const {
    return std::ranges::any_of(shopItemElements, [](const Ref<UIShopItemElement>& item) {
        const auto* free = dynamic_cast<const UIShopItemElementCurrencyWithFree*>(item.Get());
        return free && free->GetObject().ActiveSelf() && !free->DidCollect();
    });
}

// --- special offers

void UIShopPanelSpecial::Describe(Fields& fields) {
    UIShopPanel::Describe(fields);
    fields("specialOfferType", specialOfferType)("uiShopItemElementWithSpecial", uiShopItemElementWithSpecial);
}

// A special panel holds one item. The panel's offer type is handed on to it, so that the item and
// the panel's own checks speak of the same offer.
void UIShopPanelSpecial::Create() {
    if (!uiShopItemElementWithSpecial.Exists() || !panelConfigs) return;
    auto* item = MakeItem(uiShopItemElementWithSpecial).Find<UIShopItemElementSpecial>();
    if (!item) return;
    item->SetSpecialOfferType(specialOfferType);
    item->SetShopSettings(panelConfigs->shopPanelForSpecial);
    item->SetStatue(dataCthulhuStatue);
    shopItemElements.emplace_back(item);
    SetBackgroundsForItems();
    CalculateHeight();
}

void UIShopPanelSpecial::InitialiseUI() {
    UIShopPanel::InitialiseUI();
    if (std::exchange(subscribed, true)) return;
    // The event's value is ignored and the subscription system is asked instead, so an event that
    // reports no subscription withdraws nothing by itself.
    EventManager::IAPShop::OnSubscribe.Add(this, [this](bool) { CheckForSubscription(); });
    EventManager::IAPShop::OnIAPShopCurrencyPurchasedWithMoney.Add(this, &UIShopPanelSpecial::CheckForDidPurchase);
}

// The purchase check comes first: an offer that is already bought withdraws the panel, and the
// check for the second offer then ends at its own test without showing it again.
void UIShopPanelSpecial::CheckForPurchased() {
    CheckForDidPurchase();
    Run(CheckForOneTimeOffer2());
    CheckForSubscription();
}

void UIShopPanelSpecial::CheckForDidPurchase() {
    if (IAPShopManager::GetSpecialOfferPurchased(specialOfferType)) Withdraw();
}

Task<> UIShopPanelSpecial::CheckForOneTimeOffer2() {
    // Only the second special offer waits for the statue; other types end here with their
    // visibility unchanged.
    if (specialOfferType != ShopSpecialOfferType::SpecialOfferSecond ||
        IAPShopManager::GetSpecialOfferPurchased(specialOfferType))
        co_return;
    while (!dataCthulhuStatue) co_await NextFrame();
    // A purchase made during the wait may have withdrawn the panel, so the flag is tested again
    // before it is shown.
    if (!withdrawn) GetObject().SetActive(dataCthulhuStatue->DidChutuluStatueRised());
}

void UIShopPanelSpecial::CheckForSubscription() {
    if (specialOfferType == ShopSpecialOfferType::Subscription && SubscriptionSystem::IsSubscribed()) Withdraw();
}

void IapSpecialPanelVisibilityHandler::OnCreate() {
    // Runs the full purchase check, not just the statue's part, so an offer bought earlier stays
    // withdrawn when the statue rises.
    DivoziSetChutuluStatueAsRised::OnCthulhuStatueRised.Add(this, [this] {
        if (shopPanelSpecial) shopPanelSpecial->CheckForPurchased();
    });
}

// --- upgrades

void UIShopPanelUpgrade::Describe(Fields& fields) {
    UIShopPanel::Describe(fields);
    fields("uiShopItemElement", uiShopItemElement);
}

void UIShopPanelUpgrade::Create() {
    if (!panelConfigs) return;
    for (const ShopPanelItemForUpgrade& row : panelConfigs->shopPanelForUpgrades) {
        auto* item = MakeItem(uiShopItemElement).Find<UIShopItemElementUpgrade>();
        // A template without the upgrade component is skipped, and the remaining rows are still
        // made.
        if (!item) continue;
        item->SetShopSettings(row);
        shopItemElements.emplace_back(item);
    }
    SetBackgroundsForItems();
    CalculateHeight();
}

}  // namespace zarv
