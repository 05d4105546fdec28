#pragma once

#include "game/persistence/repositories/base_r_data.h"
#include "game/vocabulary/puzzle.h"

namespace zarv::inline GAME::inline DAL {

/// The state of the six puzzles, copied in and out.
class RDataPuzzle : public BaseRData {
public:
    using BaseRData::BaseRData;

    BottlePuzzleRData GetBottlePuzzleRData();
    void SetBottlePuzzleRData(const BottlePuzzleRData& data);
    EnergyPuzzleRData GetEnergyPuzzleRData();
    void SetEnergyPuzzleRData(const EnergyPuzzleRData& data);
    PhysicalPuzzleRData GetPhysicalPuzzleRData();
    void SetPhysicalPuzzleRData(const PhysicalPuzzleRData& data);
    ShellPuzzleRData GetShellPuzzleRData();
    void SetShellPuzzleRData(const ShellPuzzleRData& data);
    TravelPuzzleRData GetTravelPuzzleRData();
    void SetTravelPuzzleRData(const TravelPuzzleRData& data);
    BreakablePuzzleRData GetBreakablePuzzleRData();
    /// Leaves the count of dropped pieces as it is.
    void SetBreakablePuzzleRData(const BreakablePuzzleRData& data);
};

}  // namespace zarv::inline GAME::inline DAL
