#pragma once

#include "driver/autoplayer/errand.h"
#include "driver/autoplayer/fetcher.h"

namespace zarv {

/// Carries the jigsaws' pieces to their boards, pushes the physical puzzle's balls into its basin, and claims a
/// finished board's prize. A piece or ball in sight is taken at once; one that lies anywhere in this sea is fetched
/// between hunts, fresh from the base, as a player does who has seen its board's count run out. It goes back for the piece that
/// it was after when another errand has called it away; one that it cannot get to in a while is left alone for a few
/// minutes. It also carries the chest's key once it is out, and works the chest's quest screen.
class Puzzler : public Errand {
public:
    /// Farther than this is another area's business.
    static constexpr float kNearby = 70;
    /// How far off a piece or ball is seen.
    static constexpr float kInSight = 30;
    /// Beyond this it is the other sea's.
    static constexpr float kAcrossTheSea = 250;

    using Errand::Errand;

    /// Whether a finished board of this sea waits for its prize where the creature can swim to it: a player who leaves
    /// the sea claims it first.
    static bool HasAPrizeWaiting();

    Deed UsePanel() override;
    Deed Pursue() override;

private:
    Deed Deliver();
    Deed Fetch();
    Deed Push();
    Deed Claim();

    /// It goes back for the piece or ball that it has taken on from anywhere in the sea.
    Fetcher fetcher{{.sight = kInSight, .followsTo = kAcrossTheSea, .restSeconds = 300}};
};

}  // namespace zarv
