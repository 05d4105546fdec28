/*
 * Runs a tentacle's detection step: it collects the prey in range, checks whether the current
 * target may be kept, and claims a new one when there is none. The claim goes into a list that all
 * tentacles share, so that no two chase the same prey, and into the local data, whose state change
 * starts the chase. That change also comes back to the detector, which holds the target's area
 * loaded during chase and attack. Puzzle pieces are looked for before prey.
 */
#include "game/player/tentacles/tentacle_detector.h"

#include "engine/physics/physics.h"
#include "game/app/state/game_system.h"
#include "game/app/streaming/addressable_system.h"
#include "game/player/stomach/capacity_manager.h"
#include "game/player/tentacles/tentacle_controller.h"

namespace zarv {

namespace {

bool Contains(const std::vector<ICatchable*>& list, const ICatchable* target) {
    return std::ranges::find(list, target) != list.end();
}

/// By address: every claim on a living target points at it, and a claim on a dead one points at nothing.
bool IsClaimed(const ICatchable* target) {
    return std::ranges::any_of(*TentacleLocalData::allTargets,
                               [target](const Ref<ICatchable>& claim) { return claim.Get() == target; });
}

}  // namespace

bool TentacleDetector::IsTargetHasTentacle(const Ref<ICatchable>& target) {
    // A dead target must be ruled out first: its address reads as null, which would match a claim
    // on another dead target.
    return target && IsClaimed(target.Get());
}

void TentacleDetector::Initialise(TentacleLocalData& data) {
    tentacleLocalData = data;
    StartPuzzleComponents();
    data.currentState.OnValueChange.Add(this, &TentacleDetector::OnTentacleStateChanged);
}

void TentacleDetector::StartPuzzleComponents() {
    puzzleDetector = Find<IPuzzleDetector>();
    if (puzzleDetector) puzzleDetector->SetTentacleLocalData(*tentacleLocalData);
    tentaclePuzzleController = FindInParents<ITentaclePuzzleController>();
}

void TentacleDetector::Tick() {
    Detect();
    candidates.clear();
}

void TentacleDetector::Detect() {
    if (*GameSystem::currentState != GameState::Running || !CheckHasCapacity()) return ClearTargetsAndSetState();
    if (CheckForPuzzle()) return;
    // The list has to be filled first, since the second check looks for the current target in it.
    if (!UpdateTargetsList() || !CheckCurrentTargetConditions()) return ClearTargetsAndSetState();
    // A target that proved too strong still counts here although the tentacle idles, so it is not
    // chased again until it is dropped.
    if (!tentacleLocalData->HasTarget()) UpdateTarget();
}

void TentacleDetector::ClearTargetsAndSetState() {
    TentacleLocalData& data = *tentacleLocalData;
    candidates.clear();
    data.ClearTarget();
    if (data.State() != TentacleState::Carry) data.SetState(TentacleState::Idle);
}

bool TentacleDetector::CheckHasCapacity() const {
    const Ref<ICatchable>& target = tentacleLocalData->currentTarget;
    return !target || CapacityManager::HasEnoughCapacity(target->GetCapacity());
}

bool TentacleDetector::CheckForPuzzle() {
    if (!puzzleDetector || !tentaclePuzzleController) return false;
    // Both checks come before `GetPuzzlePiece`, because that call already takes the piece off its
    // list.
    if (!puzzleDetector->PuzzleFound() || tentaclePuzzleController->IsCarryingPiece()) return false;
    Run(tentaclePuzzleController->AttachToTentacle(puzzleDetector->GetPuzzlePiece()));
    return true;
}

bool TentacleDetector::UpdateTargetsList() {
    TentacleLocalData& data = *tentacleLocalData;
    // The radar point gives only the horizontal place: with the player at height 1, the centre
    // lies at height 3.
    const Vec3 center = Flat(data.detectorRadarPoint->Position()) + kUp * TentacleLocalData::PlayerOffset();
    const int hits = Physics::OverlapSphere(center, data.detectorRadius, data.hitResults, data.configs->detectLayer);
    candidates.clear();
    for (const Ref<Collider>& collider : std::span(data.hitResults).first(hits)) {
        ICatchable* found = collider->FindInParents<ICatchable>();
        // A body with three colliders in range is hit three times but listed once.
        if (found && found->IsActive() && !Contains(candidates, found)) candidates.push_back(found);
    }
    // Colliders are counted here, not prey, so this can be true while the list of candidates is
    // empty.
    return hits > 0;
}

bool TentacleDetector::CheckCurrentTargetConditions() const {
    const TentacleLocalData& data = *tentacleLocalData;
    // A destroyed target still counts as a target, but its address is null and not in the list, so
    // the check fails before its empty point is read.
    return !data.HasTarget() || (Contains(candidates, data.currentTarget.Get()) && IsInChaseRange(*data.TargetPoint()));
}

/// Only the nearest candidate is tested for room and type: when it fails, no other is tried in this step.
void TentacleDetector::UpdateTarget() {
    // Special enemies are considered only when no ordinary one can be taken.
    ICatchable* chosen = NearestCandidate(false);
    if (!chosen) chosen = NearestCandidate(true);
    if (!chosen || !CapacityManager::HasEnoughCapacity(chosen->GetCapacity())) return;

    TentacleLocalData& data = *tentacleLocalData;
    if (!data.controller->Holds(chosen->GetTentacleType())) return;
    const Ref<ICatchable> claim = chosen;
    TentacleLocalData::allTargets->push_back(claim);
    // The target is set before the state, because the change makes `OnTentacleStateChanged` read
    // the target's area loader.
    data.currentTarget = claim;
    data.SetState(TentacleState::Chase);
}

ICatchable* TentacleDetector::NearestCandidate(bool special) const {
    const TentacleLocalData& data = *tentacleLocalData;
    ICatchable* nearest = nullptr;
    float nearestDistance = 0;
    for (ICatchable* candidate : candidates) {
        if (candidate->IsSpecialEnemy() != special || !candidate->CanCatch(CatchType::Tentacle)) continue;
        if (!candidate->IsCatchable() || IsClaimed(candidate)) continue;
        const Transform& point = *candidate->Point();
        // A collider can reach into the sphere while the body's point lies outside it. The chase
        // gives up beyond either range, so a target picked out there would soon be dropped again.
        if (!IsInDetectRange(point) || !IsInChaseRange(point)) continue;
        const float distance = FlatDistance(data.detectorRadarPoint->Position(), point.Position());
        // On a tie the one found first stays.
        if (!nearest || distance < nearestDistance) {
            nearest = candidate;
            nearestDistance = distance;
        }
    }
    return nearest;
}

bool TentacleDetector::IsInChaseRange(const Transform& point) const {
    const TentacleLocalData& data = *tentacleLocalData;
    return FlatDistance(data.chaseRadarPoint->Position(), point.Position()) < data.configs->chaseRadius;
}

bool TentacleDetector::IsInDetectRange(const Transform& point) const {
    const TentacleLocalData& data = *tentacleLocalData;
    return FlatDistance(data.detectorRadarPoint->Position(), point.Position()) < data.detectorRadius;
}

void TentacleDetector::OnTentacleStateChanged() {
    const TentacleLocalData& data = *tentacleLocalData;
    switch (data.State()) {
        case TentacleState::Chase:
        case TentacleState::Attack: return HoldArea(data.currentTarget ? data.currentTarget->AreaLoader() : nullptr);
        case TentacleState::Idle:
        case TentacleState::Eat: return HoldArea(nullptr);
        // Carrying leaves the held area as it is.
        default: return;
    }
}

void TentacleDetector::HoldArea(Ref<IAddressableLoader> loader) {
    // Going from chase to attack normally keeps the same loader, which is then not released and
    // taken again.
    if (loader == heldLoader) return;
    if (heldLoader) AddressableSystem::Instance()->NeglectLoader(heldLoader, this);
    heldLoader = loader;
    if (heldLoader) AddressableSystem::Instance()->MaintainLoader(heldLoader, this);
}

}  // namespace zarv
