/*
 * Passes the one storage root to the publisher's service, which fills it; the repair must follow,
 * since it checks the loaded values.
 */
#include "game/persistence/storage/r_storage_manager.h"

#include "game/persistence/storage/r_storage.h"
#include "game/persistence/storage/storage_repair.h"

namespace zarv::inline GAME::inline DAL {

void RStorageManager::LoadStorage() {
    StorageService::Get().Load(RStorage::Instance(), /*autoClaim=*/true);
    RepairStorage(RStorage::Instance());
}

bool RStorageManager::SaveStorage() {
    return StorageService::Get().Save();
}

}  // namespace zarv::inline GAME::inline DAL
