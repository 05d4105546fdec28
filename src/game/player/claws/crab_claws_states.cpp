#include "game/player/claws/crab_claws_states.h"

#include "engine/async/settled.h"
#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "game/player/claws/crab_claws_animator.h"
#include "game/player/claws/crab_claws_attack_cooldown.h"
#include "game/player/claws/crab_claws_skill.h"

namespace zarv {

CrabClawsIdleState::CrabClawsIdleState(CrabClawsAnimator& animator) : animator(animator) {}

/// The claws leave Idle many times a second while they fight, so a cancellation ends the routine without a throw.
Task<> CrabClawsIdleState::Routine(CancellationToken token) {
    if (!co_await Waited(NextFrame(token))) co_await EndCancelled();
    if (animator) animator->PlayIdle();
}

CrabClawsAttackState::CrabClawsAttackState(CrabClawsAttackCooldown& cooldown, const Object& skillsContainer,
                                           StateChange stateChange)
    : cooldown(cooldown), stateChange(std::move(stateChange)) {
    for (CrabClawsSkill* skill : skillsContainer.FindAllInChildren<CrabClawsSkill>()) skills.emplace_back(skill);
}

/// However the strike ends the claws go back to Idle, unless this state was left meanwhile; only a strike that
/// completed starts the cooldown. A skill that went away cancels the strike without leaving the state.
Task<> CrabClawsAttackState::Routine(CancellationToken token) {
    try {
        co_await Strike(token);
    } catch (const Cancelled&) {
        if (token.IsCancelled()) co_return;
    } catch (...) {
        Log::CurrentException("a claw strike");
    }
    stateChange(CrabClawsStateType::Idle);
}

Task<> CrabClawsAttackState::Strike(CancellationToken token) {
    if (skills.empty() || !cooldown || cooldown->OnCooldown()) co_return;
    co_await NextFrame(token);
    const Ref<CrabClawsSkill> skill = skills.front();
    if (skill) co_await skill->Execute(token);
    if (cooldown) cooldown->StartCooldown();
    std::rotate(skills.begin(), skills.begin() + 1, skills.end());
}

}  // namespace zarv
