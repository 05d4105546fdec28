#pragma once

#include <optional>

#include "engine/scene/transform.h"
#include "game/vocabulary/enemy_groups.h"
#include "game/vocabulary/enemy_type.h"

namespace zarv {

/// What the claws need to know of an enemy's kind.
struct ClawsTargetKind {
    EnemyType type{};
    EnemyArea area{};
    EnemyCatchingType catchingType{};
    bool isFlying = false;
};

/// An enemy as the crab claws see it. It is a component on, or above, a collider on one of the claws' layers; enemies
/// implement it beside `ICatchable`.
class IClawsTarget {
public:
    virtual ~IClawsTarget() = default;

    /// Alive in the world.
    virtual bool IsActive() const = 0;
    /// Empty for an enemy that has no configuration.
    virtual std::optional<ClawsTargetKind> ClawsKind() const = 0;
    virtual Transform& GetTransform() const = 0;
    /// Takes that many seconds off its catch bar.
    virtual void TakeDamage(double damage) = 0;
};

/// A puzzle part that the claws break with a strike. The puzzles implement it.
class IBreakableQuestItem {
public:
    virtual ~IBreakableQuestItem() = default;

    virtual void Break() = 0;
};

/// The puzzles' own detector beside the claws' enemy detector. It follows the claws' cooldown and trigger by itself;
/// the claws only switch it on once they run.
class ICrabClawsPuzzleDetector {
public:
    virtual ~ICrabClawsPuzzleDetector() = default;

    virtual void SetActiveness(bool active) = 0;
};

}  // namespace zarv
