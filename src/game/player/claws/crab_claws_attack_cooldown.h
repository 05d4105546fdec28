#pragma once

#include <memory>

#include "engine/core/guid.h"
#include "game/framework/r_behaviour.h"
#include "game/player/claws/crab_claws_skill_stat.h"

namespace zarv {

/// The wait after each strike, counted down in whole seconds by one ticker that is made once and then paused and
/// resumed. A cooldown of 3.5 s therefore ends on the fourth tick.
class CrabClawsAttackCooldown : public RBehaviour {
public:
    static constexpr float c_TickIntervalSeconds = 1;

    /// The seconds left.
    Event<double> OnTimeRemainingUpdated;
    Event<> OnCooldownComplete;
    Event<> OnCooldownStart;

    void OnDestroy() override;

    /// Made on first use, at 5 s until the stats say otherwise.
    CrabClawsSkillStatCooldown& Cooldown();
    double TimeRemaining() const { return timeRemaining; }
    bool OnCooldown() const { return onCooldown; }

    void StartCooldown();
    /// Refills the time for the next start; a change of the stat thus shows one strike later.
    void StopCooldown();

private:
    static constexpr float kBaseCooldownSeconds = 5;

    void Tick();

    std::unique_ptr<CrabClawsSkillStatCooldown> cooldown;
    double timeRemaining = 0;
    bool onCooldown = false;
    std::optional<Guid> tickerID;
};

}  // namespace zarv
