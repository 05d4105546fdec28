/*
 * Quits the game around the collecting of quest rewards and checks what the wallet holds after it
 * starts again. The parameterised journey finishes one quest, collects some of its pop-ups and
 * restarts twice, comparing against totals worked out before the finish. The playthrough does the
 * same over the givers of map level 1, carrying one running fishbone total from quest to quest.
 */
#include "game/economy/experience/experience_manager.h"
#include "game/mainquest/quests/quest_extra_reward.h"
#include "support/quest_test.h"

namespace zarv {
namespace {

using enum CurrencyType;

struct Interruption {
    QuestNameLibrary quest;
    /// How many of the reward's pop-ups are collected before the game ends.
    int popUpsCollected;
    // What the wallet gains between taking the quest and the restart, the same however many
    // pop-ups were collected.
    std::map<CurrencyType, double> paid;
    // Zero leaves experience unchecked for this quest.
    int experience = 0;
};

// PrintToStringParamName makes the test's name from this, such as AbyssAfter1, so it must stay
// letters and digits, and no two values may share both quest and count.
void PrintTo(const Interruption& interruption, std::ostream* out) {
    *out << EnumName(interruption.quest) << "After" << interruption.popUpsCollected;
}

class QuestRewardJourney : public QuestTest, public testing::WithParamInterface<Interruption> {};

TEST_P(QuestRewardJourney, AQuitLosesNothingAndPaysNothingTwice) {
    const Interruption& interruption = GetParam();
    StartWithOffer(interruption.quest);
    Take(interruption.quest);
    // Gains become totals here, before Finish can pay: a wallet of 30 fishbones with a gain of 80
    // expects 110.
    std::map<CurrencyType, double> expected = interruption.paid;
    for (auto& [type, amount] : expected) amount += Wallet(type);

    Finish(interruption.quest);
    // Read after Finish, unlike the wallet, so the experience has to arrive later than this.
    const int experience = ExperienceManager::GetCurrentAndMaxExp().first;
    for (int collected = 0; collected < interruption.popUpsCollected; ++collected) {
        Press("Collect");
        Wait(0.5);
    }

    // The first restart shows that nothing was lost, the second that loading again does not pay
    // again.
    for (int restart = 0; restart < 2; ++restart) {
        Restart();
        EXPECT_EQ(State(interruption.quest), QuestState::Completed);
        for (const auto& [type, amount] : expected) EXPECT_EQ(Wallet(type), amount) << EnumName(type);
        if (interruption.experience > 0) {
            EXPECT_EQ(ExperienceManager::GetCurrentAndMaxExp().first, experience + interruption.experience);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    , QuestRewardJourney,
    testing::Values(Interruption{QuestNameLibrary::Abyss, 0, {{c_fishbone, 80}}, 15},
                    Interruption{QuestNameLibrary::Abyss, 1, {{c_fishbone, 80}}, 15},
                    Interruption{QuestNameLibrary::TheDeal, 0, {{c_fishbone, 200}, {mq_key_blue, 1}}},
                    // The key is in flight.
                    Interruption{QuestNameLibrary::TheDeal, 1, {{c_fishbone, 200}, {mq_key_blue, 1}}},
                    Interruption{QuestNameLibrary::GillHunt, 0, {{c_fishbone, 220}, {mq_farmLevel, 1}}},
                    Interruption{QuestNameLibrary::GillHunt, 1, {{c_fishbone, 220}, {mq_farmLevel, 1}}},
                    Interruption{QuestNameLibrary::GillHunt, 2, {{c_fishbone, 220}, {mq_farmLevel, 1}}}),
    testing::PrintToStringParamName());

using PlaythroughOfTheGivers = QuestTest;

TEST_F(PlaythroughOfTheGivers, QuittingAtEveryRewardStillEndsWithEightKeysAndEveryFishbone) {
    Start();
    double fishbones = Wallet(c_fishbone);
    const auto coralSea = [] {
        std::vector<QuestManBasic*> givers = Givers();
        std::erase_if(givers, [](const QuestManBasic* giver) { return giver->GetSettings()->mapLevel != 1; });
        return givers;
    };
    // The givers are looked up again on each pass, as Restart ends the game that the earlier
    // pointers belong to.
    for (std::size_t index = 0; index < coralSea().size(); ++index) {
        const QuestDetails quest = *coralSea()[index]->Details();
        SCOPED_TRACE(EnumName(quest.name));
        // Only fishbones join the running total; the keys are counted at the end.
        for (const QuestReward& reward : {quest.reward, Giver(quest.name).Require<QuestExtraReward>().ExtraReward()}) {
            if (reward.type == c_fishbone) fishbones += reward.amount;
        }
        Take(quest.name);
        Finish(quest.name);
        // Proves that the quit comes with the reward still uncollected.
        ASSERT_TRUE(OnScreen("Collect"));
        Restart();
        DismissScreens();
        ASSERT_EQ(Wallet(c_fishbone), fishbones);
    }
    for (const CurrencyType key : {mq_key_blue, mq_key_green, mq_key_orange, mq_key_pink, mq_key_purple, mq_key_red,
                                   mq_key_turquoise, mq_key_yellow}) {
        // Exactly one, so a key lost and a key paid twice both fail.
        EXPECT_EQ(Wallet(key), 1) << EnumName(key);
    }
}

}  // namespace
}  // namespace zarv
