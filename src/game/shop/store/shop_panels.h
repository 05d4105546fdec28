#pragma once

#include <vector>

#include "engine/injection/resolver.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/framework/r_behaviour.h"
#include "game/persistence/repositories/r_data_cthulhu_statue.h"
#include "game/shop/store/shop_items.h"

namespace zarv {

class OfferManager;
class UIShopTab;

/// Where a panel's parts are: its body, whose height is the panel's, its title, where its items go and its sale mark.
struct ShopPanel {
    Ref<RectTransform> body;
    Ref<Text> title;
    Ref<Transform> itemsParent;
    Ref<Image> saleIcon;

    void Describe(Fields& fields) {
        fields("body", body)("title", title)("itemsParent", itemsParent)("saleIcon", saleIcon);
    }
};

/// A titled block of shop items in a grid, built from its configuration. It withdraws from its tab for good when what
/// it sells is no longer for sale.
class UIShopPanel : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    /// Items made from now on get what they depend on as they are made; those that the shop's controller made before
    /// the panel was injected get it here.
    void Construct(RDataCthulhuStatue& statue, Resolver& newResolver);

    virtual void InitialiseUI();
    virtual void UpdateUI();
    virtual void CheckForPurchased() {}
    virtual void Create() = 0;
    void Clear();

    virtual void SetMainBackground();

    float Height() const { return panel.body ? panel.body->Size().y : 0; }
    const ShopPanelConfigs& Configs() const { return *panelConfigs; }
    /// Made for a live event: it shows that configuration, and withdraws when the event is over.
    void SetCustomConfig(const Asset<ShopPanelConfigs>& configs, RuntimeEventType type);
    bool DidEventPanel() const { return didEventPanel; }
    RuntimeEventType EventType() const { return eventType; }
    bool Withdrawn() const { return withdrawn; }
    const std::vector<Ref<UIShopItemElement>>& Items() const { return shopItemElements; }
    void SetOwnTab(Ref<UIShopTab> tab) { ownTab = tab; }
    UIShopTab* OwnTab() const { return ownTab.Get(); }

protected:
    /// Hidden, out of its tab's list, and the tab laid out again.
    void Withdraw();
    void SetBackgroundsForItems();
    bool CheckForSale();
    void CalculateHeight();
    Object& MakeItem(const Template& source);

    Asset<ShopPanelConfigs> panelConfigs;
    ShopPanel panel;
    Ref<Image> mainBackgroundImage;
    std::vector<Ref<UIShopItemElement>> shopItemElements;
    Ref<UIShopTab> ownTab;
    Ref<RDataCthulhuStatue> dataCthulhuStatue;
    Ref<Resolver> resolver;
    RuntimeEventType eventType = RuntimeEventType::None;
    bool didEventPanel = false;
    bool withdrawn = false;
};

class UIShopPanelCurrency : public UIShopPanel {
public:
    void Describe(Fields& fields) override;
    void Create() override;
    void InitialiseUI() override;
    void CheckForPurchased() override;

    void CloseCurrencies();
    void ActivateOpenedCurrencies(CurrencyType currency);
    bool DidHasAnyCollectable() const;
    std::vector<UIShopItemElementCurrency*> CurrencyItems() const;

private:
    const Template& GetItemElement(const ShopPanelItemForCurrency& row) const;
    bool CheckForRemote();
    void OnPurchasedWithMoney();
    void CheckForEvents(bool started);
    Task<> CheckForBundles2();
    Task<> CheckForInfinities();

    Template uiShopItemElementWithFree;
    Template uiShopItemElementWithCurrency;
    Template uiShopItemElementWithMoney;
    Template uiShopItemElementWithMoneyBundle;
    Template uiShopItemElementWithMoneyEvent;
    bool subscribed = false;
};

class UIShopPanelSpecial : public UIShopPanel {
public:
    void Describe(Fields& fields) override;
    void Create() override;
    void InitialiseUI() override;
    void CheckForPurchased() override;

private:
    void CheckForDidPurchase();
    Task<> CheckForOneTimeOffer2();
    void CheckForSubscription();

    ShopSpecialOfferType specialOfferType = ShopSpecialOfferType::SpecialOfferFirst;
    Template uiShopItemElementWithSpecial;
    bool subscribed = false;
};

/// Checks its special panel again when the statue rises, so that the offers that wait for it show at once.
class IapSpecialPanelVisibilityHandler : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("shopPanelSpecial", shopPanelSpecial); }
    void OnCreate() override;

private:
    Ref<UIShopPanelSpecial> shopPanelSpecial;
};

class UIShopPanelUpgrade : public UIShopPanel {
public:
    void Describe(Fields& fields) override;
    void Create() override;

private:
    Template uiShopItemElement;
};

/// The keys that a currency panel sells, and which of them an infinite key makes needless.
namespace UIShopHelper {
bool HasAnyKey(const std::vector<Ref<UIShopItemElement>>& items);
void CloseKeys(std::vector<Ref<UIShopItemElement>>& items, CurrencyType key, CurrencyType infiniteKey, bool status,
               bool forceRemove);
void CheckForInfiniteFishBoneKey(std::vector<Ref<UIShopItemElement>>& items);
void CheckForInfiniteShellBlueKey(std::vector<Ref<UIShopItemElement>>& items);
void CheckForInfiniteBottleKey(std::vector<Ref<UIShopItemElement>>& items);
/// The Deep Sea's keys also wait for the statue to rise.
void CheckForInfiniteDeepBoneKey(std::vector<Ref<UIShopItemElement>>& items, bool risen);
void CheckForInfiniteBombKey(std::vector<Ref<UIShopItemElement>>& items, bool risen);
void CheckForInfiniteEsncKey(std::vector<Ref<UIShopItemElement>>& items, bool risen);
bool HasAllInfiniteKeys();
/// With index 0 the item as a free item, with any other as one bought with a currency; none when it is not of that
/// kind.
UIShopItemElementCurrency* GetCurrencyItem(UIShopItemElement* item, int currencyIndex);
}  // namespace UIShopHelper

}  // namespace zarv
