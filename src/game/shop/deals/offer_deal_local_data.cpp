/*
 * Answers what one deal pays and how far it has come, by its config's kind and the live event.
 * Each grants method first asks HasEventCondition, which also leaves the met condition in
 * `_activeEventCondition` for it to read; failing that, it casts the config to its own kind.
 * Amounts are resolved anew at each call, so the lists returned are copies.
 */
#include "game/shop/deals/offer_deal_local_data.h"

#include "game/shop/deals/offer_deal.h"
#include "game/shop/deals/offer_deal_panels.h"
#include "game/shop/store/offer_manager.h"

namespace zarv {

namespace {

// Null when the config is of another kind or there is none, so callers tell the kind by the
// result.
template <class T>
T* ConfigAs(const OfferDealLocalData& data) {
    return dynamic_cast<T*>(data.configs.get());
}

}  // namespace

void OfferDealLocalData::Describe(Fields& fields) {
    fields("button", button)("panel", panel)("dataHandler", dataHandler)("logicHandler", logicHandler);
}

void OfferDealLocalData::Initialise(const std::shared_ptr<OfferDealLocalData>& self) {
    if (button) button->Initialise(self);
    if (panel) panel->Initialise(self);
    if (dataHandler) dataHandler->Initialise(self);
    if (logicHandler) logicHandler->Initialise(self);
}

// The early returns leave `_activeEventCondition` as it was, so read it only straight after a true
// result.
bool OfferDealLocalData::HasEventCondition() {
    if (!runtimeEventSystem || !runtimeEventSystem->IsEventStarted()) return false;
    auto* config = Conditions::ConditionHelper::FindConditionConfigOfEventType<Conditions::EventConditionConfig>(
        configs->conditionConfigs, runtimeEventSystem->CurrentEventType());
    if (!config) return false;
    _activeEventCondition = config->GetCondition<Conditions::EventCondition>();
    return _activeEventCondition && _activeEventCondition->IsConditionMet();
}

// The event is asked before the config's kind is looked at. With no event condition met, a deal of
// another kind gets an empty list.
std::vector<OfferDealGrant> OfferDealLocalData::DirectGrants() {
    OfferManager* offers = offerManager.Get();
    if (HasEventCondition())
        return OfferDealExtensions::ToHasChangeableOffer(_activeEventCondition->DirectGrants(), offers);
    if (const auto* direct = ConfigAs<OfferDealDirectConfigs>(*this))
        return OfferDealExtensions::ToHasChangeableOffer(direct->grants, offers);
    return {};
}

std::vector<zarv::PlusOneGrants> OfferDealLocalData::PlusOneGrants() {
    OfferManager* offers = offerManager.Get();
    if (HasEventCondition())
        return OfferDealExtensions::ToHasChangeableOffer(_activeEventCondition->PlusOneGrants(), offers);
    if (const auto* plusOne = ConfigAs<OfferDealPlusOneConfigs>(*this))
        return OfferDealExtensions::ToHasChangeableOffer(plusOne->grants, offers);
    return {};
}

std::vector<zarv::SelectableGrants> OfferDealLocalData::SelectableGrants() {
    OfferManager* offers = offerManager.Get();
    if (HasEventCondition())
        return OfferDealExtensions::ToHasChangeableOffer(_activeEventCondition->SelectableGrants(), offers);
    if (const auto* selectable = ConfigAs<OfferDealSelectableConfigs>(*this))
        return OfferDealExtensions::ToHasChangeableOffer(selectable->grants, offers);
    return {};
}

// -1 keeps other kinds apart from an Ad deal with an empty list, which gives 0.
int OfferDealLocalData::TotalRewardsCount() const {
    const auto* ad = ConfigAs<OfferDealAdConfigs>(*this);
    return ad ? static_cast<int>(ad->grants.size()) : -1;
}

int OfferDealLocalData::RewardIndex() const {
    return ConfigAs<OfferDealAdConfigs>(*this) ? purchasedCount : -1;
}

// Past the end it wraps to the first grant: of three grants, index 2 stays and 3 becomes 0.
void OfferDealLocalData::SetRewardIndex(int index) {
    if (!ConfigAs<OfferDealAdConfigs>(*this)) return;
    purchasedCount = index < TotalRewardsCount() ? index : 0;
}

}  // namespace zarv
