#pragma once

#include "engine/physics/physics.h"
#include "engine/tween/tween_handle.h"
#include "game/framework/r_behaviour.h"
#include "game/player/tentacles/puzzle_carrying.h"
#include "game/player/tentacles/tentacle_local_data.h"
#include "game/puzzles/pieces/puzzle_piece.h"

namespace zarv {

class TentacleController;
class TentacleAnimator;

/// Lists the waiting pieces in a tentacle's reach, at the height where pieces float above the creature.
class PuzzleDetector : public RBehaviour, public IPuzzleDetector {
public:
    /// Looks before its tentacle picks prey in the same step, so that a tentacle that has just come free sees pieces.
    static constexpr int kOrder = -10;
    static constexpr int kMostHits = 5;

    void Describe(Fields& fields) override { fields("puzzlePieceLayerMask", puzzlePieceLayerMask); }
    void OnFixedUpdate() override;

    void SetTentacleLocalData(TentacleLocalData& data) override { tentacleLocalData = data; }
    /// Forgets pieces that have gone, or that another tentacle or a board has taken, before it answers.
    bool PuzzleFound() const override;
    Ref<Component> GetPuzzlePiece() override;

private:
    /// Drops the entries that cannot be taken any more.
    void Prune() const;

    mutable std::vector<Ref<IPuzzlePiece>> _puzzlePieces;
    std::array<Ref<Collider>, kMostHits> _hitResults;
    Ref<TentacleLocalData> tentacleLocalData;
    LayerMask puzzlePieceLayerMask;
};

/// Carries one piece at a tentacle's tip, from the grip until its board takes it or it is destroyed.
class TentaclePuzzleController : public RBehaviour, public ITentaclePuzzleController {
public:
    static constexpr double kAttachSeconds = 0.5;
    static constexpr double kReleaseSeconds = 1.5;
    static constexpr float kSettleSeconds = 0.4f;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsCarryingPiece() const override { return isCarryingPiece; }
    Task<> AttachToTentacle(Ref<Component> piece) override;
    void DetachFromTentacle() { Run(Release()); }
    /// The piece in hand, if any.
    IPuzzlePiece* CurrentPiece() const { return _currentPiece.Get(); }

private:
    Task<> Release();
    void OnPieceDropping(Puzzles kind, int slot);
    void OnPieceDestroyed() { DetachFromTentacle(); }

    bool isCarryingPiece = false;
    Ref<TentacleController> targetTentacleController;
    Ref<TentacleAnimator> _tentacleAnimator;
    Ref<Transform> tentacleAttachPoint;
    Ref<IPuzzlePiece> _currentPiece;
    Ref<Transform> _currentPieceTransform;
    Tween _positionTween;
    Tween _rotationTween;
};

}  // namespace zarv
