#pragma once

#include "game/framework/r_behaviour.h"
#include "game/mainquest/rocket/control_panel_local_data.h"
#include "game/vocabulary/quest_data.h"

namespace zarv {

/// Saves a control panel's chain of sub-quests as one record, that of the current one, and rebuilds the chain from it.
class ControlPanelHandler : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("panelName", panelName)("tBase", tBase); }

    void Initialise(ControlPanelLocalData& data) { _localData = &data; }
    /// Also puts a sub-quest that was running back on the list of active quests.
    void InitialiseDatas();
    void SetSerialQuestData() const;

    /// The key of the panel's countdown, and its name in analytics.
    const std::string& PanelName() const { return panelName; }
    /// A name that is not known is the rudder's.
    Enums::ControlPanel GetPanelEnum() const;

private:
    std::shared_ptr<SerialQuestData> GetSerialQuestData() const;
    void Resume(const std::shared_ptr<QuestDetails>& quest, const QuestDetailData& saved);

    std::string panelName;
    /// Where the indicators point while no special enemy is marked.
    Ref<QuestTransform> tBase;

    ControlPanelLocalData* _localData = nullptr;
};

}  // namespace zarv
