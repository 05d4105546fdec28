/*
 * Puts a sub-quest row through its states and checks which of its three faces is shown. The row
 * holds on to the quest it was initialised with, so a change to that quest takes effect at the
 * next UpdateForState.
 */
#include "game/mainquest/quests/ui_base_quest.h"

#include "support/journey.h"

namespace zarv {
namespace {

using QuestRowTest = Journey;

TEST_F(QuestRowTest, OffersTheClaimOnlyOnceEverythingIsHandedIn) {
    struct Case {
        QuestState state;
        double deposited;
        std::string shown;
        bool claimable;
    };
    Start();
    Object& object = Template("quests/sub_quest_row").Instantiate();
    UIBaseQuest& row = object.Require<UIBaseQuest>();
    const auto quest = std::make_shared<QuestDetails>();
    *quest->need = {.type = CurrencyType::q_skull, .amount = 2, .collectAmount = 2};
    row.Initialise(quest);

    // The items are already in the wallet, yet one deposited of two leaves the claim visible but
    // disabled. The deposit decides: with 2 of 2 the button works even though the state still says
    // ongoing.
    for (const Case& each :
         {Case{QuestState::Null, 0, "Lock", false}, Case{QuestState::NeedCollected, 1, "Claim", false},
          Case{QuestState::Ongoing, 2, "Claim", true}, Case{QuestState::Completed, 2, "Done", false}}) {
        SCOPED_TRACE(EnumName(each.state));
        quest->state = each.state;
        quest->need->depositAmount = each.deposited;
        row.UpdateForState();
        for (const std::string name : {"Lock", "Claim", "Done"}) {
            EXPECT_EQ(object.GetTransform().FindDescendant(name)->GetObject().ActiveSelf(), name == each.shown);
        }
        // The button's own state matters only where it can be seen, so the locked and finished
        // rows are left out.
        if (each.shown == "Claim") EXPECT_EQ(row.claimButton->Interactable(), each.claimable);
    }
}

}  // namespace
}  // namespace zarv
