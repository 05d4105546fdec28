/*
 * Builds on the quest helpers to set the rudder's progress, visit control panels and press through
 * claims and repairs.
 */
#include "support/rocket_test.h"

#include "game/mainquest/quests/quest_manager.h"

namespace zarv {

Object& RocketTest::PartOf(const Component& site, std::string_view name) {
    return site.GetTransform().FindDescendant(name)->GetObject();
}

void RocketTest::StartAtSubQuest(int index) {
    Start();
    // The progress is set in the running game and taken up by the restart, so it must come between
    // the two starts.
    QuestManager::SetSerialQuestData("Rudder", {{"Rudder", std::make_shared<QuestDetailData>()}, index});
    Restart();
    Wait(2);
}

void RocketTest::VisitPanel(int position) {
    // Steps 6 units back first, so that the second warp is an arrival.
    WarpTo(Panel(position).GetTransform().Position() - kForward * 6.f);
    WarpTo(Panel(position).GetTransform().Position());
}

void RocketTest::OpenRepairPanel(int position) {
    VisitPanel(position);
    Press("PanelButton/Button");
    Wait(1);
}

void RocketTest::Claim() {
    Earn(Panel().Need()->type, 1);
    OpenRepairPanel();
    Press("Claim");
    Wait(0.5);
}

void RocketTest::StartRepairing() {
    StartAtSubQuest(5);
    // Earns exactly the price, so paying it empties the wallet.
    Earn(CurrencyType::c_fishbone, Rudder().configs->repairCurrencies.at(0).currencyValue);
    OpenRepairPanel();
    Press("Buttons/Repair");
    Wait(0.5);
}

}  // namespace zarv
