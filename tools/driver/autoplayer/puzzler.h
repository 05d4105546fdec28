#pragma once

#include "driver/autoplayer/errand.h"
#include "driver/autoplayer/fetcher.h"

namespace zarv {

/// Carries the jigsaws' pieces that lie in sight to their boards, pushes the physical puzzle's balls into its basin,
/// and claims a finished board's prize. It goes back for the piece that it was after when another errand has called it
/// away, as a player does who has seen the piece come out; one that it cannot get to in a while is left for the player
/// to find later. It also carries the chest's key once it is out, and works the chest's quest screen.
class Puzzler : public Errand {
public:
    /// Farther than this is another area's business.
    static constexpr float kNearby = 70;

    using Errand::Errand;

    Deed UsePanel() override;
    Deed Pursue() override;

private:
    Deed Deliver();
    Deed Fetch();
    Deed Push();
    Deed Claim();

    /// It goes back for the piece or ball that it has taken on from as far as a board's prize is claimed.
    Fetcher fetcher{{.followsTo = kNearby}};
};

}  // namespace zarv
