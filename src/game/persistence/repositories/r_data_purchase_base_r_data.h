#pragma once

#include "game/persistence/repositories/migrating_r_data.h"

namespace zarv::inline GAME::inline DAL {

/// Which bases the player has bought.
class RDataPurchaseBaseRData : public MigratingRData {
public:
    using MigratingRData::MigratingRData;

    bool GetIsOpen(int id);
    void SetIsOpen(int id, bool isOpen);

    void CopyDataToStorage() override;

protected:
    bool HasKey() override;
};

}  // namespace zarv::inline GAME::inline DAL
