#include "driver/autoplayer/autoplayer.h"
#include "game/app/bridges/progress_flags.h"
#include "game/economy/experience/experience_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/persistence/storage/r_storage.h"
#include "game/progression/linearquests/linear_quest_manager.h"
#include "game/progression/linearquests/quest_ui.h"
#include "support/journey.h"

namespace zarv {
namespace {

using LinearQuests::LinearQuestManager;

int SavedIndex() {
    return RStorage::Instance().LinearQuestDataModel->questIndex;
}

double Amount(CurrencyType type) {
    return EconomyManager::GetCurrencyAmount(type);
}

/// A new player meets the chain once the tutorial is done, and plays it through the first givers.
class LinearQuestJourney : public Journey {
protected:
    static LinearQuestManager& Manager() { return *FindInScenes<LinearQuestManager>(); }
    static bool ChainPaid() { return LinearQuestManager::DidTakeReward() || ExperienceManager::GetShowingLevel() >= 4; }
};

TEST_F(LinearQuestJourney, ANewPlayerPlaysTheChainThroughAcrossARestartAndClaimsItsPrizeBeforeLevelFour) {
    Start();
    // The tutorial speaks first: the chain's panel waits for it.
    EXPECT_FALSE(OnScreen("LinearQuest/Quest/Card"));
    ASSERT_EQ(Manager().Quests().size(), 11);
    Autoplayer(*game).Play(10 * 60, [] { return SavedIndex() >= 3; });
    ASSERT_GE(SavedIndex(), 3);
    EXPECT_TRUE(LinearQuestManager::IsActive());
    EXPECT_TRUE(OnScreen("LinearQuest/Quest/Card"));

    // The chain goes on where it was left.
    const int index = SavedIndex();
    Restart();
    EXPECT_EQ(SavedIndex(), index);
    ASSERT_TRUE(Manager().ActiveQuest());
    EXPECT_EQ(Manager().ActiveQuest(), Manager().Quests()[index].Get());
    EXPECT_TRUE(OnScreen("LinearQuest/Quest/Card"));

    Autoplayer(*game).Play(30 * 60, ChainPaid);
    ASSERT_TRUE(LinearQuestManager::DidTakeReward()) << "at index " << SavedIndex();
    EXPECT_LT(ExperienceManager::GetShowingLevel(), 4);
    EXPECT_EQ(SavedIndex(), 11);
    EXPECT_FALSE(LinearQuestManager::IsActive());

    // A second press while the panel slides away pays nothing more.
    const double bones = Amount(CurrencyType::c_fishbone);
    const double pearls = Amount(CurrencyType::c_pearl);
    FindInScenes<LinearQuests::UI::QuestUI>(Search::IncludeInactive)->AllQuestCompletedAndReward();
    EXPECT_EQ(Amount(CurrencyType::c_fishbone), bones);
    EXPECT_EQ(Amount(CurrencyType::c_pearl), pearls);

    // Once claimed, the chain never shows again.
    Restart();
    Wait(2);
    EXPECT_FALSE(OnScreen("LinearQuest/Done/Claim"));
    EXPECT_FALSE(OnScreen("LinearQuest/Quest/Card"));
    EXPECT_TRUE(*LinearQuestFlag::didTakeReward);
}

}  // namespace
}  // namespace zarv
