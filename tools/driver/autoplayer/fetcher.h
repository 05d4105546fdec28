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
        /// How far off a thing may lie, on the flat.
        float sight = 30;
        /// How long it swims for one thing, other errands' turns between included, before it gives that one up.
        double patienceSeconds = 40;
        /// How long a thing given up is left alone before it is tried again.
        double restSeconds = std::numeric_limits<double>::infinity();
    };

    Fetcher() = default;
    explicit Fetcher(Reach reach) : reach(reach) {}

    /// Whether `thing`, lying at `place`, is the one to swim for now. Asked for each candidate in turn, it keeps to the
    /// first that it answers yes for until that one is taken or given up.
    bool Pursues(Component& thing, Vec3 place);

private:
    struct GivenUp {
        Ref<Component> thing;
        double at = 0;
    };

    Reach reach;
    Ref<Component> fetching;
    double fetchingSince = 0;
    std::vector<GivenUp> givenUp;
};

}  // namespace zarv
