#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "game/vocabulary/offer_deal.h"
#include "game/vocabulary/offer_deal_grants.h"

namespace zarv {

class OfferManager;
struct OfferDealLocalData;

/// Resolves what a deal pays now and writes it for the panels.
struct OfferDealExtensions {
    /// New lists whose changeable grants carry their amounts of the moment; none when given none.
    static std::vector<OfferDealGrant> ToHasChangeableOffer(const std::vector<OfferDealGrant>& grants,
                                                            OfferManager* offerManager);
    static std::vector<PlusOneGrants> ToHasChangeableOffer(const std::vector<PlusOneGrants>& grants,
                                                           OfferManager* offerManager);
    static std::vector<SelectableGrants> ToHasChangeableOffer(const std::vector<SelectableGrants>& grants,
                                                              OfferManager* offerManager);
    /// The amount a grant pays: fixed, or its offer's or product's amount times its ratio.
    static double ResolveAmount(const OfferDealGrant& grant, OfferManager* offerManager);

    static const SelectableGrants* FindSelectableGrantByType(const std::vector<SelectableGrants>& packs,
                                                             SelectableType type);
    static Sprite GetCurrencyIcon(const OfferDealLocalData& localData, const OfferDealGrant& grant);
    static double CalculateCurrencyAmount(const OfferDealLocalData& localData, const OfferDealGrant& grant);
    /// "01H.30M.": days and hours, hours and minutes, or minutes and seconds, by size.
    static std::string UpdateCountdown(float seconds);

    static void Update(OfferDealLocalData& localData, const OfferDealData& data);
    static OfferDealData ToOfferDealData(const OfferDealLocalData& localData);
};

/// Takes the time since a save off a countdown, then completes.
class ICountdownService {
public:
    virtual ~ICountdownService() = default;
    virtual void CalculateCountdown(const std::optional<std::string>& offlineString, float& countdown,
                                    const std::function<void()>& onComplete) = 0;
};

class CountdownService : public ICountdownService {
public:
    /// Unchanged when the text does not read; a save that lies ahead of the clock adds the difference.
    void CalculateCountdown(const std::optional<std::string>& offlineString, float& countdown,
                            const std::function<void()>& onComplete) override;
};

}  // namespace zarv
