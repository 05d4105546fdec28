/*
 * Describes the saved state of the offer deals, the LTV index and the subscription's daily reward.
 * The three models are independent of each other, and each passes its own members to Fields.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/fields.h"
#include "game/vocabulary/offer_deal.h"
#include "game/vocabulary/shared_list.h"
#include "game/vocabulary/shop.h"

namespace zarv::inline GAME::inline DAL {

struct OfferDeals {
    OfferDealIdentifiers Id{};
    // Null until assigned, so a deal can have an Id and no data.
    std::shared_ptr<OfferDealData> Data{};

    void Describe(Fields& fields) { fields("Id", Id)("Data", Data); }
};

/// Each member is null until first used.
struct OfferDataModel {
    // Nothing is allocated here, so the code that first adds a deal has to create the list, and
    // readers must allow for null.
    SharedList<OfferDeals> Deals{};
    SharedList<OfferDealIdentifiers> ActiveDeals{};
    std::shared_ptr<OfferDealLoopData> LoopData{};

    void Describe(Fields& fields) { fields("Deals", Deals)("ActiveDeals", ActiveDeals)("LoopData", LoopData); }
};

struct LTVMilestoneDataModel {
    int CurrentLTVIndex = 0;

    void Describe(Fields& fields) { fields("CurrentLTVIndex", CurrentLTVIndex); }
};

struct SubscriptionDailyRewardDataModel {
    // Saved with the rest, so that the copying is not repeated at the next start.
    bool Transferred = false;  ///< The legacy keys have been copied.
    bool SubscriptionActive = false;
    std::optional<std::string> FirstLoginTime{};
    std::optional<std::string> DailyRewardTime{};
    bool DailyRewardClaimed = false;
    // The type is qualified because the member takes over its name inside this struct.
    zarv::SubscriptionType SubscriptionType{};

    void Describe(Fields& fields) {
        fields("Transferred", Transferred)("SubscriptionActive", SubscriptionActive);
        fields("FirstLoginTime", FirstLoginTime)("DailyRewardTime", DailyRewardTime);
        fields("DailyRewardClaimed", DailyRewardClaimed)("SubscriptionType", SubscriptionType);
    }
};

}  // namespace zarv::inline GAME::inline DAL
