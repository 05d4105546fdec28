/*
 * Reads deal configs from their files and overlays them with remote values. An entry in a deal
 * list names a file, whose category decides which config class is built and filled. The collection
 * holds a fixed list and a loop; the loop's running order is picked by id out of all its deals,
 * from remote text or a default. Remote amounts are then written into the grants in place, matched
 * by deal id and then by position, while offer and sale remotes change a deal's conditions,
 * duration, purchase count or bonuses. Lookups by id see the fixed list and the current loop
 * order, so that order has to be built before remotes can reach a loop deal.
 */
#include "game/shop/deals/offer_deal_configs.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/scene/content.h"
#include "game/app/remote/remote_manager.h"
#include "game/shop/deals/offer_deal_extensions.h"

namespace zarv {

namespace {

using Conditions::ConditionConfigRef;
using Conditions::ConditionHelper;
using Conditions::DateCondition;
using Conditions::DateConditionConfig;
using Conditions::DateTypes;
using Conditions::EventCondition;
using Conditions::LevelConditionConfig;

/// The loop's pauses when no description exists anywhere: long enough never to end.
constexpr float kNoLoopSeconds = 9999999;
constexpr float kSecondsPerMinute = 60;

/// A deal's file, read as the kind that its `category` names.
struct OfferDealConfigFile {
    std::shared_ptr<OfferDealConfigsBase> config;

