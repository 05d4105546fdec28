/*
 * Keeps the single table of repository types, which serves both the registration in the container
 * and the pass over all repositories at start-up. Each row pairs a name with two functions, one
 * that registers the type and one that resolves it as a BaseRData, so code that walks the table
 * needs none of the concrete types. RegisterAllRData has to run on the builder before the rows are
 * resolved; RDataInitializer then goes through Entries from front to back. A new repository needs
 * its include and one row, placed after any row whose migrated data it reads.
 */
#include "game/persistence/storage/r_data_inject_handler.h"

#include "game/persistence/repositories/r_data_black_market.h"
#include "game/persistence/repositories/r_data_boss_hunt.h"
#include "game/persistence/repositories/r_data_bots.h"
#include "game/persistence/repositories/r_data_cinematic_level2_divozi.h"
#include "game/persistence/repositories/r_data_companion.h"
#include "game/persistence/repositories/r_data_control_panel.h"
#include "game/persistence/repositories/r_data_converter.h"
#include "game/persistence/repositories/r_data_cooler.h"
#include "game/persistence/repositories/r_data_cthulhu.h"
#include "game/persistence/repositories/r_data_cthulhu_statue.h"
#include "game/persistence/repositories/r_data_currency.h"
#include "game/persistence/repositories/r_data_daily_reward.h"
#include "game/persistence/repositories/r_data_divozi.h"
#include "game/persistence/repositories/r_data_energy_cargo_capacity.h"
#include "game/persistence/repositories/r_data_energy_consumed.h"
#include "game/persistence/repositories/r_data_event_by_time.h"
#include "game/persistence/repositories/r_data_event_upgrade.h"
#include "game/persistence/repositories/r_data_experience.h"
#include "game/persistence/repositories/r_data_farm.h"
#include "game/persistence/repositories/r_data_farm_factory.h"
#include "game/persistence/repositories/r_data_iap.h"
#include "game/persistence/repositories/r_data_level.h"
#include "game/persistence/repositories/r_data_linear_quest.h"
#include "game/persistence/repositories/r_data_ltv_milestone_tracker.h"
#include "game/persistence/repositories/r_data_mail_box.h"
#include "game/persistence/repositories/r_data_main_quest.h"
#include "game/persistence/repositories/r_data_milestone.h"
#include "game/persistence/repositories/r_data_offer_deal.h"
#include "game/persistence/repositories/r_data_player.h"
#include "game/persistence/repositories/r_data_playtime_control.h"
#include "game/persistence/repositories/r_data_purchase_base_r_data.h"
#include "game/persistence/repositories/r_data_purchase_gate.h"
#include "game/persistence/repositories/r_data_puzzle.h"
#include "game/persistence/repositories/r_data_puzzle_spawner.h"
#include "game/persistence/repositories/r_data_quest.h"
#include "game/persistence/repositories/r_data_quest_arrived.h"
#include "game/persistence/repositories/r_data_remote.h"
#include "game/persistence/repositories/r_data_rewarded.h"
#include "game/persistence/repositories/r_data_rizid.h"
#include "game/persistence/repositories/r_data_runtime_event.h"
#include "game/persistence/repositories/r_data_rw_offer.h"
#include "game/persistence/repositories/r_data_seismograph.h"
#include "game/persistence/repositories/r_data_settings.h"
#include "game/persistence/repositories/r_data_spawner_static.h"
#include "game/persistence/repositories/r_data_spawner_system.h"
#include "game/persistence/repositories/r_data_spawner_timer.h"
#include "game/persistence/repositories/r_data_stomach_dumped.h"
#include "game/persistence/repositories/r_data_subscription.h"
#include "game/persistence/repositories/r_data_task_milestone.h"
#include "game/persistence/repositories/r_data_tasks.h"
#include "game/persistence/repositories/r_data_test.h"
#include "game/persistence/repositories/r_data_tutorial.h"
#include "game/persistence/repositories/r_data_units.h"
#include "game/persistence/repositories/r_data_upgrade.h"
#include "game/persistence/repositories/r_data_wait_time.h"
#include "game/persistence/repositories/r_infestation_quest_data.h"
#include "game/persistence/repositories/r_stray_anchors_quest_data.h"

