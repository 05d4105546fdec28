#pragma once

#include <map>
#include <optional>

#include "driver/autoplayer/errand.h"
#include "driver/autoplayer/hunter.h"
#include "game/enemies/spawning/spawner_system.h"

namespace zarv {

/// Takes on the Deep Sea's bosses once it is strong enough to catch them: it weakens the hunt's boss at the lodge
/// with whatever it can buy there, swims to a boss and lets its tentacles hold on, and keeps away while it is weak.
/// It hunts a boss for what it has not had from it yet, as a player does: each boss of the hunt's series once (the
/// last, which comes back for ever, too), and the crab boss once. A boss beaten before pays a fraction of what prey of
/// its level does in the same minutes, so after that the story's errands come first.
class BossHunter : public Errand, public Tracked {
public:
    explicit BossHunter(Hands& hands);

    Deed UsePanel() override;
    Deed Pursue() override;

private:
    struct Quarry {
        Vec3 place;
        const SpawnerSystem* lair;
    };

    bool IsWorthAHunt(EnemyType type) const;
    Deed Weaken();
    Deed Fight();
    /// Of the bosses whose level the creature has reached, the one hunted least and then the nearest, or else its
    /// lair, which places it as the creature comes near. A lair that keeps its boss back for long, as while the next
    /// hunt waits, is left alone for a while.
    std::optional<Quarry> NearestBoss() const;
    /// Waits at an empty lair for its boss, but not for ever.
    void Await(const SpawnerSystem& lair);

    /// Carries the stomach home before a fight: while a tentacle holds the boss the others go on eating, and a boss
    /// that no longer fits slips free.
    Hunter porter{hands};
    /// Since it was last healed enough to take a boss on.
    bool isFighting = false;
    /// The lair that it waits at, and since when.
    const SpawnerSystem* awaited = nullptr;
    double awaitedSince = 0;
    /// Lairs given up on, until when. Only compared, never followed: a lair may be gone by then.
    std::map<const SpawnerSystem*, double> forsakenUntil;
    /// In this run of the game: nothing that is saved tells. After a restart it takes the crab on once more.
    bool hasBeatenTheCrab = false;
};

}  // namespace zarv
