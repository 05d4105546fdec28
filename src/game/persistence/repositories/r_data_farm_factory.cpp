/*
 * Looks up factory records by type in a list of shared pointers. Edits to a stored record take
 * effect at once, while a fresh one is kept only after SetFarmFactoryRData.
 */
#include "game/persistence/repositories/r_data_farm_factory.h"

#include "game/persistence/repositories/keyed_list.h"
#include "game/persistence/storage/r_storage.h"

namespace zarv::inline GAME::inline DAL {
namespace {

FarmFactoryDataModel& Model() {
    return *RStorage::Instance().FarmFactoryDataModel;
}

}  // namespace

std::shared_ptr<FarmFactoryRData> RDataFarmFactory::GetFarmFactoryRData(FarmFactoryType type) {
    if (type == FarmFactoryType::Null) {
        return nullptr;
    }
    auto* factory = FindBy(Model().Factories, &FarmFactoryRData::type, type);
    if (!factory) {
        return std::make_shared<FarmFactoryRData>(type);
    }
    // Gives a stored record its product list if it has none, so callers need no null check.
    Ensure((*factory)->products);
    return *factory;
}

void RDataFarmFactory::SetFarmFactoryRData(const FarmFactoryRData& data) {
    if (data.type == FarmFactoryType::Null) {
        return;
    }
    // An existing record stays the same object and only its products change, so pointers handed
    // out earlier see the new list.
    if (auto* factory = FindBy(Model().Factories, &FarmFactoryRData::type, data.type)) {
        (*factory)->products = data.products;
    } else {
        Model().Factories->push_back(std::make_shared<FarmFactoryRData>(data));
    }
}

}  // namespace zarv::inline GAME::inline DAL
