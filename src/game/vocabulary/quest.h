#pragma once

#include "engine/core/enum.h"
#include "engine/core/fields.h"
#include "game/vocabulary/currency_type.h"

namespace zarv {

/// `Null` is not yet taken, `NeedCollected` waits for the player to claim the reward, and `Completed` is final.
ZARV_ENUM(QuestState, Null, Ongoing, Completed, NeedCollected);

/// Which direction indicator shows a quest.
ZARV_ENUM(QuestIndicatorType, Coral_Sea_Default, Deep_Sea_Default, Rizid_Default);

/// Progress is `collectAmount` plus `depositAmount` against `amount`.
struct QuestNeed {
    CurrencyType type{};
    double amount = 0;
    double depositAmount = 0;  ///< Handed in at the site so far.
    double collectAmount = 0;  ///< In the wallet and not yet handed in.

    void Describe(Fields& fields) {
        fields("type", type)("amount", amount)("depositAmount", depositAmount)("collectAmount", collectAmount);
    }
};

struct QuestReward {
    CurrencyType type{};
    double amount = 0;

    void Describe(Fields& fields) { fields("type", type)("amount", amount); }
};

}  // namespace zarv
