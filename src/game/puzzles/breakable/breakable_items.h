#pragma once

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/text.h"
#include "game/composite/scene/composite_object.h"
#include "game/player/claws/claws_targets.h"
#include "game/puzzles/pieces/puzzle_piece_base.h"
#include "game/vocabulary/currency_type.h"

namespace zarv {

class BreakablePuzzle;
class PuzzlePieceSlotTrigger;
struct BreakablePuzzleSpawnPoint;

/// A bottle by the chest. The crab claws crack it; it may hold a drop from the chest's table, puzzle currency going to
/// the wallet and anything else to the stomach, and it floats what it held above itself before it goes.
class BreakableQuestItem : public RBehaviour, public IBreakableQuestItem {
public:
    static constexpr float DESTROY_TIME = 5.0f;
    static constexpr std::string_view REWARD_SIGN = "+";
    static constexpr std::string_view kEmptyText = "EMPTY!";

    void Describe(Fields& fields) override;
    void OnDestroy() override { _tweener.Kill(); }

    /// Stands the bottle on its place, tilted at random.
    void Initialize(BreakablePuzzle& puzzle, BreakablePuzzleSpawnPoint& point);
    void Break() override;
    /// The collider goes at once, the bottle after that many seconds.
    void DestroyItem(float delay);
    BreakablePuzzleSpawnPoint* GetSpawnPoint() const { return _spawnedPoint; }
    bool IsBroken() const { return broken; }

private:
    void GrantRewards();
    void UpdateUI(CurrencyType currency, double amount);
    void AnimateText();

    Ref<Text> rewardText;
    Ref<ParticleSystem> breakParticle;
    Ref<ParticleSystem> gemParticle;
    Ref<ParticleSystem> glowParticle;
    Ref<ParticleSystem> rayParticle;
    Ref<MeshRenderer> meshRenderer;
    Ref<Collider> collider;
    BreakablePuzzleSpawnPoint* _spawnedPoint = nullptr;
    Ref<BreakablePuzzle> _breakablePuzzle;
    Tween _tweener;
    bool broken = false;
};

/// The chest's key: a piece that a tentacle carries to the chest, where the chest's sequence flies it into the lock.
class BreakablePuzzlePiece : public PuzzlePieceWithArm {
public:
    static constexpr float kJumpPower = 5;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override;

    float GetAnimationDuration() const { return _animationDuration; }
    /// Takes the key and the root it was carried by, and leaves the lock that it was turned in.
    void DestroyPuzzlePiece() override;

protected:
    void MovePiece(Transform& slot) override;

private:
    float _animationDuration = 1.5f;
    Tween _moveTween;
    Tween _rotateTween;
    Ref<Transform> _currentSlot;
    Ref<Object> root;
};

/// Flies the key that reached the chest into the lock, and waits until it has landed.
class KeyFlyToChest : public CompositeObject {
public:
    void Describe(Fields& fields) override;

private:
    Task<CompositeResult> OnRunning(CancellationToken token) override;

    Ref<PuzzlePieceSlotTrigger> _trigger;
    Ref<Transform> _keyTargetTransform;
};

/// Turns whatever holds the key.
class KeyRotate : public CompositeObject {
public:
    void Describe(Fields& fields) override;

private:
    Task<CompositeResult> OnRunning(CancellationToken token) override;

    Ref<PuzzlePieceSlotTrigger> trigger;
    Vec3 targetRotation{0};
    float animDuration = 0.5f;
    Ref<Transform> _transform;
};

/// Hands whatever holds the key to the chest, which opens.
class KeyChangeParentToTarget : public CompositeObject {
public:
    void Describe(Fields& fields) override;

private:
    std::string GetCompositeName() const override;
    Task<CompositeResult> OnRunning(CancellationToken token) override;

    Ref<PuzzlePieceSlotTrigger> _trigger;
    Ref<Transform> _keyTargetParent;
};

/// Tells the chest that its key is in.
class BreakableCompleteEvent : public CompositeObject {
    Task<CompositeResult> OnRunning(CancellationToken token) override;
};

/// Stores a state on the chest without announcing it.
class BreakablePuzzleStateChanger : public CompositeObject {
public:
    void Describe(Fields& fields) override;

private:
    Task<CompositeResult> OnRunning(CancellationToken token) override;

    PuzzleState puzzleState{};
    Ref<BreakablePuzzle> breakablePuzzle;
};

}  // namespace zarv