namespace zarv::inline GAME::inline DAL {
namespace {

// Makes the table row for one repository type. T must derive from BaseRData, or the conversion in
// the second lambda does not compile. The name is a view and its text is not copied, so it has to
// outlive the table, as the string literals used below do. It is also not derived from T: a row
// whose name and type differ would compile and work, but RDataInitializer would log a failure
// under the wrong name.
template <class T>
constexpr RDataInjectHandler::Entry EntryOf(std::string_view name) {
    // The lambdas capture nothing, because T is already fixed by the template: EntryOf<RDataFarm>
    // gives one that registers RDataFarm and one that resolves exactly that type. This is what
    // lets the whole table be a compile-time constant. With the scoped lifetime, one scope shares
    // one instance, so the object that migrates its data at start-up is the same one that later
    // users in that scope receive. The second lambda returns a reference, so the container remains
    // the owner and the reference must not be kept longer than it.
    return {name, [](ContainerBuilder& builder) { builder.Register<T>(Lifetime::Scoped); },
            [](Resolver& resolver) -> BaseRData& { return resolver.Resolve<T>(); }};
}

/// The wait times must migrate before the control panels, which look for the entries that they leave.
constexpr RDataInjectHandler::Entry kEntries[] = {
    EntryOf<RDataCooler>("RDataCooler"),
    EntryOf<RDataEnergyConsumed>("RDataEnergyConsumed"),
    EntryOf<RDataEventByTime>("RDataEventByTime"),
    EntryOf<RDataMailBox>("RDataMailBox"),
    EntryOf<RDataPlayer>("RDataPlayer"),
    EntryOf<RDataPurchaseBaseRData>("RDataPurchaseBaseRData"),
    EntryOf<RDataPurchaseGate>("RDataPurchaseGate"),
    EntryOf<RDataQuestArrived>("RDataQuestArrived"),
    EntryOf<RDataSettings>("RDataSettings"),
    EntryOf<RDataSpawnerStatic>("RDataSpawnerStatic"),
    EntryOf<RDataStomachDumped>("RDataStomachDumped"),
    EntryOf<RDataUnits>("RDataUnits"),
    EntryOf<RDataWaitTime>("RDataWaitTime"),
    EntryOf<RDataRuntimeEvent>("RDataRuntimeEvent"),
    EntryOf<RDataPuzzleSpawner>("RDataPuzzleSpawner"),
    EntryOf<RDataRWOffer>("RDataRWOffer"),
    EntryOf<RDataSubscription>("RDataSubscription"),
    EntryOf<RDataTutorial>("RDataTutorial"),
    EntryOf<RDataBlackMarket>("RDataBlackMarket"),
    EntryOf<RDataBossHunt>("RDataBossHunt"),
    EntryOf<RDataBots>("RDataBots"),
    EntryOf<RDataCinematicLevel2Divozi>("RDataCinematicLevel2Divozi"),
    EntryOf<RDataCompanion>("RDataCompanion"),
    EntryOf<RDataControlPanel>("RDataControlPanel"),
    EntryOf<RDataConverter>("RDataConverter"),
    EntryOf<RDataCthulhu>("RDataCthulhu"),
    EntryOf<RDataCthulhuStatue>("RDataCthulhuStatue"),
    EntryOf<RDataCurrency>("RDataCurrency"),
    EntryOf<RDataDailyReward>("RDataDailyReward"),
    EntryOf<RDataEnergyCargoCapacity>("RDataEnergyCargoCapacity"),
    EntryOf<RDataEventUpgrade>("RDataEventUpgrade"),
    EntryOf<RDataExperience>("RDataExperience"),
    EntryOf<RDataFarm>("RDataFarm"),
    EntryOf<RDataFarmFactory>("RDataFarmFactory"),
    EntryOf<RDataRizid>("RDataRizid"),
    EntryOf<RDataIAP>("RDataIAP"),
    EntryOf<RDataDivozi>("RDataDivozi"),
    EntryOf<RDataLevel>("RDataLevel"),
    EntryOf<RDataLinearQuest>("RDataLinearQuest"),
    EntryOf<RDataMainQuest>("RDataMainQuest"),
    EntryOf<RDataMilestone>("RDataMilestone"),
    EntryOf<RDataOfferDeal>("RDataOfferDeal"),
    EntryOf<RDataPuzzle>("RDataPuzzle"),
    EntryOf<RDataQuest>("RDataQuest"),
    EntryOf<RDataRemote>("RDataRemote"),
    EntryOf<RDataRewarded>("RDataRewarded"),
    EntryOf<RDataSeismograph>("RDataSeismograph"),
    EntryOf<RDataSpawnerTimer>("RDataSpawnerTimer"),
    EntryOf<RDataTaskMilestone>("RDataTaskMilestone"),
    EntryOf<RDataTasks>("RDataTasks"),
    EntryOf<RDataTest>("RDataTest"),
    EntryOf<RDataUpgrade>("RDataUpgrade"),
    EntryOf<RInfestationQuestData>("RInfestationQuestData"),
    EntryOf<RStrayAnchorsQuestData>("RStrayAnchorsQuestData"),
    EntryOf<RDataSpawnerSystem>("RDataSpawnerSystem"),
    EntryOf<RDataLTVMilestoneTracker>("RDataLTVMilestoneTracker"),
    EntryOf<RDataPlaytimeControl>("RDataPlaytimeControl"),
};

}  // namespace

// Runs while the container is still being set up. It only registers the types and calls no
// LoadData, so the storage does not have to be loaded yet.
void RDataInjectHandler::RegisterAllRData(ContainerBuilder& builder) {
    // Registration and the start-up pass read the same rows, so a repository cannot be in one and
    // be forgotten in the other.
    for (const Entry& entry : kEntries) entry.registerIn(builder);
}

// Gives a read-only view of the table without copying it. The table has static lifetime, so the
// span can be kept for as long as the program runs. Its order is a promise to the caller:
// RDataWaitTime stands before RDataControlPanel, so in a migrating pass the LoadData of the first
// has ended, or has failed and been logged, before that of the second begins. Sorting the rows or
// loading them in parallel would break this.
std::span<const RDataInjectHandler::Entry> RDataInjectHandler::Entries() {
    // The span takes its length from the array's type, so an added row needs no count to be
    // updated.
    return kEntries;
}

}  // namespace zarv::inline GAME::inline DAL
