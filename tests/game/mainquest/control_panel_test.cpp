/*
 * Drives the control panel from the first sub-quest to the finished repair, through the screens a
 * player would press. A sub-quest starts, its special enemy is marked, the item it yields is
 * claimed, the reward is collected, and the last claim opens the repair, which is paid for in
 * fishbones and then waited out or skipped for pearls. Wallet, analytics log and saved records are
 * shared by these steps, so the order of earning, opening and pressing decides what a check sees.
 * Some tests call the canvas handlers directly to reach the refusals behind a disabled button.
 */
#include "game/app/bridges/offline_notifications.h"
#include "game/mainquest/quests/quest_manager.h"
#include "game/mainquest/rocket/control_panel_hud.h"
#include "game/mainquest/rocket/module_kinds.h"
#include "support/rocket_test.h"

namespace zarv {
namespace {

using enum CurrencyType;
using testing::Optional;
using testing::SizeIs;

// Takes the place of the current notification manager and keeps one number whatever the type, so a
// second reminder overwrites the first and a reset of any kind empties it.
class Reminders : public Component, public IOfflineNotificationManager {
public:
    void SetNotification(OfflineNotificationTypes, double seconds) override { pending = seconds; }
    void ResetNotification(OfflineNotificationTypes) override { pending.reset(); }

