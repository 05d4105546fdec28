/*
 * Keeps one flag in the storage's model and announces when it is set.
 */
#include "game/persistence/repositories/r_data_cthulhu_statue.h"

#include "game/persistence/storage/r_storage.h"

namespace zarv::inline GAME::inline DAL {
namespace {

CthulhuDataModel& Model() {
    return *RStorage::Instance().CthulhuDataModel;
}

}  // namespace

bool RDataCthulhuStatue::DidChutuluStatueRised() {
    return Model().IsRised;
}

void RDataCthulhuStatue::SetChutuluStatueAsRised() {
    Model().IsRised = true;
    // Raised after the flag is set, so a handler that asks already gets true. Each call raises it,
    // even when the flag was set before.
    OnCthulhuStatueRised.Invoke();
}

}  // namespace zarv::inline GAME::inline DAL