    // The category is looked at before anything else, because the object to fill must exist before
    // its fields can be read into it.
    void ReadJson(const Json& json) {
        const std::string kind = json.is_object() && json.contains("category") && json["category"].is_string()
                                     ? json["category"].get<std::string>()
                                     : "";
        switch (ParseEnum<OfferDealCategories>(kind).value_or(OfferDealCategories::Direct)) {
            case OfferDealCategories::Direct: config = std::make_shared<OfferDealDirectConfigs>(); break;
            case OfferDealCategories::DaySale: config = std::make_shared<OfferDealDaySaleConfigs>(); break;
            case OfferDealCategories::Selectable: config = std::make_shared<OfferDealSelectableConfigs>(); break;
            case OfferDealCategories::Ad: config = std::make_shared<OfferDealAdConfigs>(); break;
            case OfferDealCategories::PlusOne: config = std::make_shared<OfferDealPlusOneConfigs>(); break;
        }
        // A missing or unknown category has taken the Direct branch above, but it is rejected here
        // before any field is read.
        if (!ParseEnum<OfferDealCategories>(kind)) throw JsonError("a deal names its kind in \"category\"");
        ReadField(json, FieldOf(*config), {.strict = true});
    }
    void WriteJson(Json& json) const {
        if (config) WriteField(json, FieldOf(*config));
    }
};

/// Copies the amount and ratio of each local grant's remote counterpart, by position.
void CopyAmounts(const std::vector<OfferDealGrant>& remote, std::vector<OfferDealGrant>& local) {
    // The shorter list sets the end. With three local grants and two remote ones, the third keeps
    // its own amount and ratio; surplus remote grants are ignored, so the remote can't add a
    // grant.
    for (std::size_t i = 0; i < local.size() && i < remote.size(); ++i) {
        local[i].currencyAmount = remote[i].currencyAmount;
        local[i].ratio = remote[i].ratio;
    }
}

/// The first entry of a remote amounts record for this deal.
template <class Remote>
const auto* RemoteEntry(std::optional<Remote>& remote, OfferDealIdentifiers id) {
    using Entry = std::remove_reference_t<decltype(remote->Offers->front())>;
    // The result points into the caller's `remote`, which must outlive it and stay unchanged while
    // it is used. It stays null when the record, its offers or this id is absent; of two entries
    // with one id, the first counts.
    const Entry* found = nullptr;
    if (remote && remote->Offers) {
        const auto entry = std::ranges::find(*remote->Offers, id, &Entry::Id);
        if (entry != remote->Offers->end()) found = &*entry;
    }
    return found;
}

/// Each event condition's grant list of one kind, for remote amounts to be written into.
template <class List>
void ForEachEventList(const std::vector<ConditionConfigRef>& configs, List& (EventCondition::*list)() const,
                      const std::function<void(List&)>& apply) {
    // Empty refs and configs without an event condition are passed over. The list is handed on by
    // reference, so what `apply` writes lands in the condition itself.
    for (const ConditionConfigRef& config : configs) {
        if (!config) continue;
        if (const EventCondition* condition = config->GetCondition<EventCondition>()) apply((condition->*list)());
    }
}

}  // namespace

// The derived kinds call this first and then add their own fields, so a field named here is read
// and written for all of them.
void OfferDealConfigsBase::Describe(Fields& fields) {
    fields("dealTemplate", dealTemplate)("category", category)("id", id)("priority", priority)("duration", duration);
    fields("description", description)("buttonIcon", buttonIcon)("conditionConfigs", conditionConfigs);
}

// Copies the duration as it stands now. A later change to `duration` does not reach the date
// conditions until this runs again.
void OfferDealConfigsBase::SetDateConditionsExpirationDuration() {
    for (const ConditionConfigRef& config : conditionConfigs) {
        if (!config) continue;
        if (DateCondition* date = config->GetCondition<DateCondition>()) date->SetExpirationDuration(duration);
    }
}

void OfferDealAdConfigs::Describe(Fields& fields) {
    OfferDealConfigsBase::Describe(fields);
    fields("grants", grants);
}

void OfferDealDaySaleConfigs::Describe(Fields& fields) {
    OfferDealConfigsBase::Describe(fields);
    fields("isSaleActive", isSaleActive)("panelName", panelName)("salePanelIcon", salePanelIcon)("buttonText",
                                                                                                 buttonText);
    fields("saleAmounts", saleAmounts);
}

// A product without an entry has a bonus of 0, and the first entry wins if a product is listed
// twice.
float OfferDealDaySaleConfigs::BonusFor(IAPNames product) const {
    const auto sale = std::ranges::find(saleAmounts, product, &OfferDealSaleAmount::iapNames);
    return sale == saleAmounts.end() ? 0 : sale->bonusAmount;
}

// --- Direct

void OfferDealDirectConfigs::Describe(Fields& fields) {
    OfferDealConfigsBase::Describe(fields);
    fields("purchasableCount", purchasableCount)("grants", grants)("productData", productData);
}

// Fetches as well as tests: `remote` is filled here, and the caller goes on to read it. False
// covers no record, a record without offers and an empty offer list.
bool OfferDealDirectConfigs::IsValidRemoteData(std::optional<Remote>& remote) {
    remote = RemoteManager::GetDirectOfferDealsAmounts_V1_11_0<Remote>();
    return remote && remote->Offers && !remote->Offers->empty();
}

// Values flow from `remote` into `local`, in place. A null on either side leaves the local grants
// as they are, which is how callers pass on an optional list that is absent.
void OfferDealDirectConfigs::ConvertLocalToRemote(const std::vector<OfferDealGrant>* remote,
                                                  std::vector<OfferDealGrant>* local) {
    if (remote && local) CopyAmounts(*remote, *local);
}

// The same remote list is written into each event condition of the deal, so they all end up with
// the same amounts wherever their positions match.
void OfferDealDirectConfigs::UpdateEventGrants(const std::vector<OfferDealGrant>* remote) {
    ForEachEventList<std::vector<OfferDealGrant>>(conditionConfigs, &EventCondition::DirectGrants,
                                                  [remote](auto& list) { ConvertLocalToRemote(remote, &list); });
}

// Base grants and event grants are overlaid independently: an entry that has just one of the two
// leaves the other at its local values. Amounts are assigned and not multiplied, so applying the
// same record twice gives the same result. `entry` points into `remote`, which therefore lives to
// the end of the method.
void OfferDealDirectConfigs::ApplyRemoteAmounts() {
    std::optional<Remote> remote;
    if (!IsValidRemoteData(remote)) return;
    if (const auto* entry = RemoteEntry(remote, id)) {
        ConvertLocalToRemote(entry->Grants ? &*entry->Grants : nullptr, &grants);
        UpdateEventGrants(entry->EventGrants ? &*entry->EventGrants : nullptr);
    }
}

// --- PlusOne

void OfferDealPlusOneConfigs::Describe(Fields& fields) {
    OfferDealConfigsBase::Describe(fields);
    fields("purchasableCount", purchasableCount)("grants", grants)("productData", productData);
}

bool OfferDealPlusOneConfigs::IsValidRemoteData(std::optional<Remote>& remote) {
    remote = RemoteManager::GetPlusOneOfferDealsAmounts<Remote>();
    return remote && remote->Offers && !remote->Offers->empty();
}

void OfferDealPlusOneConfigs::ConvertLocalToRemote(const std::vector<PlusOneGrants>* remote,
                                                   std::vector<PlusOneGrants>* local) {
    if (!remote || !local) return;
    // Positions are matched twice, first the groups and then the grants inside each. If the remote
    // has one group and the local deal two, the second group is left untouched.
    for (std::size_t i = 0; i < local->size() && i < remote->size(); ++i)
        CopyAmounts((*remote)[i].grants, (*local)[i].grants);
}

void OfferDealPlusOneConfigs::UpdateEventGrants(const std::vector<PlusOneGrants>* remote) {
    ForEachEventList<std::vector<PlusOneGrants>>(conditionConfigs, &EventCondition::PlusOneGrants,
                                                 [remote](auto& list) { ConvertLocalToRemote(remote, &list); });
}

// Without a usable record, or without an entry for this id, the deal keeps the grants from its
// file.
void OfferDealPlusOneConfigs::ApplyRemoteAmounts() {
    std::optional<Remote> remote;
    if (!IsValidRemoteData(remote)) return;
    if (const auto* entry = RemoteEntry(remote, id)) {
        ConvertLocalToRemote(entry->Grants ? &*entry->Grants : nullptr, &grants);
        UpdateEventGrants(entry->EventGrants ? &*entry->EventGrants : nullptr);
    }
}

// --- Selectable

void OfferDealSelectableConfigs::Describe(Fields& fields) {
    OfferDealConfigsBase::Describe(fields);
    fields("purchasableCount", purchasableCount)("grants", grants);
}

bool OfferDealSelectableConfigs::IsValidRemoteData(std::optional<Remote>& remote) {
    remote = RemoteManager::GetSelectableOfferDealsAmounts<Remote>();
    return remote && remote->Offers && !remote->Offers->empty();
}

void OfferDealSelectableConfigs::ConvertLocalToRemote(const std::vector<SelectableGrants>* remote,
                                                      std::vector<SelectableGrants>* local) {
    if (!remote || !local) return;
    // Packs are paired by index, so the remote must list them in the order of the local file; a
    // different order would give one pack another's amounts.
    for (std::size_t i = 0; i < local->size() && i < remote->size(); ++i)
        CopyAmounts((*remote)[i].grants, (*local)[i].grants);
}

void OfferDealSelectableConfigs::UpdateEventGrants(const std::vector<SelectableGrants>* remote) {
    ForEachEventList<std::vector<SelectableGrants>>(conditionConfigs, &EventCondition::SelectableGrants,
                                                    [remote](auto& list) { ConvertLocalToRemote(remote, &list); });
}

// The packs themselves and the packs in the event conditions are updated from separate optional
// lists of the same entry.
void OfferDealSelectableConfigs::ApplyRemoteAmounts() {
    std::optional<Remote> remote;
    if (!IsValidRemoteData(remote)) return;
    if (const auto* entry = RemoteEntry(remote, id)) {
        ConvertLocalToRemote(entry->Grants ? &*entry->Grants : nullptr, &grants);
        UpdateEventGrants(entry->EventGrants ? &*entry->EventGrants : nullptr);
    }
}

// Flattens the packs in order: packs of two, one and three grants give six, with no merging of
// grants that repeat. The list is a copy, so the configured packs stay as they are.
std::vector<OfferDealGrant> OfferDealSelectableConfigs::GetAllSelectableGrants(OfferManager* offerManager) const {
    std::vector<OfferDealGrant> all;
    for (const SelectableGrants& pack : grants) all.insert(all.end(), pack.grants.begin(), pack.grants.end());
    return OfferDealExtensions::ToHasChangeableOffer(all, offerManager);
}

// --- the list entry

void OfferDealConfig::ReadJson(const Json& json) {
    // A null entry clears this one, including a deal it held before. Lists can therefore contain
    // empty entries, which is why the loops below test each entry before using it.
    if (json.is_null()) {
        *this = {};
        return;
    }
    if (!json.is_string()) throw JsonError("a deal is named by the address of its file under config/");
    address = json.get<std::string>();
    config = Content::Load<OfferDealConfigFile>("config", address)->config;
}

void OfferDealConfig::WriteJson(Json& json) const {
    // Just the address is written. Changes made to the loaded deal, such as remote amounts, are
    // not saved through the list.
    json = address;
}

// --- the collection

OfferDealConfigsBase* OfferDealCollection::GetOfferDeal(OfferDealIdentifiers id) const {
    for (const auto* list : {&offerDealsCollections, &offerDealsLoop.offerDealNames}) {
        for (const OfferDealConfig& deal : *list) {
            if (deal && deal->id == id) return deal.config.get();
        }
    }
    return nullptr;
}

void OfferDealCollection::ApplyAllOfferDealsToRemoteAmounts() {
    // Goes through all of the loop's deals and not just those in the running order, so a deal that
    // a later order brings in has its remote amounts already.
    for (const auto* list : {&offerDealsCollections, &offerDealsLoop.allOfferDeals}) {
        for (const OfferDealConfig& deal : *list) {
            if (deal) deal->ApplyRemoteAmounts();
        }
    }
}

void OfferDealCollection::SetDateConditionsExpirationDuration() {
    for (const auto* list : {&offerDealsCollections, &offerDealsLoop.offerDealNames}) {
        for (const OfferDealConfig& deal : *list) {
            if (deal) deal->SetDateConditionsExpirationDuration();
        }
    }
}

// Gives nothing for empty text, unreadable text and text without a list of names. A result
// therefore has `OfferDealNames` set, though the list may be empty, and an empty list counts as a
// valid loop.
std::optional<OfferDealIdentifiersWrapper> OfferDealCollection::DeserializeOfferDealIdentifiers(
    const std::string& text) {
    if (text.empty()) return std::nullopt;
    try {
        auto wrapper = FromJson<OfferDealIdentifiersWrapper>(text);
        if (wrapper.OfferDealNames) return wrapper;
    } catch (const FormatError& error) {
        Log::Warning("The deals' loop is not readable, so its default is used: {}", error.what());
    }
    return std::nullopt;
}

// Tries the remote text, then the default text, then a loop without deals. Each step is taken
// whole: durations from one source are not mixed with names from another.
void OfferDealCollection::DeserializeOfferDealLoopRemote() {
    std::optional<OfferDealIdentifiersWrapper> loop =
        DeserializeOfferDealIdentifiers(RemoteManager::GetOfferDealsLoop());
    if (!loop) loop = DeserializeOfferDealIdentifiers(defaultJson);
    if (!loop) {
        // The names are set to an empty list and not left out, because the last line of this
        // method dereferences them without a test.
        loop = OfferDealIdentifiersWrapper{.OfferDealNames = std::vector<OfferDealIdentifiers>{},
                                           .NextOfferDuration = kNoLoopSeconds,
                                           .PurchasedOfferResetDuration = kNoLoopSeconds};
    }
    offerDealsLoop.nextOfferDuration = loop->NextOfferDuration;
    offerDealsLoop.purchasedOfferResetDuration = loop->PurchasedOfferResetDuration;
    UpdateOfferDealLoopByRemote(*loop->OfferDealNames);
}

void OfferDealCollection::UpdateOfferDealLoopByRemote(const std::vector<OfferDealIdentifiers>& ids) {
    std::vector<OfferDealConfig> order;
    // The ids decide the order and the length: ids C, A, X with deals A, B, C give C, A. Unknown
    // ids drop out, and an id given twice puts its deal in twice.
    for (const OfferDealIdentifiers id : ids) {
        const auto deal = std::ranges::find_if(
            offerDealsLoop.allOfferDeals, [id](const OfferDealConfig& config) { return config && config->id == id; });
        if (deal != offerDealsLoop.allOfferDeals.end()) order.push_back(*deal);
    }
    // The search reads `allOfferDeals` and the result replaces `offerDealNames`, so deals dropped
    // by one order can come back with the next.
    offerDealsLoop.offerDealNames = std::move(order);
}

void OfferDealCollection::ApplyOfferRemotes(const std::vector<OfferRemote>& remotes) const {
    for (const OfferRemote& remote : remotes) {
        // The cast gives null both for an id that is not found and for a deal of another kind, so
        // either is skipped.
        auto* deal = dynamic_cast<OfferDealDirectConfigs*>(GetOfferDeal(remote.id));
        if (!deal) continue;
        std::erase_if(deal->conditionConfigs, [](const ConditionConfigRef& config) { return !config; });
        // Remote minutes become seconds: 90 gives 5400. Date conditions hold a duration of their
        // own, so SetDateConditionsExpirationDuration has to follow for them to take this one.
        deal->duration = remote.durationInMinutes * kSecondsPerMinute;
        // A level of 0 or less means no override: a level condition already on the deal stays in
        // force and is not removed.
        if (remote.levelCondition > 0) {
            if (auto* level =
                    ConditionHelper::FindConditionConfigOfType<LevelConditionConfig>(deal->conditionConfigs)) {
                // The condition held so far is dropped, as it belongs to the old level. The date
                // branch below does the same for the old date.
                level->Condition.reset();
                level->requiredLevel = remote.levelCondition;
            } else {
                ConditionConfigRef added = ConditionConfigRef::Make(Conditions::ConditionTypes::Level);
                // The cast relies on `Make` giving the config class that matches the type asked
                // for.
                static_cast<LevelConditionConfig&>(*added).requiredLevel = remote.levelCondition;
                deal->conditionConfigs.push_back(added);
            }
        }
        // Empty text leaves the date conditions alone, as a level of 0 does for the level.
        if (!remote.dateTimeCondition.empty()) {
            auto* date = ConditionHelper::FindConditionConfigOfType<DateConditionConfig>(deal->conditionConfigs);
            if (date) {
                date->Condition.reset();
            } else {
                ConditionConfigRef added = ConditionConfigRef::Make(Conditions::ConditionTypes::Date);
                date = static_cast<DateConditionConfig*>(added.config.get());
                deal->conditionConfigs.push_back(added);
            }
            // Reached with either the config found or the one just added. The target is replaced
            // as a whole, so parts of it not named here go back to their defaults.
            date->targetDate = {.dateType = DateTypes::CustomDate, .customDate = remote.dateTimeCondition};
        }
        // Unlike level and date, the count has no value that means "keep": whatever the remote
        // holds is written.
        deal->purchasableCount = remote.purchaseAmount;
    }
}

void OfferDealCollection::ApplySaleRemotes(const std::vector<SaleRemote>& remotes) const {
    for (const SaleRemote& remote : remotes) {
        auto* sale = dynamic_cast<OfferDealDaySaleConfigs*>(GetOfferDeal(remote.id));
        if (!sale) continue;
        sale->isSaleActive = remote.isSaleActive;
        // The list is replaced, not merged. A product that the remote leaves out loses its local
        // bonus, and BonusFor then gives 0 for it.
        sale->saleAmounts = remote.saleAmounts;
    }
}

}  // namespace zarv
