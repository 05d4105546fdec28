#pragma once

#include "game/mainquest/rocket/rocket_controller.h"
#include "support/quest_test.h"

namespace zarv {

/// The shipped game past its tutorial. It warps about the shipyard, and works the control panels by touch.
class RocketTest : public QuestTest {
protected:
    static RocketController& Rocket() { return *RocketController::Instance(); }
    static ControlPanelController& Panel(int position = 0) { return *Rocket().Panels().at(position); }
    static const ControlPanelLocalData& Rudder() { return Panel().LocalData(); }
    /// The object of that name below the site's root.
    static Object& PartOf(const Component& site, std::string_view name);

    /// Starts with that many of the rudder's sub-quests saved as claimed.
    void StartAtSubQuest(int index);
    /// Arrives anew, and so hands in what it carries.
    void VisitPanel(int position = 0);
    void OpenRepairPanel(int position = 0);
    /// Brings the item of the rudder's running sub-quest and claims it, which leaves the reward's pop-up open.
    void Claim();
    /// Starts with the rudder's countdown just begun, and an empty wallet.
    void StartRepairing();
};

}  // namespace zarv
