/*
 * Checks how quests are registered and how a wallet change reaches them, without going through a
 * giver or its panel. A quest is announced, becomes ongoing and is then told when the wallet
 * covers what its deposit leaves open. The remote settings are tested apart, as a plain object
 * that is fed good and bad text.
 */
#include "game/mainquest/quests/quest_manager.h"

#include "game/app/events/quest_events.h"
#include "game/economy/wallet/economy_manager.h"
#include "support/engine_test.h"
#include "support/quest_test.h"

namespace zarv {
namespace {

using QuestManagerTest = QuestTest;

std::shared_ptr<QuestDetails> QuestFor(QuestNameLibrary name, QuestNeed need) {
    auto quest = std::make_shared<QuestDetails>();
    quest->name = name;
    *quest->need = need;
    return quest;
}

TEST_F(QuestManagerTest, AnnouncesAQuestOnceAndBeforeItIsOngoing) {
    Start();
    std::vector<QuestState> announced;
    // The state is noted at the moment of the call. Null in the list therefore shows that
    // listeners run before the quest is set to ongoing.
    EventManager::Quest::OnQuestAdded.Add(nullptr, [&](const auto& quest) { announced.push_back(quest->state); });
    const auto quest = QuestFor(Ripjaws, {CurrencyType::q_lava, 3});

    QuestManager::AddQuest(quest);
    EXPECT_EQ(quest->state, QuestState::Ongoing);
    quest->state = QuestState::NeedCollected;
    // The second addition must neither announce the quest again nor set the collected state back
    // to ongoing.
    QuestManager::AddQuest(quest);

    EXPECT_EQ(quest->state, QuestState::NeedCollected);
    EXPECT_THAT(announced, testing::ElementsAre(QuestState::Null));
}

TEST_F(QuestManagerTest, TellsAQuestWhenTheWalletCoversWhatIsLeft) {
    struct Case {
        QuestNeed need;
        double owned;
        bool told;
        double deposited;
        double collected;
    };
    Start();
    // With 4 of 10 deposited, 6 are left: 5 in the wallet do not suffice and 6 do. For a farm
    // level the stored amount runs one behind the need, so 1 satisfies level 2 but not level 3,
    // and it is noted as deposited with nothing collected.
    for (const Case& each :
         {Case{{CurrencyType::q_lava, 10, 4}, 5, false, 4, 5}, Case{{CurrencyType::q_lava, 10, 4}, 6, true, 4, 6},
          Case{{CurrencyType::mq_farmLevel, 3}, 1, false, 1, 0},
          Case{{CurrencyType::mq_farmLevel, 2}, 1, true, 1, 0}}) {
        const auto quest = QuestFor(Ripjaws, each.need);
        bool told = false;
        quest->OnNeededCurrencyCollected.Add(nullptr, [&] { told = true; });
        QuestManager::AddQuest(quest);

        EconomyManager::SetCurrencyAmount(each.need.type, each.owned);

        EXPECT_EQ(told, each.told) << each.need.amount << " " << each.owned;
        EXPECT_EQ(quest->need->depositAmount, each.deposited);
        EXPECT_EQ(quest->need->collectAmount, each.collected);
        // The listener refers to a local of this round, so the quest has to be taken out before
        // the next round changes the wallet.
        QuestManager::RemoveQuest(quest);
    }
}

using QuestRemoteSettingsTest = EngineTest;

TEST_F(QuestRemoteSettingsTest, FallsBackToTheStoredTextOnceAndKeepsItsListOnBadText) {
    QuestRemoteSettings settings{.remoteDataList = {}, .jsonStr = R"([{"questName": 1, "needType": "q_skull"}])"};
    // The empty text makes the settings read their stored one, where the quest is given by number
    // and the currency by name. The bad texts that follow must neither empty the list nor add the
    // stored entry again.
    settings.DeserializeJson("");
    for (const std::string bad : {"", "null", "{}", "[{"}) settings.DeserializeJson(bad);

    ASSERT_EQ(settings.remoteDataList.size(), 1u);
    EXPECT_EQ(settings.remoteDataList[0].questName, QuestNameLibrary::Abyss);
    EXPECT_EQ(settings.remoteDataList[0].needType, CurrencyType::q_skull);
}

}  // namespace
}  // namespace zarv
