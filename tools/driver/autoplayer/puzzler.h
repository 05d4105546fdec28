#pragma once

#include "driver/autoplayer/errand.h"

namespace zarv {

/// Carries the jigsaws' pieces that lie near the creature to their boards, and claims a finished board's prize.
class Puzzler : public Errand {
public:
    using Errand::Errand;

    Deed UsePanel() override;
    Deed Pursue() override;

private:
    Deed Deliver();
    Deed Fetch();
    Deed Claim();
};

}  // namespace zarv
