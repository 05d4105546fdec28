#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "game/buildings/farm/farm_configs.h"
#include "game/vocabulary/currency_amount.h"
#include "game/vocabulary/farm.h"
#include "game/vocabulary/quest_name_library.h"
#include "game/vocabulary/upgrade_type.h"

namespace zarv {

/// Picks the template of a quest of the chain.
ZARV_ENUM(LQuestType, LQuest_DumpStomach, LQuest_CollectCurrency, LQuest_CatchFish, LQuest_QuestAdd,
          LQuest_QuestComplete, LQuest_QuestRewardClaim, LQuest_UpgradeBlackMarket, LQuest_UpgradeFarm,
          LQuest_UpgradeCubShop, LQuest_UpgradePlayer, LQuest_GoToNemo);

/// One quest of the chain, as the remote configuration gives it. Each type reads the members that concern it.
struct LQuestSettings {
    LQuestType lQuestType{};
    std::string description;
    /// A count, an amount, a level or an upgrade level.
    float targetCount = 0;
    CurrencyType currencyType{};
    /// Unread: the farm comes with the quest's template.
    FarmType farmType{};
    FarmUpgradeType farmUpgradeType{};
    UpgradeType upgradeType{};
    QuestNameLibrary questNameLibrary{};
    /// Paid when the quest completes, by the reward beside it.
    std::vector<CurrencyAmount> rewards;

    void Describe(Fields& fields) {
        fields("lQuestType", lQuestType)("description", description)("targetCount", targetCount);
        fields("currencyType", currencyType)("farmType", farmType)("farmUpgradeType", farmUpgradeType);
        fields("upgradeType", upgradeType)("questNameLibrary", questNameLibrary)("rewards", rewards);
    }
};

}  // namespace zarv
