#pragma once

#include "game/persistence/repositories/migrating_r_data.h"

namespace zarv::inline GAME::inline DAL {

/// Which gates the player has bought.
class RDataPurchaseGate : public MigratingRData {
public:
    using MigratingRData::MigratingRData;

    bool GetGateIsOpen(int id);
    void SetGateIsOpen(int id, bool isOpen);

    void CopyDataToStorage() override;

protected:
    bool HasKey() override;
};

}  // namespace zarv::inline GAME::inline DAL
