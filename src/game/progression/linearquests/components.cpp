/*
 * Hands the component types of the linear quest chain, with its rewards and its panel, to the
 * registry in one call.
 */
#include "game/progression/linearquests/components.h"

#include "engine/injection/resolver.h"
#include "engine/scene/registry.h"
#include "game/app/remote/remote_manager.h"
#include "game/app/widgets/collection_updater.h"
#include "game/economy/experience/experience_manager.h"
#include "game/progression/linearquests/linear_quest_manager.h"
#include "game/progression/linearquests/lquest_remote.h"
#include "game/progression/linearquests/lquest_types.h"
#include "game/progression/linearquests/quest_panel_buttons.h"
#include "game/progression/linearquests/quest_rewards.h"
#include "game/progression/linearquests/quest_ui.h"
#include "game/progression/linearquests/simple_quest.h"

namespace zarv {

void RegisterLinearQuests(Registry& registry) {
    // LinearQuestManager obtains its QuestSaveManager through Require, so the two belong together
    // here.
    registry
        .Add<LinearQuests::LinearQuestManager, LinearQuests::QuestSaveManager, LinearQuests::Samples::SimpleQuest>();
    registry.Add<LinearQuests::Rewards::Samples::LQuestReward, LinearQuests::Rewards::Samples::ResourceQuestReward>();
    registry.Add<LinearQuests::UI::QuestUI, LinearQuests::UI::HintQuestButton,
                 LinearQuests::UI::Samples::SimpleQuestUIItem>();
    // LinearQuestManager waits for LQuestRemoteController::IsInitialized before it collects its
    // quests, so the chain needs this controller as well as the quest types.
    registry.Add<LQuestRemoteController, LQuestAdd, LQuestCatchFish, LQuestCollectCurrency, LQuestComplete>();
    registry.Add<LQuestCompleted, LQuestDumpStomach, LQuestGoToNemo, LQuestUpgradeCubShop, LQuestUpgradeFarm>();
    registry.Add<LQuestUpgradeMarket, LQuestUpgradePlayer, QuestPanelOpener, ADButtonQuest>();
}

}  // namespace zarv
