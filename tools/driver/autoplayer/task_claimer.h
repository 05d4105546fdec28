#pragma once

#include "driver/autoplayer/errand.h"

namespace zarv {

/// Collects finished tasks and full milestones, as a player does when the task button shows its badge.
class TaskClaimer : public Errand {
public:
    using Errand::Errand;

    Deed UsePanel() override;
    Deed Pursue() override;

private:
    /// After a look that found nothing to take, it lets the panel be for a while.
    double restUntil = 0;
};

}  // namespace zarv
