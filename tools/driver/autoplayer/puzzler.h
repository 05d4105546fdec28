#pragma once

#include "driver/autoplayer/errand.h"
#include "driver/autoplayer/fetcher.h"

namespace zarv {

/// Carries the jigsaws' pieces that lie in sight to their boards, pushes the physical puzzle's balls into its basin,
/// and claims a finished board's prize. A piece that it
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
    Deed Push();
    Deed Claim();

    Fetcher fetcher;
};

}  // namespace zarv
