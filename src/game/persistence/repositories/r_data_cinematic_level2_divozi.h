#pragma once

#include "game/persistence/repositories/base_r_data.h"

namespace zarv::inline GAME::inline DAL {

/// Which parts of the deep-sea cinematic have played.
class RDataCinematicLevel2Divozi : public BaseRData {
public:
    using BaseRData::BaseRData;

    bool DidFirstPartCompleted();
    void SetFirstPartCompleted();
    bool DidSecondPartCompleted();
    void SetSecondPartCompleted();
    bool DidThirdPartCompleted();
    void SetThirdPartCompleted();
};

}  // namespace zarv::inline GAME::inline DAL
