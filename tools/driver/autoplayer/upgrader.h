#pragma once

#include "driver/autoplayer/errand.h"

namespace zarv {

/// Buys the cheapest upgrade card whenever the wallet allows.
class Upgrader : public Errand {
public:
    using Errand::Errand;

    Deed UsePanel() override;
    Deed Pursue() override;
};

}  // namespace zarv
