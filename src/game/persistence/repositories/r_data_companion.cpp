/*
 * Serves one companion from two places. The live state is copied in and out of the storage's
 * model, while the building record comes from the key-value repository and falls back to one made
 * from the storage's upgrades. For any other companion the getters return nothing and the setters
 * do nothing.
 */
#include "game/persistence/repositories/r_data_companion.h"

#include "engine/core/date_time.h"
#include "game/persistence/repositories/keyed_list.h"
#include "game/persistence/repositories/r_data_keys.h"
#include "game/persistence/repositories/saved_time.h"
#include "game/persistence/storage/r_storage.h"

namespace zarv::inline GAME::inline DAL {
namespace {

constexpr const char* PrefixBuilding = "Building";

RizidDataModel& Model() {
    return *RStorage::Instance().RizidDataModel;
}

}  // namespace

std::optional<RizidData> RDataCompanion::GetData(Companions companion) {
    if (companion != Companions::Rizid) {
        return std::nullopt;
    }
    RizidContainer& saved = Ensure(Model().Data);
    const RVector3& position = Ensure(saved.lastPos);
    RizidData data;
    data.state = saved.state;
    data.actionState = saved.actionState;
    data.cooldownDuration = saved.cooldown;
    data.actionDuration = saved.actionDur;
    data.lastPosition = {position.x, position.y, position.z};
    // The model keeps this time as a file time and callers see it as text; SetData parses the text
    // back.
    data.lastExitTime = DateOrNow(saved.exitTime).ToString();
    return data;
}

void RDataCompanion::SetData(Companions companion, const RizidData& data) {
    if (companion != Companions::Rizid) {
        return;
    }
    // Replaces the whole record and gives it a new position object, so a position object held from
    // before is left unchanged.
    Ensure(Model().Data) = {
        .state = data.state,
        .actionState = data.actionState,
        .cooldown = data.cooldownDuration,
        .actionDur = data.actionDuration,
        .lastPos = std::make_shared<RVector3>(data.lastPosition.x, data.lastPosition.y, data.lastPosition.z),
        .exitTime = DateTime::TryParse(data.lastExitTime).value_or(DateTime::Now()).ToFileTime()};
}

std::shared_ptr<RizidBuildingData> RDataCompanion::GetBuildingData(Companions companion) {
    if (companion != Companions::Rizid) {
        return nullptr;
    }
    // The fallback is built on each call, even when the repository already has the record, so the
    // storage's list exists afterwards either way.
    auto building = repository.Get(KeyOf(PrefixBuilding, companion),
                                   std::make_shared<RizidBuildingData>(Ensured(Model().Upgrades)));
    // A record read from the repository may carry a null list; filling it here lets callers use it
    // unchecked.
    Ensure(building->upgrades);
    return building;
}

void RDataCompanion::SetBuildingData(Companions companion, const RizidBuildingData& data) {
    if (companion == Companions::Rizid) {
        // Shares the list rather than copying it, so later edits through the caller's record also
        // show in the storage.
        Model().Upgrades = data.upgrades;
    }
}

}  // namespace zarv::inline GAME::inline DAL
