#pragma once

#include <map>
#include <string>

#include "engine/core/math.h"
#include "game/vocabulary/currency_type.h"

namespace zarv {

/// Times the stretches of play in which the player gets nowhere: no currency gained, none spent, no level and no
/// quest step. The energy that comes back on its own is no gain, and a quest step shows in the wallet, as the items
/// handed in and the prize paid.
class IdleClock {
public:
    struct Stretch {
        /// Game seconds.
        double seconds = 0;
        /// When it ended, in the driver's seconds played.
        double endedAt = 0;
        /// What the player did most often in it, and where it was as it ended.
        std::string deed;
        Vec3 place{0};
    };

    /// A stretch begins at `now`: the time before it, when no one played, is nobody's idling.
    void Begin(double now);
    /// Looks at the game after a step that was `deed`; returns whether the player got anywhere since the last look.
    bool Look(double now, const std::string& deed);
    /// Play stops at `now`: the stretch that was going on counts as it stands.
    void End(double now);

    const Stretch& Longest() const { return longest; }
    /// The stretch that is still going on.
    double Current(double now) const { return now - since; }

private:
    bool HasProgressed();
    void Close(double now);

    double since = 0;
    int level = 0;
    std::map<CurrencyType, double> wallet;
    /// How many steps of the stretch went to each deed.
    std::map<std::string, int> deeds;
    Stretch longest;
};

}  // namespace zarv
