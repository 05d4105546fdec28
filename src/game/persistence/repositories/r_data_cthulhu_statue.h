#pragma once

#include "engine/core/event.h"
#include "game/persistence/repositories/base_r_data.h"

namespace zarv::inline GAME::inline DAL {

/// Whether the statue has risen.
class RDataCthulhuStatue : public BaseRData {
public:
    static inline Event<> OnCthulhuStatueRised;

    using BaseRData::BaseRData;

    bool DidChutuluStatueRised();
    void SetChutuluStatueAsRised();
};

}  // namespace zarv::inline GAME::inline DAL
