#pragma once

#include "driver/autoplayer/errand.h"
#include "driver/autoplayer/fetcher.h"

namespace zarv {

/// Carries the jigsaws' pieces that lie round about to their boards, pushes the physical puzzle's balls into its basin,
/// and claims a finished board's prize. It comes back for a piece when another errand has taken it away, as a player
/// does who has seen the piece come out; one that it cannot reach in a while is left alone for some minutes. It also
/// carries the chest's key once it is out, and works the chest's quest screen.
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

    /// As far as a board's prize is claimed from, and patient enough for the other errands' turns on the way.
    Fetcher fetcher{{.sight = kNearby, .patienceSeconds = 90, .restSeconds = 300}};
};

}  // namespace zarv
