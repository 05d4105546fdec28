#include "game/player/tentacles/tentacle_detector.h"

#include "engine/physics/physics.h"
#include "game/app/state/game_system.h"
#include "game/app/streaming/addressable_system.h"
#include "game/player/stomach/capacity_manager.h"
#include "game/player/tentacles/tentacle_controller.h"

namespace zarv {

namespace {

bool Holds(const std::vector<Ref<ICatchable>>& list, const Ref<ICatchable>& target) {
    return std::find(list.begin(), list.end(), target) != list.end();
}

}  // namespace

bool TentacleDetector::IsTargetHasTentacle(const Ref<ICatchable>& target) {
    return Holds(*TentacleLocalData::allTargets, target);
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
    if (*GameSystem::currentState != GameState::Running || !CheckHasCapacity()) return ClearTargetsAndSetState();
    if (CheckForPuzzle()) return;
    if (!UpdateTargetsList() || !CheckCurrentTargetConditions()) return ClearTargetsAndSetState();
    if (!tentacleLocalData->HasTarget()) UpdateTarget();
}

void TentacleDetector::ClearTargetsAndSetState() {
    TentacleLocalData& data = *tentacleLocalData;
    data.targets.clear();
    data.ClearTarget();
    if (data.State() != TentacleState::Carry) data.SetState(TentacleState::Idle);
}

bool TentacleDetector::CheckHasCapacity() const {
    const Ref<ICatchable>& target = tentacleLocalData->currentTarget;
    return !target || CapacityManager::HasEnoughCapacity(target->GetCapacity());
}

bool TentacleDetector::CheckForPuzzle() {
    if (!puzzleDetector || !tentaclePuzzleController) return false;
    if (!puzzleDetector->PuzzleFound() || tentaclePuzzleController->IsCarryingPiece()) return false;
    Run(tentaclePuzzleController->AttachToTentacle(puzzleDetector->GetPuzzlePiece()));
    return true;
}

bool TentacleDetector::UpdateTargetsList() {
    TentacleLocalData& data = *tentacleLocalData;
    const Vec3 center = Flat(data.detectorRadarPoint->Position()) + kUp * TentacleLocalData::PlayerOffset();
    const int hits = Physics::OverlapSphere(center, data.detectorRadius, data.hitResults, data.configs->detectLayer);
    data.targets.clear();
    for (const Ref<Collider>& collider : std::span(data.hitResults).first(hits)) {
        const Ref<ICatchable> found = collider->FindInParents<ICatchable>();
        if (found && found->IsActive() && !Holds(data.targets, found)) data.targets.push_back(found);
    }
    return hits > 0;
}

bool TentacleDetector::CheckCurrentTargetConditions() const {
    const TentacleLocalData& data = *tentacleLocalData;
    return !data.HasTarget() || (Holds(data.targets, data.currentTarget) && IsInChaseRange(*data.TargetPoint()));
}

/// Only the nearest candidate is tested for room and type: when it fails, no other is tried in this step.
void TentacleDetector::UpdateTarget() {
    Ref<ICatchable> chosen = NearestCandidate(false);
    if (!chosen) chosen = NearestCandidate(true);
    if (!chosen || !CapacityManager::HasEnoughCapacity(chosen->GetCapacity())) return;

    TentacleLocalData& data = *tentacleLocalData;
    if (!data.controller->Holds(chosen->GetTentacleType())) return;
    TentacleLocalData::allTargets->push_back(chosen);
    data.currentTarget = chosen;
    data.SetState(TentacleState::Chase);
}

Ref<ICatchable> TentacleDetector::NearestCandidate(bool special) const {
    const TentacleLocalData& data = *tentacleLocalData;
    Ref<ICatchable> nearest;
    float nearestDistance = 0;
    for (const Ref<ICatchable>& candidate : data.targets) {
        if (candidate->IsSpecialEnemy() != special || !candidate->CanCatch(CatchType::Tentacle)) continue;
        if (!candidate->IsCatchable() || IsTargetHasTentacle(candidate)) continue;
        const Transform& point = *candidate->Point();
        if (!IsInDetectRange(point) || !IsInChaseRange(point)) continue;
        const float distance = FlatDistance(data.detectorRadarPoint->Position(), point.Position());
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
        default: return;
    }
}

void TentacleDetector::HoldArea(Ref<IAddressableLoader> loader) {
    if (loader == heldLoader) return;
    if (heldLoader) AddressableSystem::Instance()->NeglectLoader(heldLoader, this);
    heldLoader = loader;
    if (heldLoader) AddressableSystem::Instance()->MaintainLoader(heldLoader, this);
}

}  // namespace zarv
