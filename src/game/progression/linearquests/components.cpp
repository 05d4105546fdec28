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

namespace zarv {

void RegisterLinearQuests(Registry& registry) {
    registry.Add<LinearQuestManager, QuestSaveManager, LQuestRemoteController, LQuestReward, ResourceQuestReward>();
    registry.Add<LQuestAdd, LQuestCatchFish, LQuestCollectCurrency, LQuestComplete, LQuestCompleted>();
    registry.Add<LQuestDumpStomach, LQuestGoToNemo, LQuestUpgradeCubShop, LQuestUpgradeFarm, LQuestUpgradeMarket>();
    registry.Add<LQuestUpgradePlayer, SimpleQuest, SimpleQuestUIItem, QuestUI, HintQuestButton>();
    registry.Add<QuestPanelOpener, ADButtonQuest>();
}

}  // namespace zarv
