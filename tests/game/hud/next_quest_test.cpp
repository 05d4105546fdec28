/*
 * Checks the plate that tells the player which level brings the next quest, and when it must stay
 * away. The tests bring the quest list to a known state, by handing quests in or by editing the
 * saved data, and then raise the level step by step. The plate may show only while no quest runs
 * and none is on offer, so each rise ends in a check that it has gone.
 */
#include "game/economy/experience/experience_manager.h"
#include "game/mainquest/quests/quest_manager.h"
#include "support/quest_test.h"

namespace zarv {
namespace {

class NextQuestTest : public QuestTest {
protected:
    static bool Says(std::string_view words) { return OnScreen(words).has_value(); }

    // Each pass gains exactly what the current level still lacks, so a pass ends on a level
    // boundary and no experience spills over.
    static void GrowTo(int shownLevel) {
        while (ExperienceManager::GetShowingLevel() < shownLevel) {
            const auto [experience, needed] = ExperienceManager::GetCurrentAndMaxExp();
            ExperienceManager::Gain(static_cast<float>(needed - experience), false);
        }
    }

    void HandIn(QuestNameLibrary name) {
        Take(name);
        Finish(name);
        Press("Collect");
        Wait(0.5);
        DismissScreens();
    }
};

TEST_F(NextQuestTest, AnEmptyListNamesTheLevelThatTheNextGiverWaitsFor) {
    constexpr std::string_view kWaitForTwo = "Grow to Lvl 2 for the next quest";
    Start();
    EXPECT_FALSE(OnScreen("NextQuest/Plate")) << "the first giver is on offer";
    HandIn(Abyss);
    Take(BoneFeast);
    EXPECT_FALSE(OnScreen("NextQuest/Plate")) << "a quest runs";

    Finish(BoneFeast);
    Press("Collect");
    Wait(0.5);
    EXPECT_TRUE(Says(kWaitForTwo)) << "the next giver talks from level 2 on";
    Restart();
    Wait(1);
    EXPECT_TRUE(Says(kWaitForTwo));

    ExperienceManager::Gain(1, false);
    Wait(0.5);
    EXPECT_TRUE(Says(kWaitForTwo)) << "experience short of a level changes nothing";
    GrowTo(2);
    // A single frame, before the wait below, catches a plate that would linger while the new level
    // is being taken in.
    game->Step();
    EXPECT_FALSE(OnScreen("NextQuest/Plate")) << "not even at the moment that the level comes";
    Wait(0.5);
    DismissScreens();
    EXPECT_FALSE(OnScreen("NextQuest/Plate")) << "the next giver is on offer";
}

TEST_F(NextQuestTest, AnOpenControlPanelCountsAsAQuestOnOffer) {
    Start();
    for (const QuestNameLibrary name : {Abyss, BoneFeast, TheDeal, GillHunt, AquaClean, Infestation}) {
        // The six quests are marked done in the saved data itself, and the restart below makes the
        // game start from it.
        QuestDetailData& saved = *QuestManager::GetQuestDetails(EnumName(name))->questDetailData;
        saved.state = QuestState::Completed;
        saved.isQuestCompleted = true;
    }
    Restart();
    GrowTo(2);
    Wait(0.5);
    DismissScreens();
    EXPECT_TRUE(Says("Grow to Lvl 4 for the next quest")) << "the rudder waits for level 3 too";
    GrowTo(3);
    Wait(0.5);
    DismissScreens();
    EXPECT_FALSE(OnScreen("NextQuest/Plate")) << "the rudder's sub-quests are on offer";
}

}  // namespace
}  // namespace zarv
