#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween_handle.h"
#include "game/framework/r_behaviour.h"
#include "game/puzzles/pieces/puzzle_piece.h"

namespace zarv {

/// What every piece shares: its kind, its slot, and a collider that is on until it is seated.
class PuzzlePieceBase : public RBehaviour, public IPuzzlePiece {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { Init(puzzlePieceState); }

    Ref<Transform> Point() const override { return attachPoint; }
    PuzzlePieceType GetPuzzlePieceType() const override { return _puzzlePieceType; }
    Puzzles GetPuzzleType() const override { return puzzleType; }
    PuzzlePieceState GetPuzzlePieceState() const override { return puzzlePieceState; }
    void SetPuzzlePieceState(PuzzlePieceState state) override;
    int GetPuzzlePieceSlotOrder() const override { return _pieceSlotOrder; }
    void MoveToPuzzle(Transform& slot) override { MovePiece(slot); }
    Transform& GetTransform() const override { return Component::GetTransform(); }
    void DestroyPuzzlePiece() override;
    void Init(PuzzlePieceState state) override;

protected:
    virtual void MovePiece(Transform& slot) = 0;

    Puzzles puzzleType{};
    PuzzlePieceType _puzzlePieceType{};
    int _pieceSlotOrder = 0;
    Ref<Collider> pieceCollider;
    Ref<RigidBody> pieceRigidbody;
    Ref<Transform> attachPoint;
    Ref<ParticleSystem> vfx;
    PuzzlePieceState puzzlePieceState = PuzzlePieceState::Wait;
};

/// A piece held by a little arm of its own, which closes while a tentacle carries it.
class PuzzlePieceWithArm : public PuzzlePieceBase {
public:
    static constexpr float CAUGHT_VALUE = 0;
    static constexpr float CAUGHT_DURATION = 1.0f;
    static constexpr float RELEASE_VALUE = 100;
    static constexpr float RELEASE_DURATION = 0.1f;

    void Describe(Fields& fields) override;
    void Init(PuzzlePieceState state) override;

protected:
    void MovePiece(Transform& /*slot*/) override {}
    /// Tweens the arm's grip to that weight, in the colour of the black market's level.
    void ChangeArm(float weight, float seconds);

    Ref<Transform> puzzleBody;

private:
    Ref<MeshRenderer> _armRenderer;
    std::vector<Material> armMaterials;
    Tween _armTween;
};

/// A carried piece of the bottle, energy, shell and travel puzzles. It bobs while it waits, and its box grows while
/// carried so that it meets the board's trigger well before its body does.
class PuzzlePieceJigsaw : public PuzzlePieceWithArm {
public:
    static constexpr float kCarriedBoxScale = 25;
    static constexpr float kJumpPower = 5;

    void Describe(Fields& fields) override;
    void OnDestroy() override;
    void Init(PuzzlePieceState state) override;

protected:
    void MovePiece(Transform& slot) override;

private:
    void PlayIdle();
    void StopIdle();
    void OnSeated();

    Ref<ParticleSystem> _idleVFX;
    float _animationDuration = 1.5f;
    float idleBobHeight = 0.4f;
    float idleTurnSeconds = 4;
    Vec3 waitingBoxSize{1};
    Tween _idleMoveTween;
    Tween _idleRotationTween;
    Tween _moveTween;
    Tween _rotateTween;
    Ref<Transform> _currentSlot;
};

/// A ball of the physical puzzle: pushed around by the creature until it rolls onto its board. A ball that has been
/// off its place for `returnSeconds` without reaching the board, wedged against the rocks or left where no one can
/// push it on, rolls back to where it came out, so that the player can push it again from there.
class PuzzlePiecePhysical : public PuzzlePieceBase {
public:
    /// Closer than this to its place, in units, the ball counts as at home and its clock stands at zero.
    static constexpr float kAtHome = 1;
    /// How long the way back takes, in seconds.
    static constexpr float kReturnSeconds = 1.5f;

    void Describe(Fields& fields) override;
    void Init(PuzzlePieceState state) override;
    void OnUpdate() override;
    void OnDestroy() override { _returnTween.Kill(); }

    /// Where it came out, and to which it goes back.
    Vec3 Home() const { return _home; }
    float ReturnSeconds() const { return returnSeconds; }
    /// Seconds spent off its place since it last was there.
    float SecondsAway() const { return _secondsAway; }
    bool IsReturning() const { return _returnTween.IsActive(); }

protected:
    void MovePiece(Transform& slot) override;

private:
    void Settle();
    void GoHome();

    std::vector<Ref<Object>> _particleList;
    float returnSeconds = 90;
    Vec3 _home{0};
    float _secondsAway = 0;
    bool _seating = false;
    Tween _returnTween;
};

}  // namespace zarv
