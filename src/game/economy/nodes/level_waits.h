#pragma once

#include "game/composite/scene/composite_object.h"

namespace zarv {

/// Waits until the player has reached a level.
class WaitPlayerLevel : public WaitUntilCondition {
public:
    /// As shown to the player.
    int targetLevel = 0;

    void Describe(Fields& fields) override;
    std::string GetCompositeName() const override;

protected:
    bool Condition() override;
};

inline namespace GAME {
class WaitPlayerPuzzleLevel : public WaitPlayerLevel {};
}  // namespace GAME

/// Waits until the player has reached a level and has also put the level-up screen away. A level that was reached
/// before the node was created counts at once.
class WaitUntilLevelUpHUDClosed : public WaitPlayerLevel {
public:
    bool DidReachTargetLevel() const { return didReachTargetLevel; }
    void OnHideLevelUpHud() { CheckLevel(); }

    void OnCreate() override { CheckLevel(); }
    void OnEnable() override;
    void OnDisable() override;

protected:
    void CheckLevel() { didReachTargetLevel = WaitPlayerLevel::Condition(); }
    bool Condition() override { return didReachTargetLevel; }

private:
    bool didReachTargetLevel = false;
};

/// For a target level that is set after the node was created: each run begins with another look at the level.
class WaitUntilPuzzleLevelUpHUDClosed : public WaitUntilLevelUpHUDClosed {
    Task<CompositeResult> OnRunning(CancellationToken token) override;
};

}  // namespace zarv
