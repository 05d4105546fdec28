#pragma once

#include "driver/autoplayer/errand.h"
#include "engine/scene/component.h"

namespace zarv {

/// Carries the jigsaws' pieces that lie in sight to their boards, and claims a finished board's prize. A piece that it
/// cannot reach in a while is left for the player to find later. It also carries the chest's key once it is out, and
/// works the chest's quest screen.
class Puzzler : public Errand {
public:
    using Errand::Errand;

    Deed UsePanel() override;
    Deed Pursue() override;

private:
    Deed Deliver();
    Deed Fetch();
    Deed Claim();

    /// The piece that it swims for, since when, and the pieces that it gave up on.
    Ref<Component> fetching;
    double fetchingSince = 0;
    std::vector<Ref<Component>> givenUp;
};

}  // namespace zarv
