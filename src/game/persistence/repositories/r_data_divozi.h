#pragma once

#include "engine/core/event.h"
#include "game/persistence/repositories/base_r_data.h"

namespace zarv::inline GAME::inline DAL {

/// Whether the keeper of the statue gate has been visited.
class RDataDivozi : public BaseRData {
public:
    static inline Event<> OnDivoziVisited;

    using BaseRData::BaseRData;

    bool DidDivoziVisited();
    void SetDivoziVisited();
};

}  // namespace zarv::inline GAME::inline DAL
