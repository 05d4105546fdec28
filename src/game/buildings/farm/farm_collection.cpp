/*
 * Gathers the farms after the levels load and looks one up by type; until `Init` finishes the list
 * is empty, so every lookup gives null.
 */
#include "game/buildings/farm/farm_collection.h"

#include "game/app/levels/level_system.h"

namespace zarv {

FarmController* FarmCollection::GetFarmController(FarmType type) const {
    for (const Ref<FarmController>& farm : farms) {
        if (farm->GetFarmData().details.type == type) return farm.Get();
    }
    return nullptr;
}

Task<> FarmCollection::Init() {
    co_await Until(LevelSystem::IsAllLevelLoaded);
    for (FarmController* farm : FindAllInScenes<FarmController>(Search::IncludeInactive)) farms.emplace_back(farm);
}

}  // namespace zarv
