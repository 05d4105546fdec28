#pragma once

#include <memory>

#include "game/persistence/repositories/migrating_r_data.h"
#include "game/vocabulary/stat_event_data.h"

namespace zarv::inline GAME::inline DAL {

/// The stat bonuses that control panels, milestones and tasks have granted.
class RDataEventUpgrade : public MigratingRData {
public:
    using MigratingRData::MigratingRData;

    /// The stored list itself, never null.
    std::shared_ptr<StatEventDataList> GetStatDataEventList();
    void SetStatDataEventList(std::shared_ptr<StatEventDataList> list);

    void CopyDataToStorage() override;

protected:
    bool HasKey() override;
};

}  // namespace zarv::inline GAME::inline DAL
