#pragma once

#include <string>
#include <vector>

#include "engine/core/static.h"
#include "engine/scene/layers.h"
#include "game/companions/companion/companion_framework.h"
#include "game/framework/observed_value.h"
#include "game/vocabulary/companion.h"

namespace zarv {
class IEnemy;
}

namespace zarv::CompanionSystem {

class RizidSkill;
struct RizidLocalData;

/// Rizid's tuning, and its skills in the order in which the summon button shows them. The first one is the one that
/// attacks.
struct RizidConfigs : CompanionConfigs {
    float followDistanceOffset = 0;
    /// Agent speed per unit of the walk's playback speed; never 0.
    float animationMovementSpeedRatio = 0;
    float maxSpeed = 5;
    /// The agent's speed is the distance left divided by this, up to `maxSpeed`.
    float slowDownDistance = 2;
    float detectionRadiusOffset = 5;
    /// The share of the catching radius that the creature's body covers, which scales with it. Standing by, Rizid
    /// keeps out from under it; 0 lets it stand anywhere.
    float bodyClearance = 0;
    LayerMask detectionLayer{};
    std::vector<Ref<RizidSkill>> skills;

    void Describe(Fields& fields);

    /// How close Rizid keeps to the creature: its catching radius and the offset.
    double FollowDistance() const;
    /// How far around the creature Rizid looks for prey.
    float DetectorRadius() const;
    /// How near to the creature's middle Rizid may stand by.
    double BodyClearance() const;
};

/// Rizid's walk over the navigation mesh.
class RizidAgent final : public CompanionAgent<RizidLocalData> {
public:
    /// Sets a speed that eases off as Rizid nears the target: true while it is farther than `distance`, counting
    /// heights; otherwise the speed becomes 0.
    bool MoveTowardsTarget(const Transform& target, double distance);
};

/// Plays Rizid's animator states by name.
class RizidAnimator final : public CompanionAnimator<RizidLocalData> {
public:
    static constexpr float DefaultTransitionDuration = 0.1f;
    static constexpr float AttackTransitionDuration = 0.05f;
    static constexpr float DefaultAnimationSpeed = 1;
    static constexpr std::string_view IdleState = "Idle";
    static constexpr std::string_view WalkState = "Walk";
    static constexpr std::string_view CallState = "Call";
    static constexpr std::string_view DismissState = "Dismiss";

    void Describe(Fields& fields) {
        CompanionAnimator::Describe(fields);
        fields("callClip", callClip)("dismissClip", dismissClip);
    }

    void PlayIdle();
    void PlayWalk();
    /// The call's length in seconds; 0 when it is playing already.
    float PlayCall();
    float PlayDismiss();
    void PlayAttack(std::string_view stateName);

    Asset<AnimationClip> callClip;
    Asset<AnimationClip> dismissClip;

private:
    float PlayOnce(std::string_view state, const Asset<AnimationClip>& clip);
};

/// Shows or hides Rizid.
class RizidGraphic final : public CompanionGraphic<RizidLocalData> {};

/// Rizid's damage and durations from its building. Until Rizid is wired each gives its fallback.
struct RizidStats : CompanionStats {
    static constexpr double kFallbackCooldownDuration = 100;
    static constexpr double kFallbackActionDuration = 15;

    double Damage() const;
    double CooldownDuration() const;
    double ActionDuration() const;
};

/// Alive and out in the world. An area that is put away takes its prey back into its pool still alive, where Rizid
/// must neither chase nor bite it.
bool IsOutInTheWorld(const Ref<IEnemy>& enemy);

/// What every piece of Rizid shares.
struct RizidLocalData : CompanionLocalData<RizidConfigs> {
    RizidAgent agent;
    RizidGraphic graphic;
    RizidAnimator animator;
    bool isInjected = false;
    /// Loading found Rizid in the middle of an action; the first summon after that needs no call.
    bool wasDataInAction = false;
    Ref<Transform> basePoint;
    Ref<Transform> followTargetPoint;
    RizidStats stats;
    /// Seconds left of the running countdown, or the length of the next one.
    double cooldownDuration = 0;
    double actionDuration = 0;
    Ref<IEnemy> CurrentEnemy;
    /// An enemy with several colliders may be listed more than once.
    std::vector<Ref<IEnemy>> DetectedEnemies;
    ObservedValue<RizidStates> State{RizidStates::Cooldown};
    ObservedValue<RizidActionStates> ActionState{RizidActionStates::Idle};

    void Describe(Fields& fields);

    bool IsAnyUsableSkill() const;
    void SetLocalDataToSkillsAndInitialiseCooldown();
    void SetLocalDataToComponents();
    void InitialiseLocalData() {
        SetLocalDataToSkillsAndInitialiseCooldown();
        SetLocalDataToComponents();
    }
};

/// The companion's own bus.
struct RizidEvents {
    /// The summon button was pressed.
    static inline Event<> OnSummoned;
    /// The availability state, and the countdown's time left as text ("" when available).
    static inline Event<RizidStates, std::string> OnStateUpdated;
    static inline Event<RizidSkill&> OnSkillStateUpdated;
    /// Raised once, when Rizid is wired.
    static inline Event<const std::vector<Ref<RizidSkill>>&> OnSkillsInitialize;
    /// The cheat that ends a cooldown.
    static inline Event<> ResetRizidWaitTime;
};

/// Where Rizid rests. It must be created before Rizid is wired.
class RizidBasePoint : public Component {
public:
    void OnCreate() override { *Point = &GetObject().GetTransform(); }

    static inline Static<Ref<Transform>> Point;
};

}  // namespace zarv::CompanionSystem
