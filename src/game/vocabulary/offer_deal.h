/*
 * Defines the states of the timed deals and the plain records that keep their progress, with no
 * rules for moving between states. Each record's Describe pairs a text key with a member, so
 * renaming a key changes the name under which that value is exchanged. The loop record stands
 * apart from the single-deal one and carries its own list of purchases.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/fields.h"
#include "game/vocabulary/shared_list.h"

namespace zarv {

/// The timed deals. Saved by number: add members at the end only.
ZARV_ENUM(OfferDealIdentifiers, DeepNeeds, BlackMarketMadness, KillTheSharks, SaturdaySale, ThursdaySale,
          CrazyZarvoffer, LuckyOffer, PlusOneCelebration, KingOfTheMonsters, GhostCatcher, IndustrialRevolution,
          DeepSeaAvenger, ArchEnemy, GreenHarvest, QuickStart);

ZARV_ENUM(OfferDealState, Inactive, Active, NotPurchased, Purchased);

ZARV_ENUM(OfferDealLoopState, Inactive, HasOffer, Countdown);

struct OfferDealData {
    OfferDealState state{};
    int purchasedCount = 0;
    float countdown = 0;
    std::optional<std::string> offlineString{};  ///< Date text of leaving.

    void Describe(Fields& fields) {
        fields("state", state)("purchasedCount", purchasedCount)("countdown", countdown);
        fields("offlineString", offlineString);
    }
};

struct ActiveOfferDealsData {
    // Starts as an empty list, not null, yet the type allows null. Copying the struct copies the
    // pointer, so both copies then see one list.
    SharedList<OfferDealIdentifiers> ids = NewList<OfferDealIdentifiers>();

    void Describe(Fields& fields) { fields("ids", ids); }
};

struct OfferDealLoopPurchaseData {
    OfferDealIdentifiers id{};
    bool didPurchased = false;
    std::optional<std::string> purchasedDate{};

    void Describe(Fields& fields) { fields("id", id)("didPurchased", didPurchased)("purchasedDate", purchasedDate); }
};

/// The state of the deal that comes round again and again.
struct OfferDealLoopData {
    OfferDealLoopState state{};
    // The default is the first member, `DeepNeeds`, which is a real deal, so this field alone
    // cannot tell that no deal is set.
    OfferDealIdentifiers currentOfferID{};
    float countdown = 0;
    std::optional<std::string> offlineString{};
    std::vector<OfferDealLoopPurchaseData> purchaseDatas{};

    void Describe(Fields& fields) {
        fields("state", state)("currentOfferID", currentOfferID)("countdown", countdown);
        fields("offlineString", offlineString)("purchaseDatas", purchaseDatas);
    }
};

}  // namespace zarv
