/*
 * Loads the saved game, and rebuilds it while the tutorial is unfinished. The order is fixed:
 * load, decide, construct, migrate, save.
 */
#include "game/persistence/storage/r_data_initializer.h"

#include "engine/core/log.h"
#include "game/persistence/storage/r_data_inject_handler.h"
#include "game/persistence/storage/r_storage.h"
#include "game/persistence/storage/r_storage_manager.h"

namespace zarv::inline GAME::inline DAL {

RDataInitializer::RDataInitializer(IRepository&, Resolver& resolver) {
    RStorageManager::LoadStorage();

    TutorialDataModel& tutorial = *RStorage::Instance().TutorialDataModel;
    if (tutorial.IsFirstOk) tutorial.IsTutorialFinished = true;
    // Decided before Construct runs, so the answer comes from the loaded save and not from the
    // rebuilt storage.
    const bool startsAfresh = !tutorial.IsTutorialFinished;

    if (startsAfresh) RStorage::Instance().Construct();
    Init(resolver, startsAfresh);
    // Saved only after Init, so that the migrated values are included.
    if (startsAfresh) RStorageManager::SaveStorage();
}

void RDataInitializer::Init(Resolver& resolver, bool migrate) {
    for (const RDataInjectHandler::Entry& entry : RDataInjectHandler::Entries()) {
        // The try is inside the loop, so one failing entry is logged and the rest still run.
        try {
            BaseRData& data = entry.resolve(resolver);
            if (migrate) data.LoadData();
        } catch (const std::exception& error) {
            Log::Error("Error while copying data to storage for {}: {}", entry.name, error.what());
        }
    }
}

}  // namespace zarv::inline GAME::inline DAL
