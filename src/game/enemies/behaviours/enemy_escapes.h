#pragma once

#include "game/enemies/behaviours/behaviour_ai.h"
#include "game/enemies/core/base_enemy_controller.h"

namespace zarv {

/// An escape struggles at a drifting speed while the enemy is held, and bolts for a second once it is let go.
class EnemyEscapeBase : public BehaviourAI {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;

protected:
    /// Sets the speed; fails when the enemy is neither struggling nor bolting. Every enemy asks it in every frame, so it
    /// is one leaf, which calls `isStruggling` as its own, with the enemy and the navigation agent that it holds: the test
    /// finds where the enemy is there, without going through this escape's agent to it.
    template <class Test>
    CONode SpeedChoice(Test isStruggling);
    /// What the speed leaf reads of the escape in every frame. The leaf holds its own copy, beside the parts of the
    /// node that the tree has just read to run it: on the escape, it was one more line of memory for every enemy in
    /// every frame, and seldom at hand in a big crowd.
    struct SpeedReads {
        double lastDamageTakenTime;
        bool isOwnRunRange;
        float runRange;
    };
    /// Does nothing without a place for the bubbles.
    CONode BubbleBurst() const;
    /// From the player to the enemy, height included.
    Vec3 GetPlayerDirection() const;
    float GetPlayerDistance() const { return glm::length(GetPlayerDirection()); }
    /// The same, from the enemy's navigation agent itself.
    static float GetPlayerDistance(const Ref<NavigationAgent>& navigation);

    Ref<EnemyAgent> agent;
    Ref<BaseEnemyController> enemy;
    /// It flees from a player who is merely near. Tuning, which stays as it was loaded: the speed leaf copies it.
    bool isOwnRunRange = false;
    float runRange = 0;

private:
    class SpeedLeafBase;
    template <class Test>
    class SpeedLeaf;

    static bool IsBolting(const SpeedReads& reads);
    void Bolt();

    double lastDamageTakenTime = 0;
    /// The leaf of the one tree built from this escape, which takes each release as it comes.
    std::weak_ptr<SpeedLeafBase> speedLeaf;
    Vec2 escapeSpeedRange{1, 3};
    float escapeTransitionDuration = 0.1f;
    /// The kind's own boost on release, in place of the remote one.
    bool useSpecialEscapeSpeed = false;
    float specialEscapeSpeedAmount = 0;
    float escapeParticleScale = 1.25f;
    Ref<Transform> bubbleContainer;
    float remoteEscapeSpeed = 0;
};

/// Hops straight away from the player.
class EnemyRunEscape : public EnemyEscapeBase {
public:
    CONode GetComposite() override;

private:
    void Hop();

    double nextHopTime = 0;
};

/// Darts between random points of its area.
class EnemyRecklessEscape : public EnemyEscapeBase {
public:
    CONode GetComposite() override;

private:
    bool HasArrived() const;

    std::optional<Vec3> movePosition;
};

}  // namespace zarv
