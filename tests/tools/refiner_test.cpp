#include "driver/autoplayer/autoplayer.h"
#include "game/app/events/quest_events.h"
#include "game/buildings/converter/converter.h"
#include "game/buildings/economy_buildings_test.h"

namespace zarv {
namespace {

using RefinerTest = EconomyBuildingsTest;

TEST_F(RefinerTest, HuntsTheGroundsLoadsABatchAndCollectsIt) {
    StartWith(R"({ "extends": "buildings/converter", "name": "Melting", "position": [-10, 0, 0],
      "with": { "preQuest": "MeltingField", "x1": "Sardine", "x5": "Sardine", "x20": "Sardine",
                "id1": 3901, "id5": 3902, "id20": 3903, "configs": {
        "type": "MeltingField", "currencyNeed": "q_gem_red", "currencyConvert": "c_fusioncell",
        "convertDuration": 60, "skipDuration": 300, "skipAmount": { "currencyType": "c_pearl", "currencyValue": 10 },
        "levelUpAmount": { "currencyType": "c_fishbone", "currencyValue": 500 },
        "upgrades": [{ "type": "Capacity", "configs": { "upgrades": [{ "upgrades": [{ "value": 30 }] }] } },
                     { "type": "ReagentDrop", "configs": { "upgrades": [{ "upgrades": [{ "value": 1 }] }] } },
                     { "type": "Efficiency", "configs": { "upgrades": [{ "upgrades": [{ "value": 2 }] }] } }] } } })");
    auto quest = std::make_shared<QuestDetails>();
    quest->name = QuestNameLibrary::MeltingField;
    EventManager::Quest::OnQuestRemoved.Invoke(quest);
    SetWallet(0, CurrencyType::c_fusioncell);

    Autoplayer player(*game);
    const auto collected = [] { return EconomyManager::GetCurrencyAmount(CurrencyType::c_fusioncell) >= 30; };
    EXPECT_TRUE(player.Play(600, collected).reached) << player.LastDeed();
    EXPECT_EQ(The<ConverterController>("Melting").LocalData().state, ConverterState::Idle);
}

}  // namespace
}  // namespace zarv
