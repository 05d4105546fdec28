/*
 * Plays the autoplayer at one converter, first from an empty field through to the collected
 * product, then from a load that already waits. Both tests place the same converter and open it
 * with the quest event before the player is made, then judge the outcome by the wallet or by the
 * converter's own state.
 */
#include "driver/autoplayer/autoplayer.h"
#include "game/app/events/quest_events.h"
#include "game/buildings/converter/converter.h"
#include "game/buildings/economy_buildings_test.h"

namespace zarv {
namespace {

using RefinerTest = EconomyBuildingsTest;

constexpr const char* kMelting = R"({ "extends": "buildings/converter", "name": "Melting", "position": [-10, 0, 0],
      "with": { "preQuest": "MeltingField", "x1": "Sardine", "x5": "Sardine", "x20": "Sardine",
                "id1": 3901, "id5": 3902, "id20": 3903, "configs": {
        "type": "MeltingField", "currencyNeed": "q_gem_red", "currencyConvert": "c_fusioncell",
        "convertDuration": 60, "skipDuration": 300, "skipAmount": { "currencyType": "c_pearl", "currencyValue": 10 },
        "levelUpAmount": { "currencyType": "c_fishbone", "currencyValue": 500 },
        "upgrades": [{ "type": "Capacity", "configs": { "upgrades": [{ "upgrades": [{ "value": 30 }] }] } },
                     { "type": "ReagentDrop", "configs": { "upgrades": [{ "upgrades": [{ "value": 1 }] }] } },
                     { "type": "Efficiency", "configs": { "upgrades": [{ "upgrades": [{ "value": 2 }] }] } }] } } })";

// Announces that the quest has been removed, under the name that the converter above has as its
// preQuest. The converter must already be in the scene to hear it, so this comes after StartWith.
void OpenTheField() {
    auto quest = std::make_shared<QuestDetails>();
    quest->name = QuestNameLibrary::MeltingField;
    EventManager::Quest::OnQuestRemoved.Invoke(quest);
}

TEST_F(RefinerTest, HuntsTheGroundsLoadsABatchAndCollectsIt) {
    StartWith(kMelting);
    OpenTheField();
    SetWallet(0, CurrencyType::c_fusioncell);

    Autoplayer player(*game);
    // One batch takes 60 seconds to convert, so the 600 allowed leave time for the hunt and the
    // ways there and back.
    const auto collected = [] { return EconomyManager::GetCurrencyAmount(CurrencyType::c_fusioncell) >= 30; };
    EXPECT_TRUE(player.Play(600, collected).reached) << player.LastDeed();
    // Idle shows that the batch was taken out and no other is under way.
    EXPECT_EQ(The<ConverterController>("Melting").LocalData().state, ConverterState::Idle);
}

// Reagent caught while the creature is already at the field is handed in only when it comes in again: it starts the
// batch of the half load that waits all the same, instead of resting there for the reagent to go in.
TEST_F(RefinerTest, StartsTheLoadThatWaitsWithReagentCaughtAtTheField) {
    StartWith(kMelting);
    OpenTheField();
    ConverterController& field = The<ConverterController>("Melting");
    field.Deposit(20);
    // The order matters: the creature arrives and half a second passes before the wallet gets its
    // reagent. Were the wallet filled first, coming in would hand the reagent in and the case
    // would be lost.
    GoTo(field.GetTransform().Position());
    Wait(0.5);
    const CurrencyType reagent = ConverterHelper::GetFakeDropType(ConverterType::MeltingField);
    SetWallet(5, reagent);

    Autoplayer player(*game);
    // The goal is only that the batch starts; its 60 seconds need not be played out.
    const auto converting = [&] { return field.LocalData().state == ConverterState::Converting; };
    EXPECT_TRUE(player.Play(120, converting).reached) << player.LastDeed();
}

}  // namespace
}  // namespace zarv
