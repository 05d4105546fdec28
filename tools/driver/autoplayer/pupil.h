#pragma once

#include "driver/autoplayer/hunter.h"

namespace zarv {

/// Does as the tutorial says for as long as it says anything: eat, sell, and open the upgrades.
class Pupil : public Errand {
public:
    Pupil(Hands& hands, Hunter& hunter) : Errand(hands), hunter(hunter) {}

    Deed Pursue() override;

private:
    Hunter& hunter;
};

}  // namespace zarv
