#pragma once

#include "driver/autoplayer/errand.h"

namespace zarv {

/// Takes on the Deep Sea's bosses once it is strong enough to catch them: it weakens the hunt's boss at the lodge
/// with whatever it can buy there, swims to a boss and lets its tentacles hold on, and keeps away while it is weak.
class BossHunter : public Errand {
public:
    using Errand::Errand;

    Deed UsePanel() override;
    Deed Pursue() override;

private:
    Deed Weaken();
    Deed Fight();
};

}  // namespace zarv
