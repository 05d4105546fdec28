/*
 * Binds configuration and scene fields to the names under which they are described.
 */
#include "game/mainquest/rocket/control_panel_local_data.h"

#include "game/buildings/frame/base_interaction.h"
#include "game/mainquest/rocket/control_panel_graphic.h"
#include "game/mainquest/rocket/control_panel_hud.h"

namespace zarv {

void ControlPanelConfigs::Describe(Fields& fields) {
    fields("title", title)("description", description)("reward", reward);
    fields("requiredLevel", requiredLevel)("mapLevel", mapLevel);
    fields("skipCurrencies", skipCurrencies)("repairCurrencies", repairCurrencies)("quests", quests);
}

// The saved flags, the sub-quest progress and the events are not bound here; they get their
// contents at run time.
void ControlPanelLocalData::Describe(Fields& fields) {
    fields("configs", configs)("hud", hud)("camera", camera)("graphic", graphic)("interaction", interaction);
}

}  // namespace zarv
