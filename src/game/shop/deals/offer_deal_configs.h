#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/asset.h"
#include "engine/scene/template.h"
#include "game/progression/conditions/condition_helper.h"
#include "game/shop/purchase/r_product_data.h"
#include "game/vocabulary/iap_names.h"
#include "game/vocabulary/offer_deal.h"
#include "game/vocabulary/offer_deal_grants.h"
#include "game/vocabulary/shop.h"

namespace zarv {

class OfferManager;

ZARV_ENUM(OfferDealCategories, Direct, DaySale, Selectable, Ad, PlusOne);

/// What a day sale adds, in percent, to a money product's currency while it runs.
struct OfferDealSaleAmount {
    IAPNames iapNames{};
    float bonusAmount = 0;

    void Describe(Fields& fields) { fields("iapNames", iapNames)("bonusAmount", bonusAmount); }
};

/// One deal as content sets it. Remote configuration rewrites some of it at start, in memory only.
class OfferDealConfigsBase {
public:
    virtual ~OfferDealConfigsBase() = default;

    Template dealTemplate;
    OfferDealCategories category{};
    OfferDealIdentifiers id{};
    int priority = 0;    ///< Read by nothing: deals queue in the order they are evaluated.
    float duration = 0;  ///< Seconds; also the length of its date window.
    std::string description;
    Sprite buttonIcon;
    std::vector<Conditions::ConditionConfigRef> conditionConfigs;

    virtual void Describe(Fields& fields);
    virtual void ApplyRemoteAmounts() {}

    /// Every date condition's window becomes the deal's duration.
    void SetDateConditionsExpirationDuration();
};

class OfferDealAdConfigs : public OfferDealConfigsBase {
public:
    std::vector<OfferDealGrant> grants;  ///< One for each video watched, in turn.

    void Describe(Fields& fields) override;
};

class OfferDealDaySaleConfigs : public OfferDealConfigsBase {
public:
    bool isSaleActive = true;  ///< Written by the sale remote, read by nothing.
    ShopPanelNames panelName{};
    Sprite salePanelIcon;
    std::string buttonText;
    std::vector<OfferDealSaleAmount> saleAmounts;

    void Describe(Fields& fields) override;
    /// The bonus for that product in percent, 0 when the sale has none.
    float BonusFor(IAPNames product) const;
};

/// The remote amounts of one deal; only `currencyAmount` and `ratio` count, matched by position.
template <class Grant>
struct OfferDealRemote {
    OfferDealIdentifiers Id{};
    std::optional<std::vector<Grant>> Grants;
    std::optional<std::vector<Grant>> EventGrants;

    void Describe(Fields& fields) { fields("Id", Id)("Grants", Grants)("EventGrants", EventGrants); }
};

template <class Grant>
struct OfferDealCollectionRemote {
    std::optional<std::vector<OfferDealRemote<Grant>>> Offers;

    void Describe(Fields& fields) { fields("Offers", Offers); }
};

class OfferDealDirectConfigs : public OfferDealConfigsBase {
public:
    using Remote = OfferDealCollectionRemote<OfferDealGrant>;

    int purchasableCount = 1;
    std::vector<OfferDealGrant> grants;
    Asset<RProductData> productData;

    void Describe(Fields& fields) override;
    void ApplyRemoteAmounts() override;
    static bool IsValidRemoteData(std::optional<Remote>& remote);
    static void ConvertLocalToRemote(const std::vector<OfferDealGrant>* remote, std::vector<OfferDealGrant>* local);
    static void UpdateGrants(const std::vector<OfferDealGrant>* remote, std::vector<OfferDealGrant>* local) {
        ConvertLocalToRemote(remote, local);
    }
    void UpdateEventGrants(const std::vector<OfferDealGrant>* remote);
};

class OfferDealPlusOneConfigs : public OfferDealConfigsBase {
public:
    using Remote = OfferDealCollectionRemote<PlusOneGrants>;

    int purchasableCount = 1;
    std::vector<PlusOneGrants> grants;  ///< Two groups: the second is the one taken free.
    Asset<RProductData> productData;

    void Describe(Fields& fields) override;
    void ApplyRemoteAmounts() override;
    static bool IsValidRemoteData(std::optional<Remote>& remote);
    static void ConvertLocalToRemote(const std::vector<PlusOneGrants>* remote, std::vector<PlusOneGrants>* local);
    void UpdateEventGrants(const std::vector<PlusOneGrants>* remote);
};

class OfferDealSelectableConfigs : public OfferDealConfigsBase {
public:
    using Remote = OfferDealCollectionRemote<SelectableGrants>;

