#include "game/buildings/converter/converter.h"
#include "game/mainquest/quests/quest_manager.h"
#include "support/deep_sea_test.h"

namespace zarv {
namespace {

/// The melting field in the Works, opened by its giver's quest and worked by touch.
class ConverterJourney : public DeepSeaTest {
protected:
    static ConverterController& Melting() {
        for (ConverterController* converter : FindAllInScenes<ConverterController>(Search::IncludeInactive)) {
            if (converter->LocalData().configs.type == ConverterType::MeltingField) return *converter;
        }
        throw Error("no melting field");
    }
    static ConverterState State() { return Melting().LocalData().state; }
    void Arrive() {
        const Vec3 site = Melting().GetTransform().Position();
        WarpTo(site + Vec3(0, 0, -12));
        WarpTo(site);
        Wait(0.5);
    }
};

}  // namespace

TEST_F(ConverterJourney, ABatchFinishesWhileTheGameIsClosedAndPaysOnceWhenEverTheGameIsKilled) {
    StartInTheDeepSea();
    // The Coral Sea's last quest and the seismograph's opening come first, as they do for every player down here.
    for (const char* earlier : {"KingOfTheSeas", "Seismograph"}) {
        const auto done = QuestManager::GetQuestDetails(earlier)->questDetailData;
        done->state = QuestState::Completed;
        done->isQuestCompleted = true;
    }
    ASSERT_EQ(State(), ConverterState::Inactivated);
    Take(MeltingField);
    EXPECT_EQ(State(), ConverterState::PreQuest);
    Finish(MeltingField);
    while (CanPress("Collect")) Press("Collect");
    ASSERT_TRUE(game->RunUntil([] { return State() == ConverterState::Idle; }, 3));
    // Its drone brings the news to the seismograph, and the field then shows where its reagent is hunted.
    ASSERT_TRUE(game->RunUntil([] { return OnScreen("A drone is back!").has_value(); }, 12)) << "no drone came";
    Press("Continue");
    ASSERT_TRUE(game->RunUntil([] { return OnScreen("QuestHint/Continue").has_value(); }, 5));
    Press("QuestHint/Continue");
    DismissScreens();

    // The creature comes back from the grounds with 40 red gems; the field takes them and melts them.
    Earn(CurrencyType::q_gem_red_notDeposit, 40);
    Arrive();
    EXPECT_EQ(Melting().LocalData().currentCollect, 40);
    EXPECT_EQ(Wallet(CurrencyType::q_gem_red_notDeposit), 0);
    Press("Loaded/Button");
    Press("Batch/Work/Convert/Start");
    Press("ConverterPanel/Body/Panel/Close");
    EXPECT_EQ(State(), ConverterState::Converting);

    KillAndStart(700);
    EXPECT_EQ(State(), ConverterState::Collect) << "ten minutes away melt the batch";
    const double cells = Wallet(CurrencyType::c_fusioncell);
    Arrive();
    Press("Progress/Button");
    Press("Done/Collect");
    EXPECT_EQ(Wallet(CurrencyType::c_fusioncell), cells + 40);

    // Killed before the next save, the game forgets the payment and the collect together; killed after it, both.
    KillAndStart(0);
    EXPECT_EQ(State(), ConverterState::Collect);
    EXPECT_EQ(Wallet(CurrencyType::c_fusioncell), cells);
    Arrive();
    Press("Progress/Button");
    Press("Done/Collect");
    Press("Reward/Collect");
    Press("ConverterPanel/Body/Panel/Close");
    KillAndStart(0);
    EXPECT_EQ(State(), ConverterState::Idle);
    EXPECT_EQ(Melting().LocalData().currentCollect, 0);
    EXPECT_EQ(Wallet(CurrencyType::c_fusioncell), cells + 40);
}

}  // namespace zarv
