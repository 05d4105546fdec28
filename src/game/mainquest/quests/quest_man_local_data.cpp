/*
 * Describes the details, hud, graphic and interaction as fields; the settings, area and state are
 * not among them.
 */
#include "game/mainquest/quests/quest_man_local_data.h"

#include "game/buildings/frame/base_interaction.h"
#include "game/mainquest/quests/quest_man_hud.h"

namespace zarv {

void QuestManLocalData::Describe(Fields& fields) {
    fields("details", details)("hud", hud)("graphic", graphic)("interaction", interaction);
}

}  // namespace zarv
