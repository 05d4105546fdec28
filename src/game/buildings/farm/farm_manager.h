#pragma once

#include "engine/core/static.h"
#include "game/framework/r_behaviour.h"
#include "game/persistence/repositories/r_data_farm.h"

namespace zarv {

/// The way to the farms' saved records.
class FarmManager : public RBehaviour {
public:
    void Construct(RDataFarm& repository) { *farmData = repository; }

    /// True for every type but `Null`: a farm that was never saved has a fresh record.
    bool HasDataWithThatName(FarmType type) const { return GetFarmDetails(type).type != FarmType::Null; }
    FarmDetails GetFarmDetails(FarmType type) const { return (*farmData)->GetFarmDetails(type); }
    void SetFarmDetails(FarmType type, const FarmDetails& details) { (*farmData)->SetFarmDetails(type, details); }

private:
    static inline Static<Ref<RDataFarm>> farmData;
};

}  // namespace zarv
