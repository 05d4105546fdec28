#pragma once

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
    };

    Fetcher() = default;
    explicit Fetcher(Reach reach) : reach(reach) {}

    /// Whether `thing`, lying at `place`, is the one to swim for now. Asked for each candidate in turn, it keeps to the
    /// first that it answers yes for until that one is taken or given up.
    bool Pursues(Component& thing, Vec3 place);

private:
    Reach reach;
    Ref<Component> fetching;
    double fetchingSince = 0;
    std::vector<Ref<Component>> givenUp;
};

}  // namespace zarv
