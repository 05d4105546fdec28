/*
 * Turns grants as configured into grants with the amount they pay now, and moves a deal's state
 * between its running data and its saved form. Plus-one and selectable lists go through the flat
 * list's conversion group by group, and from there each grant ends in ResolveAmount, so one rule
 * sets the amounts. The source lists stay as they were. Update and ToOfferDealData are the two
 * directions of the state copy; CountdownService separately takes the time since a save off a
 * countdown.
 */
#include "game/shop/deals/offer_deal_extensions.h"

#include <cmath>

#include "engine/core/date_time.h"
#include "engine/scene/asset.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/shop/deals/offer_deal_local_data.h"
#include "game/shop/purchase/r_product_data.h"
#include "game/shop/store/offer_manager.h"

namespace zarv {

namespace {

constexpr int kSecondsPerDay = 86400;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;

// The copy keeps its changeable flag and ratio, so resolving it a second time starts again from
// the offer or product and does not multiply the ratio in twice.
OfferDealGrant Resolved(const OfferDealGrant& grant, OfferManager* offerManager) {
    OfferDealGrant copy = grant;
    copy.currencyAmount = OfferDealExtensions::ResolveAmount(grant, offerManager);
    return copy;
}

}  // namespace

// Falls back to the grant's own amount where its source gives none: no such product, a product
// without grants, no manager or no such offer. With a ratio of 1.5, an offer that stands at 200
// pays 300.
double OfferDealExtensions::ResolveAmount(const OfferDealGrant& grant, OfferManager* offerManager) {
    if (!grant.hasChangeableOffer) return grant.currencyAmount;
    if (grant.IsProduct()) {
        if (grant.productGrantData.empty() || !Asset<RPurchaseGrantData>::Exists(grant.productGrantData))
            return grant.currencyAmount;
        const auto product = Asset<RPurchaseGrantData>::Load(grant.productGrantData);
        // The product's first grant alone sets the amount; the empty check comes first because
        // front() needs an element.
        return product->grants.empty() ? grant.currencyAmount : product->grants.front().currencyAmount * grant.ratio;
    }
    // Product grants have returned by now, so they resolve without a manager.
    if (!offerManager) return grant.currencyAmount;
    const Offer* offer = offerManager->GetOffer(grant.offerName);
    return offer ? offer->amount * grant.ratio : grant.currencyAmount;
}

std::vector<OfferDealGrant> OfferDealExtensions::ToHasChangeableOffer(const std::vector<OfferDealGrant>& grants,
                                                                      OfferManager* offerManager) {
    std::vector<OfferDealGrant> resolved;
    resolved.reserve(grants.size());
    for (const OfferDealGrant& grant : grants) resolved.push_back(Resolved(grant, offerManager));
    return resolved;
}

std::vector<PlusOneGrants> OfferDealExtensions::ToHasChangeableOffer(const std::vector<PlusOneGrants>& grants,
                                                                     OfferManager* offerManager) {
    std::vector<PlusOneGrants> resolved;
    for (const PlusOneGrants& group : grants) resolved.push_back({ToHasChangeableOffer(group.grants, offerManager)});
    return resolved;
}

std::vector<SelectableGrants> OfferDealExtensions::ToHasChangeableOffer(const std::vector<SelectableGrants>& grants,
                                                                        OfferManager* offerManager) {
    std::vector<SelectableGrants> resolved;
    // The pack's type and product go along with the new grants, so a pack can still be found by
    // type in the resolved list.
    for (const SelectableGrants& pack : grants)
        resolved.push_back({pack.type, pack.productData, ToHasChangeableOffer(pack.grants, offerManager)});
    return resolved;
}

// The pointer leads into the caller's list and holds only while that list lives unchanged. Of two
// packs with the same type the first is found.
const SelectableGrants* OfferDealExtensions::FindSelectableGrantByType(const std::vector<SelectableGrants>& packs,
                                                                       SelectableType type) {
    const auto found = std::ranges::find(packs, type, &SelectableGrants::type);
    return found == packs.end() ? nullptr : &*found;
}

Sprite OfferDealExtensions::GetCurrencyIcon(const OfferDealLocalData& /*localData*/, const OfferDealGrant& grant) {
    return CurrencyManager::GetIconByType(grant.currencyType);
}

double OfferDealExtensions::CalculateCurrencyAmount(const OfferDealLocalData& localData, const OfferDealGrant& grant) {
    return ResolveAmount(grant, localData.offerManager ? localData.offerManager.Get() : nullptr);
}

// Smaller units are cut off, not rounded: 93784 seconds give "01D.02H." and 59.9 give "00M.59S.".
// Negative time reads as zero.
std::string OfferDealExtensions::UpdateCountdown(float seconds) {
    const int s = static_cast<int>(std::floor(std::max(0.0f, seconds)));
    if (s >= kSecondsPerDay)
        return fmt::format("{:02}D.{:02}H.", s / kSecondsPerDay, s % kSecondsPerDay / kSecondsPerHour);
    if (s % kSecondsPerDay >= kSecondsPerHour)
        return fmt::format("{:02}H.{:02}M.", s % kSecondsPerDay / kSecondsPerHour,
                           s % kSecondsPerHour / kSecondsPerMinute);
    return fmt::format("{:02}M.{:02}S.", s % kSecondsPerHour / kSecondsPerMinute, s % kSecondsPerMinute);
}

void OfferDealExtensions::Update(OfferDealLocalData& localData, const OfferDealData& data) {
    localData.state = data.state;
    localData.purchasedCount = data.purchasedCount;
    localData.offlineString = data.offlineString;
    // An inactive deal gets its full duration whatever countdown the record holds, so `configs`
    // must be set by then.
    localData.countdown = data.state != OfferDealState::Inactive ? data.countdown : localData.configs->duration;
}

OfferDealData OfferDealExtensions::ToOfferDealData(const OfferDealLocalData& localData) {
    return {.state = localData.state,
            .purchasedCount = localData.purchasedCount,
            .countdown = localData.countdown,
            .offlineString = localData.offlineString};
}

// With 600 seconds left and a save 250 seconds old, 350 remain; a save 900 seconds old leaves 0.
// The callback marks the end of this calculation, not of the countdown: it runs whether or not
// time remains, and may be empty.
void CountdownService::CalculateCountdown(const std::optional<std::string>& offlineString, float& countdown,
                                          const std::function<void()>& onComplete) {
    if (const std::optional<DateTime> saved = offlineString ? DateTime::TryParse(*offlineString) : std::nullopt) {
        const double left = countdown - (DateTime::Now() - *saved).TotalSeconds();
        countdown = left > 0 ? static_cast<float>(left) : 0;
    }
    if (onComplete) onComplete();
}

}  // namespace zarv
