/*
 * Pays quest rewards into the player's wallet. A reward component finds its quest on creation,
 * listens for its completion and leaves the payment to the subclass.
 */
#include "game/progression/linearquests/quest_rewards.h"

#include "game/economy/wallet/economy_manager.h"
#include "game/progression/linearquests/quest_item.h"

namespace zarv::Tolmar::Engine::LinearQuests::Rewards {

void QuestReward::OnCreate() {
    questItem = Find<QuestItem>();
    if (questItem) questItem->OnQuestComplete.Add(this, &QuestReward::OnQuestCompleted);
}

void QuestReward::OnDestroy() {
    if (questItem) questItem->OnQuestComplete.Remove(this, &QuestReward::OnQuestCompleted);
}

}  // namespace zarv::Tolmar::Engine::LinearQuests::Rewards

namespace zarv::Tolmar::Engine::LinearQuests::Rewards::Samples {

// Copies the list once, so Setup must have run on the quest by now. Without a quest the list stays
// empty and nothing is paid. Unlike the flying icons, the claim covers every entry.
void LQuestReward::OnStart() {
    if (questItem) rewards = questItem->Settings().rewards;
}

void LQuestReward::OnClaimReward() {
    for (const CurrencyAmount& reward : rewards) {
        EconomyManager::IncreaseCurrency(reward.currencyType, reward.currencyValue, "Linear Quest Single Completed");
    }
}

void ResourceQuestReward::Describe(Fields& fields) {
    fields("currencyCode", currencyCode)("quantity", quantity);
}

void ResourceQuestReward::OnClaimReward() {
    EconomyManager::IncreaseCurrency(currencyCode, quantity, "Linear Quest");
}

}  // namespace zarv::Tolmar::Engine::LinearQuests::Rewards::Samples
