/*
 * Copies a single state value between callers and the storage's model, so changing a returned
 * value saves nothing until SetData is called.
 */
#include "game/persistence/repositories/r_data_cthulhu.h"

#include "game/persistence/storage/r_storage.h"

namespace zarv::inline GAME::inline DAL {
namespace {

CthulhuDataModel& Model() {
    return *RStorage::Instance().CthulhuDataModel;
}

}  // namespace

CthulhuData RDataCthulhu::GetData() {
    return {Model().State};
}

void RDataCthulhu::SetData(CthulhuData data) {
    Model().State = data.state;
}

}  // namespace zarv::inline GAME::inline DAL
