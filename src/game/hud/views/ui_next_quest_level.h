#pragma once

#include <optional>
#include <set>

#include "engine/ui/text.h"
#include "game/framework/r_behaviour.h"
#include "game/vocabulary/quest_details.h"

namespace zarv {

/// Fills the empty quest list with the level at which the next giver talks, so that a player who has done every
/// quest on offer knows to grow. Rows and arrows lead whenever a quest runs or a giver is on offer, and then it hides.
class UINextQuestLevel : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("plate", plate)("label", label); }
    void OnCreate() override;
    void OnStart() override { Run(RefreshOnceReady()); }

    /// The level, as shown, of the earliest giver that waits only for the player to grow; none while a quest runs,
    /// a giver or a control panel of the rocket is on offer, or no giver waits.
    static std::optional<int> WaitingLevel();

private:
    void Track(const std::shared_ptr<QuestDetails>& quest, bool isRunning);
    void Refresh();
    /// The givers settle their states in the same frame as the events that announce them.
    Task<> RefreshAfter(double seconds);
    Task<> RefreshOnceReady();

    Ref<Object> plate;
    Ref<Text> label;

    std::set<QuestNameLibrary> listed;
};

}  // namespace zarv
