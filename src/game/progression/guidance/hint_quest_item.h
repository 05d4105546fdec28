#pragma once

#include "engine/core/event.h"
#include "game/vocabulary/currency_type.h"
#include "game/vocabulary/farm.h"
#include "game/vocabulary/quest_name_library.h"

namespace zarv {

ZARV_ENUM(LQuestKind, LQuestAdd, LQuestCatchFish, LQuestCollectCurrency, LQuestComplete, LQuestCompleted,
          LQuestDumpStomach, LQuestGoToNemo, LQuestUpgradeCubShop, LQuestUpgradeFarm, LQuestUpgradeMarket,
          LQuestUpgradePlayer);

/// What the hint cameras need to know of a goal of the linear quest chain. Each kind fills in what concerns it.
struct HintQuestItem {
    /// The player has asked where this goal can be reached.
    static inline Event<const HintQuestItem&> OnHintQuestItem;

    LQuestKind kind{};
    QuestNameLibrary questName{};
    FarmType farmType{};
    CurrencyType currencyType{};
    int requiredLevel = 0;
};

}  // namespace zarv
