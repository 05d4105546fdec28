#pragma once

#include "engine/scene/component.h"

namespace zarv {

struct TentacleLocalData;

/// A component beside a tentacle's detector that looks for puzzle pieces, which win over any prey.
class IPuzzleDetector {
public:
    virtual ~IPuzzleDetector() = default;

    virtual void SetTentacleLocalData(TentacleLocalData& data) = 0;
    virtual bool PuzzleFound() const = 0;
    /// Takes the first piece off its list.
    virtual Ref<Component> GetPuzzlePiece() = 0;
};

/// A component on or above a tentacle that carries a piece with it.
class ITentaclePuzzleController {
public:
    virtual ~ITentaclePuzzleController() = default;

    virtual bool IsCarryingPiece() const = 0;
    virtual Task<> AttachToTentacle(Ref<Component> piece) = 0;
};

}  // namespace zarv
