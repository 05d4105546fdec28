#pragma once

#include "engine/async/cancellation.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// Its object is the sign that lights up for the last second before a strike.
class AttackDangerSign : public RBehaviour {
public:
    /// The strike comes in that many seconds. Cancelling keeps a sign that is not yet lit from lighting.
    void ShowDanger(float totalDuration, CancellationToken token = {});

private:
    Task<> SetShownAfter(float seconds, bool shown, CancellationToken token);
};

}  // namespace zarv
