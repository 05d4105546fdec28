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
    void StartPuzzleComponents();
    bool CheckHasCapacity() const;
    bool CheckForPuzzle();
    /// False when nothing at all is in range.
    bool UpdateTargetsList();
    bool CheckCurrentTargetConditions() const;
    void UpdateTarget();
    Ref<ICatchable> NearestCandidate(bool special) const;
    bool IsInChaseRange(const Transform& point) const;
    bool IsInDetectRange(const Transform& point) const;

    void OnTentacleStateChanged();
    void HoldArea(Ref<IAddressableLoader> loader);

    Ref<TentacleLocalData> tentacleLocalData;
    Ref<IPuzzleDetector> puzzleDetector;
    Ref<ITentaclePuzzleController> tentaclePuzzleController;
    Ref<IAddressableLoader> heldLoader;
};

}  // namespace zarv
