/*
 * Takes a puzzle piece from waiting through carrying to its seat. A change of state goes through
 * `SetPuzzlePieceState` into the virtual `Init`, where the arm and jigsaw layers run their base
 * first and then add their own look, while the physical ball replaces that work with its own.
 * `MovePiece` starts the way to the slot, and the piece is announced as dropped on the puzzle bus
 * when the move completes, so progress follows the end of the animation and not its start.
 */
#include "game/puzzles/pieces/puzzle_piece_base.h"

#include "engine/core/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "game/app/bridges/feedback.h"
#include "game/app/bridges/puzzle_bus.h"
#include "game/economy/market/black_market_manager.h"

namespace zarv {

namespace {

constexpr float kPhysicalMoveSeconds = 1;
constexpr float kPhysicalTurnSeconds = 2;
// The turn ends in the pose it started from, so it needs `Beyond360` and `Relative` to be played
// as a whole circle instead of no motion.
constexpr Vec3 kFullTurn{0, 360, 0};

}  // namespace

void PuzzlePieceBase::Describe(Fields& fields) {
    fields("puzzleType", puzzleType)("puzzlePieceType", _puzzlePieceType)("pieceSlotOrder", _pieceSlotOrder);
    fields("pieceCollider", pieceCollider)("pieceRigidbody", pieceRigidbody)("attachPoint", attachPoint);
    fields("vfx", vfx)("puzzlePieceState", puzzlePieceState);
}

void PuzzlePieceBase::SetPuzzlePieceState(PuzzlePieceState state) {
    puzzlePieceState = state;
    Init(state);
}

void PuzzlePieceBase::DestroyPuzzlePiece() {
    OnPieceDestroyed.Invoke();
    Transform* root = GetTransform().Parent();
    Destroy(root ? root->GetObject() : GetObject());
}

void PuzzlePieceBase::Init(PuzzlePieceState state) {
    puzzlePieceState = state;
    switch (state) {
        case PuzzlePieceState::Wait:
        case PuzzlePieceState::Carry:
            if (pieceCollider) pieceCollider->SetEnabled(true);
            if (pieceRigidbody) pieceRigidbody->SetEnabled(true);
            return;
        case PuzzlePieceState::Dropped:
            if (pieceCollider) pieceCollider->SetEnabled(false);
            if (pieceRigidbody) pieceRigidbody->SetEnabled(false);
            return;
        // `Dropping` changes nothing here, so the collider stays on until the piece is seated; the
        // board's trigger skips such a piece by its state.
        default: return;
    }
}

void PuzzlePieceWithArm::Describe(Fields& fields) {
    PuzzlePieceBase::Describe(fields);
    fields("puzzleBody", puzzleBody)("armRenderer", _armRenderer)("armMaterials", armMaterials);
}

void PuzzlePieceWithArm::Init(PuzzlePieceState state) {
    PuzzlePieceBase::Init(state);
    switch (state) {
        case PuzzlePieceState::Carry: return ChangeArm(CAUGHT_VALUE, CAUGHT_DURATION);
        case PuzzlePieceState::Wait:
        case PuzzlePieceState::Dropping:
        case PuzzlePieceState::Dropped: return ChangeArm(RELEASE_VALUE, RELEASE_DURATION);
        default: return;
    }
}

void PuzzlePieceWithArm::ChangeArm(float weight, float seconds) {
    if (!_armRenderer) return;
    if (!armMaterials.empty()) {
        // A negative level is raised to 0 before the cast, which would otherwise turn it into a
        // huge index. With three materials, level 2 takes the last one and level 3 falls back to
        // the first.
        const auto level = static_cast<std::size_t>(std::max(BlackMarketManager::GetBlackMarketLevel(), 0));
        _armRenderer->SetMaterial(level < armMaterials.size() ? armMaterials[level] : armMaterials.front());
    }
    // Two tweens would fight over the same weight. The new one starts from the current weight, so
    // a grip stopped at 40 on its way to 0 opens from 40 to 100.
    _armTween.Kill();
    MeshRenderer* arm = _armRenderer.Get();
    _armTween = tween::Value(arm, arm->BlendShapeWeight(0), weight, seconds, [arm](float value) {
                    arm->SetBlendShapeWeight(0, value);
                }).Ease(Ease::InOutSine);
}

void PuzzlePieceJigsaw::Describe(Fields& fields) {
    PuzzlePieceWithArm::Describe(fields);
    fields("idleVFX", _idleVFX)("animationDuration", _animationDuration)("idleBobHeight", idleBobHeight);
    fields("idleTurnSeconds", idleTurnSeconds);
}

void PuzzlePieceJigsaw::OnDestroy() {
    _moveTween.Kill();
    _rotateTween.Kill();
    StopIdle();
}

void PuzzlePieceJigsaw::Init(PuzzlePieceState state) {
    PuzzlePieceWithArm::Init(state);
    auto* box = pieceCollider ? pieceCollider->GetObject().Find<BoxCollider>() : nullptr;
    switch (state) {
        case PuzzlePieceState::Wait:
            PlayIdle();
            if (box) box->SetSize(waitingBoxSize);
            return;
        case PuzzlePieceState::Carry:
            StopIdle();
            // Scaled from `waitingBoxSize` and not from the current size, so a repeated `Carry`
            // does not compound: a side of 1 becomes 25 each time.
            if (box) box->SetSize(waitingBoxSize * kCarriedBoxScale);
            return;
        case PuzzlePieceState::Dropping:
        case PuzzlePieceState::Dropped: StopIdle(); return;
        default: return;
    }
}

void PuzzlePieceJigsaw::PlayIdle() {
    if (_idleVFX) _idleVFX->Play();
    // A second `Wait` must not restart the bob: halfway up, the raised height would be taken as
    // the new rest and the body would climb.
    if (!puzzleBody || _idleMoveTween.IsActive()) return;
    const Vec3 rest = puzzleBody->LocalPosition();
    // Half the turn time goes up and half down, so at 4 seconds one bob of 2 + 2 lasts as long as
    // one turn.
    _idleMoveTween = tween::MoveLocalY(puzzleBody, rest.y + idleBobHeight, idleTurnSeconds / 2)
                         .Ease(Ease::InOutSine)
                         .Loops(-1, LoopType::Yoyo);
    _idleRotationTween =
        tween::RotateLocal(puzzleBody, kFullTurn, idleTurnSeconds, RotateMode::Beyond360).Relative().Loops(-1);
}

// The body goes back to its place on the root, so that the grip and the seat meet where they should.
void PuzzlePieceJigsaw::StopIdle() {
    if (_idleVFX) _idleVFX->Stop();
    if (!_idleMoveTween.IsActive() && !_idleRotationTween.IsActive()) return;
    _idleMoveTween.Kill();
    _idleRotationTween.Kill();
    if (puzzleBody) {
        puzzleBody->SetLocalPosition(Vec3(0));
        puzzleBody->SetLocalRotation(kNoRotation);
    }
}

void PuzzlePieceJigsaw::MovePiece(Transform& slot) {
    _currentSlot = slot;
    // The state changes before the new parent is set, because `StopIdle` zeroes the body's local
    // pose. On the root that is its rest place, but on the slot it would put the body straight on
    // the seat and skip the flight.
    SetPuzzlePieceState(PuzzlePieceState::Dropping);
    if (puzzleBody) puzzleBody->SetParent(&slot, KeepPose::World);
    PuzzleBusSystem::OnPuzzlePieceDropping.Invoke(puzzleType, _pieceSlotOrder);
    if (!puzzleBody) return OnSeated();
    _moveTween =
        tween::JumpLocal(puzzleBody, Vec3(0), kJumpPower, 1, _animationDuration)
            .Ease(Ease::InOutSine)
            .OnStart([this] { _rotateTween = tween::RotateLocal(puzzleBody, kNoRotation, _animationDuration); })
            .OnComplete([this] { OnSeated(); });
}

void PuzzlePieceJigsaw::OnSeated() {
    if (vfx) vfx->Play();
    Feedback::PlaySFX(SFXType::jigsaw_piece);
    Feedback::Haptic(HapticPreset::SoftImpact);
    SetPuzzlePieceState(PuzzlePieceState::Dropped);
    PuzzleBusSystem::OnPuzzlePieceDropped.Invoke(puzzleType, PuzzleState::InProgress, _pieceSlotOrder);
}

void PuzzlePiecePhysical::Describe(Fields& fields) {
    PuzzlePieceBase::Describe(fields);
    fields("particleList", _particleList)("returnSeconds", returnSeconds);
}

void PuzzlePiecePhysical::Init(PuzzlePieceState state) {
    puzzlePieceState = state;
    if (state == PuzzlePieceState::Wait) {
        // Each `Wait` takes the present position as home, so the ball must be in place before the
        // state is set.
        _home = GetTransform().Position();
        _secondsAway = 0;
    }
    if (state == PuzzlePieceState::Dropped) Settle();
}

void PuzzlePiecePhysical::OnUpdate() {
    if (puzzlePieceState != PuzzlePieceState::Wait || _seating || IsReturning()) return;
    if (pieceRigidbody && pieceRigidbody->IsKinematic()) return;
    // At 0.8 units from home the clock is reset. At 3 units it runs on, and after the default 90
    // seconds without a visit home the ball goes back.
    if (glm::distance(GetTransform().Position(), _home) < kAtHome) {
        _secondsAway = 0;
        return;
    }
    _secondsAway += Time::Delta(Clock::Scaled);
    if (_secondsAway >= returnSeconds) GoHome();
}

// It leaves the world's touch while it drifts back, so that nothing shoves it off its way, and rests at its place.
void PuzzlePiecePhysical::GoHome() {
    if (pieceCollider) pieceCollider->SetEnabled(false);
    if (pieceRigidbody) {
        pieceRigidbody->SetVelocity(Vec3(0));
        pieceRigidbody->SetIsKinematic(true);
    }
    Feedback::PlaySFX(SFXType::water_movement);
    _returnTween = tween::Move(GetTransform(), _home, kReturnSeconds).Ease(Ease::InOutQuad).OnComplete([this] {
        _secondsAway = 0;
        if (pieceRigidbody) {
            pieceRigidbody->SetIsKinematic(false);
            pieceRigidbody->SetVelocity(Vec3(0));
        }
        if (pieceCollider) pieceCollider->SetEnabled(true);
    });
}

void PuzzlePiecePhysical::Settle() {
    if (pieceCollider) pieceCollider->SetEnabled(false);
    if (pieceRigidbody) {
        pieceRigidbody->SetIsKinematic(true);
        pieceRigidbody->SetVelocity(Vec3(0));
    }
    GetTransform().SetLocalPosition(Vec3(0));
    GetTransform().SetLocalRotation(kNoRotation);
}

void PuzzlePiecePhysical::MovePiece(Transform& slot) {
    // The state stays `Wait` during the roll, so this flag is what keeps `OnUpdate` from sending
    // the ball home.
    _seating = true;
    // A return still running would pull against the move to the seat, and its completion would
    // switch the collider back on.
    _returnTween.Kill();
    if (pieceCollider) pieceCollider->SetEnabled(false);
    if (pieceRigidbody) pieceRigidbody->SetIsKinematic(true);
    Feedback::PlaySFX(SFXType::water_movement);
    // The board may go during the one-second move, so the callback checks this reference before it
    // takes the slot as parent.
    Ref<Transform> seat = slot;
    tween::RotateLocal(GetTransform(), kFullTurn, kPhysicalTurnSeconds, RotateMode::Beyond360)
        .Relative()
        .Ease(Ease::InOutQuad);
    tween::Move(GetTransform(), slot.Position(), kPhysicalMoveSeconds).Ease(Ease::InOutQuad).OnComplete([this, seat] {
        Feedback::PlaySFX(SFXType::water_splash);
        if (pieceRigidbody) pieceRigidbody->SetVelocity(Vec3(0));
        if (seat) GetTransform().SetParent(seat.Get(), KeepPose::World);
        GetTransform().SetLocalPosition(Vec3(0));
        GetTransform().SetLocalRotation(kNoRotation);
        for (const Ref<Object>& particle : _particleList) {
            if (particle) particle->SetActive(true);
        }
        PuzzleBusSystem::OnPuzzlePieceDropped.Invoke(Puzzles::PhysicalPuzzle, PuzzleState::InProgress, _pieceSlotOrder);
    });
}

}  // namespace zarv
