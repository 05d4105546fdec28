#pragma once

#include <memory>

#include "game/persistence/repositories/migrating_r_data.h"
#include "game/vocabulary/converter.h"

namespace zarv::inline GAME::inline DAL {

/// The state of each converter.
class RDataConverter : public MigratingRData {
public:
    using MigratingRData::MigratingRData;

    /// The stored record itself, added when missing.
    std::shared_ptr<ConverterData> GetData(ConverterType type);
    void SetData(ConverterType type, std::shared_ptr<ConverterData> data);

    void CopyDataToStorage() override;

protected:
    bool HasKey() override;
};

}  // namespace zarv::inline GAME::inline DAL
