/*
 * Finds loose puzzle pieces near the player and lets a tentacle carry one. The detector gathers
 * waiting pieces while its tentacle is idle and gives them out one at a time as components, the
 * form that `AttachToTentacle` accepts. Attaching marks the piece as carried, waits for the
 * tentacle to reach it, then parents it to the tentacle. A drop announcement for the carried kind
 * starts the detach. The piece's own state is what keeps two tentacles from taking the same piece.
 */
#include "game/puzzles/pieces/puzzle_carrying.h"

#include "engine/tween/transform_tweens.h"
#include "game/app/bridges/feedback.h"
#include "game/app/bridges/puzzle_bus.h"
#include "game/app/state/game_system.h"
#include "game/player/tentacles/tentacle_animator.h"
#include "game/player/tentacles/tentacle_controller.h"
#include "game/puzzles/core/puzzle_r_analytics.h"

namespace zarv {

namespace {

bool CanBeTaken(const Ref<IPuzzlePiece>& piece) {
    return piece && piece->GetPuzzlePieceState() == PuzzlePieceState::Wait;
}

/// Each within [0, 360).
Vec3 PositiveDegrees(Vec3 degrees) {
    constexpr float kTurn = 360;
    for (int axis = 0; axis < 3; ++axis) {
        // `fmod` keeps the sign of its input: 450 becomes 90, but -90 stays -90 and needs a full
        // turn added to reach 270.
        degrees[axis] = std::fmod(degrees[axis], kTurn);
        if (degrees[axis] < 0) degrees[axis] += kTurn;
    }
    return degrees;
}

}  // namespace

void PuzzleDetector::OnFixedUpdate() {
    if (*GameSystem::currentState != GameState::Running || !tentacleLocalData) return;
    const TentacleLocalData& data = *tentacleLocalData;
    if (!data.detectorRadarPoint) return;
    const Vec3 center = Flat(data.detectorRadarPoint->Position()) + kUp * TentacleLocalData::PlayerOffset();
    const int hits = Physics::OverlapSphere(center, data.detectorRadius, _hitResults, puzzlePieceLayerMask);
    // This comes before the idle check, so leaving all pieces behind empties the list even while
    // the tentacle is busy.
    if (hits == 0) {
        _puzzlePieces.clear();
        return;
    }
    if (data.State() != TentacleState::Idle) return;
    // Only the first `hits` entries belong to this query; the rest of the buffer may hold older
    // results.
    for (const Ref<Collider>& collider : std::span(_hitResults).first(static_cast<std::size_t>(hits))) {
        if (!collider) continue;
        const Ref<IPuzzlePiece> piece = collider->GetObject().FindInChildren<IPuzzlePiece>();
        // A piece stays in range over many physics steps, so without the search it would be listed
        // again on each one.
        if (CanBeTaken(piece) && std::ranges::find(_puzzlePieces, piece) == _puzzlePieces.end())
            _puzzlePieces.push_back(piece);
    }
}

// A listed piece can be taken or destroyed between scans, so both readers prune before they trust
// the list. `PuzzleFound` is const, and so this must be too.
void PuzzleDetector::Prune() const {
    std::erase_if(_puzzlePieces, [](const Ref<IPuzzlePiece>& piece) { return !CanBeTaken(piece); });
}

bool PuzzleDetector::PuzzleFound() const {
    Prune();
    return !_puzzlePieces.empty();
}

Ref<Component> PuzzleDetector::GetPuzzlePiece() {
    Prune();
    if (_puzzlePieces.empty()) return nullptr;
    // Copied, not referenced, because the erase below removes the element it came from.
    const Ref<IPuzzlePiece> first = _puzzlePieces.front();
    // Each listing is given out once. If the piece is still waiting afterwards, a later scan with
    // an idle tentacle can list it again.
    _puzzlePieces.erase(_puzzlePieces.begin());
    // Casts across from the interface to the component side of the same object, giving null if it
    // has none.
    return dynamic_cast<Component*>(first.Get());
}

void TentaclePuzzleController::Describe(Fields& fields) {
    fields("targetTentacleController", targetTentacleController)("tentacleAnimator", _tentacleAnimator);
    fields("tentacleAttachPoint", tentacleAttachPoint);
}

void TentaclePuzzleController::OnEnable() {
    PuzzleBusSystem::OnPuzzlePieceDropping.Add(this, &TentaclePuzzleController::OnPieceDropping);
}

void TentaclePuzzleController::OnDisable() {
    PuzzleBusSystem::OnPuzzlePieceDropping.Remove(this, &TentaclePuzzleController::OnPieceDropping);
    // Stops the settling motion, so a disabled controller no longer moves the piece.
    _positionTween.Kill();
    _rotationTween.Kill();
}

Task<> TentaclePuzzleController::AttachToTentacle(Ref<Component> component) {
    auto* found = dynamic_cast<IPuzzlePiece*>(component.Get());
    // Taken by another tentacle, seated or gone since it was listed.
    if (!found || found->GetPuzzlePieceState() != PuzzlePieceState::Wait) co_return;
    const Ref<IPuzzlePiece> piece = found;
    _currentPiece = piece;
    // The parent is what gets moved and reparented, and the piece follows as its child.
    _currentPieceTransform = piece->GetTransform().Parent();
    const Ref<Transform> grip = piece->Point();
    if (!targetTentacleController || targetTentacleController->State() != TentacleState::Idle) co_return;

    isCarryingPiece = true;
    // Set before the wait below: from here on other detectors prune the piece, and a second attach
    // returns early.
    piece->SetPuzzlePieceState(PuzzlePieceState::Carry);
    targetTentacleController->SetTentacleStateToCarry();
    if (_tentacleAnimator) _tentacleAnimator->AttachTo(grip);
    PuzzleBusSystem::OnPuzzlePieceCarrying.Invoke(piece->GetPuzzleType());
    Feedback::PlaySFX(SFXType::jigsaw_piece);
    PuzzleRAnalytics::PuzzlePieceAttached(piece->GetPuzzlePieceType());

    co_await Delay(kAttachSeconds, Clock::Scaled);
    // Destroyed in the wait, before the release was listening: let go at once.
    if (!piece || !_currentPieceTransform) {
        co_await Release();
        co_return;
    }
    // Keeping the world pose avoids a visible jump when the parent changes. The tweens then ease
    // the local pose, now relative to the attach point, to the grip's local values.
    _currentPieceTransform->SetParent(tentacleAttachPoint.Get(), KeepPose::World);
    if (grip) {
        _positionTween = tween::MoveLocal(_currentPieceTransform, grip->LocalPosition(), kSettleSeconds);
        _rotationTween =
            tween::RotateLocal(_currentPieceTransform, PositiveDegrees(ToEuler(grip->LocalRotation())), kSettleSeconds);
    }
    if (_tentacleAnimator) _tentacleAnimator->IdleState();
    piece->OnPieceDestroyed.Add(this, &TentaclePuzzleController::OnPieceDestroyed);
}

Task<> TentaclePuzzleController::Release() {
    // Unsubscribes before the delay, so a piece destroyed during it no longer calls back here.
    if (_currentPiece) _currentPiece->OnPieceDestroyed.Remove(this, &TentaclePuzzleController::OnPieceDestroyed);
    co_await Delay(kReleaseSeconds, Clock::Scaled);
    if (_tentacleAnimator) _tentacleAnimator->IdleState();
    if (targetTentacleController) targetTentacleController->EnemyDeadFeedback();
    // Cleared only after the delay, so the tentacle still counts as carrying until the release has
    // played out.
    _currentPiece = nullptr;
    isCarryingPiece = false;
    _currentPieceTransform = nullptr;
}

void TentaclePuzzleController::OnPieceDropping(Puzzles kind, int /*slot*/) {
    // The announcement names a kind and not a piece, so a controller holding another kind, or
    // nothing, ignores it.
    if (!_currentPiece || _currentPiece->GetPuzzleType() != kind) return;
    if (_tentacleAnimator && _currentPieceTransform) _tentacleAnimator->AttachTo(_currentPieceTransform);
    DetachFromTentacle();
}

}  // namespace zarv
