#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/render/sprite.h"
#include "game/framework/r_behaviour.h"
#include "game/vocabulary/companion.h"

namespace zarv::CompanionSystem {

ZARV_ENUM(CompanionSkillStatus, Pending, Succeeded, Faulted, Canceled);

/// One attack of a companion, with a cooldown that counts whole seconds of game time. It is unusable until its first
/// cooldown has run.
template <class T>
class CompanionSkill : public RBehaviour {
public:
    static constexpr double ChaseWaitDuration = 0.2;

    void Describe(Fields& fields) override {
        fields("skillCooldown", skillCooldown)("skillIcon", skillIcon)("skillAnimationClip", skillAnimationClip);
        fields("skillPriority", skillPriority)("attackDistance", attackDistance);
    }
    void OnDestroy() override { Dispose(); }

    /// Stops the cooldown where it is, leaving the skill as usable as it was.
    virtual void Dispose() { _cooldownCts.Cancel(); }
    virtual void SetLocalData(T& localData) { LocalData = &localData; }
    virtual Task<CompanionSkillStatus> Execute(CancellationToken token) = 0;
    virtual Task<> UseSkill(CancellationToken token) = 0;
    /// Heard at every step of the cooldown.
    virtual void OnSkillStateUpdated() = 0;

    /// Starts the cooldown afresh from its full length.
    void StartCooldown() {
        Dispose();
        Cooldown(_cooldownCts.Renew()).Forget();
    }
    /// In seconds; 0 without a clip.
    float SkillAnimationLength() const { return skillAnimationClip ? skillAnimationClip->length : 0; }

    float skillCooldown = 0;
    /// Of the cooldown, shown by the skill's icon. It passes 1 one step before the skill is usable.
    float CooldownProgressPercentage = 0;
    Sprite skillIcon;
    Asset<AnimationClip> skillAnimationClip;
    int skillPriority = 0;
    /// Horizontal; the chase ends within it.
    float attackDistance = 0;
    bool IsUsable = false;

protected:
    T* LocalData = nullptr;

private:
    Task<> Cooldown(CancellationToken token) {
        double remaining = skillCooldown;
        while (remaining > 0) {
            remaining -= 1;
            CooldownProgressPercentage = static_cast<float>(1 - remaining / skillCooldown);
            OnSkillStateUpdated();
            co_await Delay(1, Clock::Scaled, token);
        }
        IsUsable = true;
    }

    CancellationSource _cooldownCts;
};

}  // namespace zarv::CompanionSystem
