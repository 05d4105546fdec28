#pragma once

#include <limits>
#include <vector>

#include "engine/scene/component.h"

namespace zarv {

/// Swims for one thing at a time among those that lie in sight and within reach, and gives up on one that it has not
/// got to in a while, for the player to find later. The puzzler's pieces and the chest opener's bottles go this way.
class Fetcher {
public:
    struct Reach {
        /// How far off a thing may lie, on the flat, for it to take that one on.
        float sight = 30;
        /// How far off the one that it has taken on may have got, while another errand called it away, for it to go
        /// back for that one.
        float followsTo = 30;
        /// How long a thing that it gave up is left alone before it is tried again.
        double restSeconds = std::numeric_limits<double>::infinity();
    };

    Fetcher() = default;
    explicit Fetcher(Reach reach) : reach(reach) {}

    /// Whether `thing`, lying at `place`, is the one to swim for now. Asked for each candidate in turn, it keeps to the
    /// first that it answers yes for until that one is taken or given up. `sight` stands for the reach's own, for a
    /// thing that shows from farther off.
    bool Pursues(Component& thing, Vec3 place, float sight);
    bool Pursues(Component& thing, Vec3 place) { return Pursues(thing, place, reach.sight); }
    /// The one that it has taken on, as long as it keeps to it.
    bool IsFetching(const Component& thing) const;

private:
    struct GivenUp {
        Ref<Component> thing;
        double at = 0;
    };

    Reach reach;
    Ref<Component> fetching;
    /// The time spent swimming for it: while another errand has called it away, the clock stands.
    double fetchingFor = 0;
    double lastAsked = 0;
    std::vector<GivenUp> givenUp;
};

}  // namespace zarv
