/*
 * Handles what happens to a bottle and to the key near the breakable chest. Cracking a bottle
 * draws its content, pays it out, floats a label and tells the puzzle bus, in that order, while
 * the object lives on for a few seconds. The composites are steps of the key's sequence: they find
 * the key through a slot trigger, fly it to a target, turn its holder, hand that holder to another
 * parent, and report completion or store a state. A step that lacks the key or chest it acts on
 * ends as Failed. Later steps see the pose and parent that earlier ones left.
 */
#include "game/puzzles/breakable/breakable_items.h"

#include "engine/async/wait.h"
#include "engine/core/random.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "game/app/bridges/feedback.h"
#include "game/app/bridges/puzzle_bus.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/player/stomach/capacity_manager.h"
#include "game/puzzles/breakable/breakable_puzzle.h"
#include "game/puzzles/breakable/breakable_quest.h"
#include "game/puzzles/core/puzzle_r_analytics.h"

namespace zarv {

namespace {

constexpr std::string_view kBottleSource = "breakable_quest_item";
// The label takes this long to fade in and as long to fade out: 2.5 + 2.5 = 5 seconds, the same as
// DESTROY_TIME, so a longer fade would be cut off when the bottle goes.
constexpr float kTextSeconds = 2.5f;
constexpr float kTextRise = 3;
constexpr float kMaxTiltX = 40;
constexpr float kMaxTiltZ = 25;
constexpr float kFullTurn = 360;
constexpr float kWholeChance = 100;

IPuzzlePiece* PieceAt(const Ref<PuzzlePieceSlotTrigger>& trigger) {
    return trigger ? trigger->PuzzlePiece() : nullptr;
}

/// What holds the key: the parent of the key's own transform.
Transform* HolderOf(const Ref<PuzzlePieceSlotTrigger>& trigger) {
    IPuzzlePiece* piece = PieceAt(trigger);
    return piece ? piece->GetTransform().Parent() : nullptr;
}

}  // namespace

void BreakableQuestItem::Describe(Fields& fields) {
    fields("rewardText", rewardText)("breakParticle", breakParticle)("gemParticle", gemParticle);
    fields("glowParticle", glowParticle)("rayParticle", rayParticle)("meshRenderer", meshRenderer);
    fields("collider", collider);
}

void BreakableQuestItem::Initialize(BreakablePuzzle& puzzle, BreakablePuzzleSpawnPoint& point) {
    _breakablePuzzle = puzzle;
    _spawnedPoint = &point;
    if (meshRenderer) {
        const Vec3 tilt{Random::Range(0.f, kMaxTiltX), Random::Range(0.f, kFullTurn), Random::Range(0.f, kMaxTiltZ)};
        meshRenderer->GetTransform().SetLocalRotation(FromEuler(tilt));
    }
}

void BreakableQuestItem::Break() {
    // A second hit during the bottle's last seconds must not pay again.
    if (broken) return;
    broken = true;
    Feedback::PlaySFX(SFXType::puzzle_glass_break);
    if (breakParticle) breakParticle->Play();
    for (const Ref<ParticleSystem>& effect : {gemParticle, glowParticle, rayParticle}) {
        if (effect) effect->Stop();
    }
    if (meshRenderer) meshRenderer->SetEnabled(false);
    GrantRewards();
    // The delay keeps the object alive through the event below, whose listeners still ask the
    // bottle for its spawn point.
    DestroyItem(DESTROY_TIME);
    PuzzleBusSystem::OnPuzzlePieceCracked.Invoke(this);
}

void BreakableQuestItem::DestroyItem(float delay) {
    if (collider) Destroy(*collider);
    collider = nullptr;
    Destroy(GetObject(), delay);
}

void BreakableQuestItem::GrantRewards() {
    // EMPTY! goes up first, so each early return below leaves a fitting label; a drop overwrites
    // it in the same call.
    UpdateUI(CurrencyType::nocurrency, 0);
    // The chance is a percentage: with a fill of 30, a roll of 45 leaves the bottle empty and a
    // roll of 12 goes on to draw a drop. Settings outside 0 to 100 are clamped, and a bottle
    // without a chest is empty.
    const float fill = _breakablePuzzle ? std::clamp(_breakablePuzzle->GetFillChance(), 0.f, kWholeChance) : 0;
    if (!_breakablePuzzle || Random::Range(0.f, kWholeChance) > fill) {
        PuzzleRAnalytics::BreakableBottleCracked(CurrencyType::nocurrency);
        return;
    }
    const std::optional<ItemDropChange> drop = _breakablePuzzle->GetRandomDrop();
    if (!drop) return;
    PuzzleRAnalytics::BreakableBottleCracked(drop->currencyType);
    UpdateUI(drop->currencyType, drop->currencyValue);
    Feedback::PlaySFX(SFXType::glass_spawn);
    if (drop->currencyType == CurrencyType::puzzle_currency) {
        EconomyManager::IncreaseCurrency(CurrencyType::puzzle_currency, drop->currencyValue,
                                         std::string(kBottleSource));
    } else {
        CapacityManager::AddDrop({{drop->currencyType, drop->currencyValue}}, 1);
    }
}

void BreakableQuestItem::UpdateUI(CurrencyType currency, double amount) {
    if (!rewardText) return;
    rewardText->SetText(currency == CurrencyType::nocurrency
                            ? std::string(kEmptyText)
                            : fmt::format("{}{} <sprite name={}>", REWARD_SIGN, amount, EnumName(currency)));
    AnimateText();
}

void BreakableQuestItem::AnimateText() {
    // GrantRewards can start this twice in a row. The first run has to end before the position is
    // read, or two sequences would drive the same text.
    _tweener.Kill();
    Text* text = rewardText.Get();
    text->SetAlpha(0);
    const float rest = text->GetTransform().LocalPosition().y;
    const auto fade = [text](float alpha) { text->SetAlpha(alpha); };
    _tweener = Sequence(this)
                   .Append(tween::Value(text, 0.f, 1.f, kTextSeconds, fade).Ease(Ease::InOutSine))
                   .Join(tween::MoveLocalY(text->GetTransform(), rest + kTextRise, kTextSeconds))
                   .Append(tween::Value(text, 1.f, 0.f, kTextSeconds, fade).Ease(Ease::InOutSine))
                   .AppendCallback([this] { _tweener = Tween(); });
}

void BreakablePuzzlePiece::Describe(Fields& fields) {
    PuzzlePieceWithArm::Describe(fields);
    fields("animationDuration", _animationDuration);
}

void BreakablePuzzlePiece::OnCreate() {
    PuzzlePieceWithArm::OnCreate();
    // Taken at creation, because MovePiece may later hang the key under a slot; its parent would
    // then be the slot, and DestroyPuzzlePiece would remove that instead.
    if (Transform* parent = GetTransform().Parent()) root = parent->GetObject();
}

void BreakablePuzzlePiece::OnDisable() {
    _moveTween.Kill();
    _rotateTween.Kill();
}

void BreakablePuzzlePiece::DestroyPuzzlePiece() {
    OnPieceDestroyed.Invoke();
    if (root) Destroy(*root);
    Destroy(GetObject());
}

void BreakablePuzzlePiece::MovePiece(Transform& slot) {
    _currentSlot = slot;
    SetPuzzlePieceState(PuzzlePieceState::Dropping);
    Transform& body = puzzleBody ? *puzzleBody : GetTransform();
    // Keeping the world pose means the piece does not jump when it changes parents. From then on
    // local zero is the slot itself, so the tween to zero lands on it.
    body.SetParent(&slot, KeepPose::World);
    PuzzleBusSystem::OnPuzzlePieceDropping.Invoke(puzzleType, _pieceSlotOrder);
    Ref<Transform> moved = body;
    // Dropped is set when the jump completes, and KeyFlyToChest waits for that state. The turn
    // starts with the jump and lasts as long, so both end together.
    _moveTween =
        tween::JumpLocal(moved, Vec3(0), kJumpPower, 1, _animationDuration)
            .Ease(Ease::InOutSine)
            .OnStart([this, moved] { _rotateTween = tween::RotateLocal(moved, kNoRotation, _animationDuration); })
            .OnComplete([this] { SetPuzzlePieceState(PuzzlePieceState::Dropped); });
}

void KeyFlyToChest::Describe(Fields& fields) {
    CompositeObject::Describe(fields);
    fields("trigger", _trigger)("keyTargetTransform", _keyTargetTransform);
}

Task<CompositeResult> KeyFlyToChest::OnRunning(CancellationToken token) {
    IPuzzlePiece* piece = PieceAt(_trigger);
    if (!piece || !_keyTargetTransform) co_return SetState(CompositeResult::Failed);
    // Held as a Ref so that the wait can notice a key destroyed in flight and end, rather than
    // read a piece that is gone.
    const Ref<IPuzzlePiece> key = piece;
    key->MoveToPuzzle(*_keyTargetTransform);
    PuzzleBusSystem::OnPuzzlePieceDropping.Invoke(Puzzles::BreakablePuzzle, -1);
    co_await Until([key] { return !key || key->GetPuzzlePieceState() == PuzzlePieceState::Dropped; }, token);
    co_await NextFrame(token);
    PuzzleRAnalytics::KeyPlaced();
    co_return SetState(CompositeResult::Succeed);
}

void KeyRotate::Describe(Fields& fields) {
    CompositeObject::Describe(fields);
    fields("trigger", trigger)("targetRotation", targetRotation)("animDuration", animDuration);
}

Task<CompositeResult> KeyRotate::OnRunning(CancellationToken token) {
    _transform = HolderOf(trigger);
    if (!_transform) co_return SetState(CompositeResult::Failed);
    const Tween turn = tween::RotateLocal(_transform, targetRotation, animDuration);
    co_await Until([turn] { return !turn.IsActive(); }, token);
    co_return SetState(CompositeResult::Succeed);
}

void KeyChangeParentToTarget::Describe(Fields& fields) {
    CompositeObject::Describe(fields);
    fields("trigger", _trigger)("keyTargetParent", _keyTargetParent);
}

std::string KeyChangeParentToTarget::GetCompositeName() const {
    return _keyTargetParent ? "Key Parent Change To " + _keyTargetParent->GetObject().Name()
                            : CompositeObject::GetCompositeName();
}

Task<CompositeResult> KeyChangeParentToTarget::OnRunning(CancellationToken /*token*/) {
    Transform* holder = HolderOf(_trigger);
    if (!holder) co_return SetState(CompositeResult::Failed);
    holder->SetParent(_keyTargetParent.Get(), KeepPose::World);
    PuzzleRAnalytics::ChestOpened();
    co_return SetState(CompositeResult::Succeed);
}

Task<CompositeResult> BreakableCompleteEvent::OnRunning(CancellationToken /*token*/) {
    // This raises the dropped-piece event with Completed as its state, not OnPuzzleStateChanged,
    // on which the chest's own handler runs.
    PuzzleBusSystem::OnPuzzlePieceDropped.Invoke(Puzzles::BreakablePuzzle, PuzzleState::Completed, 0);
    co_return SetState(CompositeResult::Succeed);
}

void BreakablePuzzleStateChanger::Describe(Fields& fields) {
    CompositeObject::Describe(fields);
    fields("puzzleState", puzzleState)("breakablePuzzle", breakablePuzzle);
}

Task<CompositeResult> BreakablePuzzleStateChanger::OnRunning(CancellationToken /*token*/) {
    if (!breakablePuzzle) co_return SetState(CompositeResult::Failed);
    breakablePuzzle->SetState(puzzleState);
    co_return SetState(CompositeResult::Succeed);
}

}  // namespace zarv