    std::optional<double> pending;
};

class ControlPanelTest : public RocketTest {
protected:
    static ControlPanelCanvasSpace& Screen() { return *Rudder().hud->space; }
    // Yields nullopt when the panel has no object marked, so a test can tell "no target" from a
    // wrong enemy.
    static std::optional<EnemyType> EnemyAtLarge() {
        const Transform* marked = Panel().CurrentObjectTransform();
        return marked ? std::optional(marked->Require<IEnemy>().GetConfig().enemyType) : std::nullopt;
    }
};

TEST_F(ControlPanelTest, EverySubQuestHasAnEnemyOfItsPanelsLevel) {
    Start();
    std::vector<int> lengths;
    for (const Ref<ControlPanelController>& panel : Rocket().Panels()) {
        lengths.push_back(panel->LocalData().QuestCount());
        for (int index = 0; index < lengths.back(); ++index) {
            const EnemyType enemy = SpecialEnemyOf(panel->Type(), index).value();
            EXPECT_EQ(panel->GetQuestArea()->GetSpawner()->Collection().GetEnemy(enemy)->enemyLevel,
                      panel->RequiredLevel());
            EXPECT_EQ(EnumName(enemy).starts_with("Orka"), panel->LocalData().quests[index]->name == CatchTheOrca);
        }
        // One index past the last sub-quest must give nothing, which ties the length of the enemy
        // list to the length of the quest list.
        EXPECT_FALSE(SpecialEnemyOf(panel->Type(), lengths.back()));
    }
    EXPECT_THAT(lengths, testing::ElementsAre(5, 10, 10, 10));
}

TEST_F(ControlPanelTest, ASubQuestIsTakenByTheButtonHintedOnceAndFollowedByTheNext) {
    Start();
    VisitPanel(1);
    EXPECT_FALSE(CanPress("PanelButton/Button")) << "the jets wait for the rudder";
    VisitPanel();
    EXPECT_FALSE(Rudder().HasQuest());

    OpenRepairPanel();
    EXPECT_TRUE(OnScreen("+5% Swim Speed")) << "the bonus reads as the market's do";
    EXPECT_THAT(EnemyAtLarge(), Optional(EnemyType::MiniSubmarine));
    EXPECT_THAT(QuestManager::GetQuests(), testing::Contains(Panel().CurrentQuest()));
    EXPECT_FALSE(CanPress("Claim"));
    EXPECT_FALSE(CanPress("Buttons/Repair"));
    // Closing and reopening twice must leave the count at one: the start is reported when the
    // sub-quest is taken, not when the panel is shown.
    for (int close = 0; close < 2; ++close) {
        Press("Close");
        DismissScreens();
        EXPECT_THAT(Analytics("quest_started"), SizeIs(1));
        OpenRepairPanel();
    }

    Claim();
    // The claim uses up the scout but pays nothing yet. The fishbones arrive with "Collect", and
    // the next enemy is then marked.
    EXPECT_EQ(Wallet(mq_scout_v104), 0);
    EXPECT_EQ(Wallet(c_fishbone), 0);
    Press("Collect");
    DismissScreens();
    EXPECT_EQ(Wallet(c_fishbone), Rudder().quests[0]->reward.amount);
    EXPECT_THAT(EnemyAtLarge(), Optional(EnemyType::MiniSubmarine2));
    EXPECT_THAT(Analytics("quest_started"), SizeIs(2));

    Restart();
    Wait(2);
    EXPECT_THAT(EnemyAtLarge(), Optional(EnemyType::MiniSubmarine2));
}

TEST_F(ControlPanelTest, TheLastClaimOpensTheRepairWhichFollowsTheWallet) {
    StartAtSubQuest(4);
    Claim();
    Press("Collect");
    Wait(1);
    EXPECT_TRUE(OnScreen("5/5"));
    // The test begins at index 4, the last of five, so this claim has no successor to start.
    EXPECT_THAT(Analytics("quest_started"), SizeIs(0));

    const double price = Rudder().configs->repairCurrencies.at(0).currencyValue;
    const Text& priceText = *PartOf(Panel(), "Price").Require<UICurrencyElement>().amount;
    // One fishbone short of the price. The click handler is called directly because the disabled
    // button would never reach it, and it has to refuse by itself.
    Earn(c_fishbone, price - 1);
    Screen().OnRepairClick();
    EXPECT_FALSE(Rudder().didRepairStart) << "the payment was refused";
    EXPECT_FALSE(CanPress("Buttons/Repair"));
    EXPECT_NE(priceText.GetColor(), kWhite);

    Earn(c_fishbone, 1);
    EXPECT_EQ(priceText.GetColor(), kWhite);
    Press("Buttons/Repair");
    EXPECT_EQ(Wallet(c_fishbone), 0);
    EXPECT_THAT(Analytics("repair_start_Rudder"), SizeIs(1));
}

TEST_F(ControlPanelTest, ACountdownThatRunsOutMakesTheFinishFree) {
    StartRepairing();
    // Leaves 1.9 seconds, of which 0.1 pass before the label is read. The remaining 1.8 show as
    // 00:00:01, so fractions are cut off and not rounded up.
    game->Away(Panel().RepairTimeLeft().TotalSeconds() - 1.9);
    Wait(0.1);
    EXPECT_TRUE(OnScreen("00:00:01"));
    OpenRepairPanel();
    EXPECT_FALSE(PartOf(Panel(), "Countdown").ActiveSelf());
    EXPECT_TRUE(OnScreen("REPAIR"));

    // Pearls are in hand on purpose: the wallet still holds all 50 afterwards, so the finish was
    // free and not merely unaffordable.
    Earn(c_pearl, 50);
    Press("Skip");
    EXPECT_TRUE(Rudder().didSkipped);
    EXPECT_EQ(Wallet(c_pearl), 50);
    EXPECT_THAT(Analytics("repair_finish_Rudder_without_currency"), SizeIs(1));
}

TEST_F(ControlPanelTest, AClockSetBackMakesTheWaitNoLongerThanTheWholeRepair) {
    StartRepairing();
    const double seconds = Panel().RepairTimeLeft().TotalSeconds();
    // Ten years back. Without a cap the time left would grow by that span; it has to stay within
    // 10 seconds of the earlier reading.
    game->Away(-3650.0 * 24 * 3600);
    EXPECT_NEAR(Panel().RepairTimeLeft().TotalSeconds(), seconds, 10);
}

TEST_F(ControlPanelTest, ASkipIsPaidOnceAndCallsOffTheReminder) {
    StartAtSubQuest(5);
    Reminders& reminders = Object::Create("Reminders").Add<Reminders>();
    *IOfflineNotificationManager::current = reminders;
    Earn(c_fishbone, 10'000);
    OpenRepairPanel();
    Press("Buttons/Repair");
    EXPECT_THAT(reminders.pending, Optional(testing::DoubleNear(Panel().RepairTimeLeft().TotalSeconds(), 1)));

    OpenRepairPanel();
    EXPECT_FALSE(CanPress("Skip"));
    // With an empty purse the handler itself must refuse, whatever the button shows.
    Screen().OnSkipClick();
    EXPECT_FALSE(Rudder().didSkipped) << "there are no pearls to pay with";

    const double price = Rudder().configs->skipCurrencies.currencyValue;
    // Twice the price, so that the second click could be paid for. Exactly one price left over
    // shows that it was ignored.
    Earn(c_pearl, price * 2);
    Press("Skip");
    Screen().OnSkipClick();
    EXPECT_EQ(Wallet(c_pearl), price);
    EXPECT_FALSE(reminders.pending);
    EXPECT_THAT(Analytics("repair_finish_Rudder_with_currency"), SizeIs(1));
    EXPECT_TRUE(PartOf(Panel(), "Fixed").ActiveSelf());
}

TEST_F(ControlPanelTest, TheListScrollsToAClaimInAnyRow) {
    Start();
    // One module in the wallet opens the second panel, whose list has ten rows to scroll through.
    Earn(mq_submarine_0_v104, 1);
    for (int index = 0; index < 10; ++index) {
        // One scout needed and one already deposited, so the row at this index is ready to claim
        // as soon as the panel opens.
        const QuestDetailData handedIn{.questNeed = std::make_shared<QuestNeed>(mq_scout_v104, 1, 1)};
        QuestManager::SetSerialQuestData("Jets", {{"Jets", std::make_shared<QuestDetailData>(handedIn)}, index});
        Restart();
        OpenRepairPanel(1);
        EXPECT_TRUE(CanPress(fmt::format("Row{}/Claim", index + 1))) << index;
        WarpTo({0, 0, 36});
    }
}

}  // namespace
}  // namespace zarv
