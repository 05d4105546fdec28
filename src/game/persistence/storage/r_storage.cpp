/*
 * Holds the root storage object and the one table that ties each save key to its model.
 * `ForEachModel` passes each key and pointer to a visitor. `Construct` uses it to make new models
 * and `Describe` to expose them as fields, so the two cannot drift apart. A model added to the
 * class needs a line in that table, or it stays null and out of the save.
 */
#include "game/persistence/storage/r_storage.h"

#include "engine/core/static.h"

namespace zarv::inline GAME::inline DAL {
namespace {

Static<RStorage> instance;

}  // namespace

RStorage& RStorage::Instance() {
    return *instance;
}

/// The keys and their order are the file format.
template <class Visitor>
void RStorage::ForEachModel(Visitor visit) {
    visit("Market", MarketDataModel);
    visit("Boss", BossDataModel);
    visit("Bot", BotDataModel);
    visit("CP", ControlPanelDataModel);
    visit("Converter", ConverterDataModel);
    visit("Cooler", CoolerDataModel);
    visit("Currency", CurrencyDataModel);
    visit("Player", PlayerDataModel);
    visit("Farm", FarmDataModel);
    visit("Quest", QuestDataModel);
    visit("Mail", MailBoxDataModel);
    visit("MQuest", MainQuestDataModel);
    visit("Reward", RewardDataModel);
    visit("Offer", OfferDataModel);
    visit("Task", TaskDataModel);
    visit("Tutorial", TutorialDataModel);
    visit("Cthulhu", CthulhuDataModel);
    visit("Rizid", RizidDataModel);
    visit("LinearQuest", LinearQuestDataModel);
    visit("EnergyCargoCapacity", EnergyCargoCapacityDataModel);
    visit("BottlePuzzle", BottlePuzzleDataModel);
    visit("BreakablePuzzle", BreakablePuzzleDataModel);
    visit("EnergyPuzzle", EnergyPuzzleDataModel);
    visit("PhysicalPuzzle", PhysicalPuzzleDataModel);
    visit("ShellPuzzle", ShellPuzzleDataModel);
    visit("TravelPuzzle", TravelPuzzleDataModel);
    visit("FarmFactory", FarmFactoryDataModel);
    // The key need not match the member, here `LtvMilestoneDataModel`. Renaming a member leaves
    // old saves readable; renaming a key does not.
    visit("LTVMilestoneData", LtvMilestoneDataModel);
    visit("SubscriptionData", SubscriptionDailyRewardDataModel);
    visit("RWGeneralRData", RWGeneralDataModel);
    visit("RWWeeklyRData", RWWeeklyDataModel);
    visit("RWOfferData", RWOfferDataModel);
    visit("DailyReward", DailyRewardDataModel);
}

void RStorage::Construct() {
    // `Model` is deduced from the pointer, so each member gets a new object of its own type. The
    // old model lives on only if someone else still holds it.
    ForEachModel([]<class Model>(const char*, std::shared_ptr<Model>& model) { model = std::make_shared<Model>(); });
}

void RStorage::Describe(Fields& fields) {
    ForEachModel([&](const char* key, auto& model) { fields(key, model, {.omitNull = true}); });
}

}  // namespace zarv::inline GAME::inline DAL
