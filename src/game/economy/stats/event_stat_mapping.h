#pragma once

#include "game/framework/r_behaviour.h"
#include "game/persistence/repositories/r_data_event_upgrade.h"

namespace zarv {

/// Applies and saves the permanent bonuses that control panels, milestones and tasks grant. They all add up.
class EventStatMapping : public RBehaviour {
public:
    void Construct(RDataEventUpgrade& repository);

    const StatEventDataList& StatEvents() const { return *eventUpgrades->GetStatDataEventList(); }

private:
    void Grant(const StatEventData& bonus);
    void Apply(const StatEventData& bonus);

    Ref<RDataEventUpgrade> eventUpgrades;
    int count = 0;
};

}  // namespace zarv
