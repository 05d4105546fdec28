#pragma once

#include "driver/autoplayer/errand.h"

namespace zarv {

/// Claims the linear quest chain's final prize when its panel offers it. The chain's goals themselves are the ones a
/// new player pursues anyway.
class LinearQuester : public Errand {
public:
    using Errand::Errand;

    Deed Pursue() override { return Press("LinearQuest/Done/Claim"); }
};

}  // namespace zarv
