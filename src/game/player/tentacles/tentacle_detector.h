#pragma once

#include "game/app/streaming/addressable_roles.h"
#include "game/framework/r_behaviour.h"
#include "game/player/tentacles/puzzle_carrying.h"
#include "game/player/tentacles/tentacle_local_data.h"

namespace zarv {

/// Picks a tentacle's target, keeps it while it stays in range and fits the stomach, and holds its area loaded.
/// All its distances are horizontal.
class TentacleDetector : public RBehaviour, public IAddressableActivator {
public:
    static bool IsTargetHasTentacle(const Ref<ICatchable>& target);

    void Initialise(TentacleLocalData& data);
    /// One detection step.
    void Tick();
    /// Lets go of everything and idles, unless the tentacle carries a puzzle piece.
    void ClearTargetsAndSetState();

private:
    void Detect();
    void StartPuzzleComponents();
    bool CheckHasCapacity() const;
    bool CheckForPuzzle();
    /// False when nothing at all is in range.
    bool UpdateTargetsList();
    bool CheckCurrentTargetConditions() const;
    void UpdateTarget();
    ICatchable* NearestCandidate(bool special) const;
    bool IsInChaseRange(const Transform& point) const;
    bool IsInDetectRange(const Transform& point) const;

    void OnTentacleStateChanged();
    void HoldArea(Ref<IAddressableLoader> loader);

    Ref<TentacleLocalData> tentacleLocalData;
    Ref<IPuzzleDetector> puzzleDetector;
    Ref<ITentaclePuzzleController> tentaclePuzzleController;
    Ref<IAddressableLoader> heldLoader;
    /// What is in range in this step, each once, in the order in which the physics found it. Filled and read within
    /// one `Tick`, in which nothing is destroyed, and empty between: a handle to each would cost a cast for every
    /// collider that the physics finds, in every step of every tentacle.
    std::vector<ICatchable*> candidates;
};

}  // namespace zarv