    int purchasableCount = 1;
    std::vector<SelectableGrants> grants;  ///< One pack each of Small, Medium, Large and All.

    void Describe(Fields& fields) override;
    void ApplyRemoteAmounts() override;
    static bool IsValidRemoteData(std::optional<Remote>& remote);
    static void ConvertLocalToRemote(const std::vector<SelectableGrants>* remote, std::vector<SelectableGrants>* local);
    void UpdateEventGrants(const std::vector<SelectableGrants>* remote);
    /// Every pack's grants of the config itself, in order, with their amounts resolved.
    std::vector<OfferDealGrant> GetAllSelectableGrants(OfferManager* offerManager) const;
};

/// A deal config in a list, named in content by its file under config/; the file says its kind by `category`.
struct OfferDealConfig {
    std::shared_ptr<OfferDealConfigsBase> config;
    std::string address;

    OfferDealConfigsBase* operator->() const { return config.get(); }
    OfferDealConfigsBase& operator*() const { return *config; }
    explicit operator bool() const { return config != nullptr; }
    bool operator==(const OfferDealConfig& other) const { return config == other.config; }

    void ReadJson(const Json& json);
    void WriteJson(Json& json) const;
};

/// The loop's order and pauses as remote configuration writes them.
struct OfferDealIdentifiersWrapper {
    std::optional<std::vector<OfferDealIdentifiers>> OfferDealNames;
    float NextOfferDuration = 0;
    float PurchasedOfferResetDuration = 0;

    void Describe(Fields& fields) {
        fields("OfferDealNames", OfferDealNames)("NextOfferDuration", NextOfferDuration)("PurchasedOfferResetDuration",
                                                                                         PurchasedOfferResetDuration);
    }
};

struct OfferDealsLoop {
    float nextOfferDuration = 0;            ///< Seconds between two looped deals.
    float purchasedOfferResetDuration = 0;  ///< Seconds before a bought looped deal comes round again.
    std::vector<Conditions::ConditionConfigRef> conditions;
    std::vector<OfferDealConfig> offerDealNames;  ///< The order, rebuilt from remote configuration at start.
    std::vector<OfferDealConfig> allOfferDeals;

    void Describe(Fields& fields) {
        fields("nextOfferDuration", nextOfferDuration)("purchasedOfferResetDuration", purchasedOfferResetDuration)(
            "conditions", conditions)("allOfferDeals", allOfferDeals);
    }
};

/// Remote overrides of one Direct deal. A level of 0 or less, or an empty date, leaves that condition alone.
struct OfferRemote {
    OfferDealIdentifiers id{};
    int levelCondition = 0;
    std::string dateTimeCondition;
    float durationInMinutes = 0;
    int purchaseAmount = 0;

    void Describe(Fields& fields) {
        fields("id", id)("levelCondition", levelCondition)("dateTimeCondition", dateTimeCondition)(
            "durationInMinutes", durationInMinutes)("purchaseAmount", purchaseAmount);
    }
};

struct SaleRemote {
    OfferDealIdentifiers id{};
    bool isSaleActive = true;
    std::vector<OfferDealSaleAmount> saleAmounts;

    void Describe(Fields& fields) { fields("id", id)("isSaleActive", isSaleActive)("saleAmounts", saleAmounts); }
};

/// Every deal: those that open by their conditions, and the loop's.
struct OfferDealCollection {
    std::vector<OfferDealConfig> offerDealsCollections;
    OfferDealsLoop offerDealsLoop;
    std::string defaultJson;  ///< The loop's description when remote configuration has none.

    void Describe(Fields& fields) {
        fields("offerDealsCollections", offerDealsCollections)("offerDealsLoop", offerDealsLoop)("defaultJson",
                                                                                                 defaultJson);
    }

    /// Among the deals that open by conditions, then in the loop's current order.
    OfferDealConfigsBase* GetOfferDeal(OfferDealIdentifiers id) const;
    void ApplyAllOfferDealsToRemoteAmounts();
    void SetDateConditionsExpirationDuration();
    void DeserializeOfferDealLoopRemote();
    static std::optional<OfferDealIdentifiersWrapper> DeserializeOfferDealIdentifiers(const std::string& text);
    void UpdateOfferDealLoopByRemote(const std::vector<OfferDealIdentifiers>& ids);
    /// Only Direct deals take these.
    void ApplyOfferRemotes(const std::vector<OfferRemote>& remotes) const;
    /// Only day sales take these.
    void ApplySaleRemotes(const std::vector<SaleRemote>& remotes) const;
};

}  // namespace zarv
