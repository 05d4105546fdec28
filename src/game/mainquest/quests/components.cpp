/*
 * Registers the quest components in three groups: the manager with the areas and their camera, the
 * givers with their graphic and extra reward, and the givers' HUD with its canvases.
 */
#include "game/mainquest/quests/components.h"

#include "engine/scene/registry.h"
#include "game/mainquest/quests/quest_area_camera.h"
#include "game/mainquest/quests/quest_extra_reward.h"
#include "game/mainquest/quests/quest_man_basic.h"
#include "game/mainquest/quests/quest_man_hud.h"
#include "game/mainquest/quests/quest_manager.h"
#include "game/mainquest/quests/ui_base_quest.h"

namespace zarv {

void RegisterQuests(Registry& registry) {
    registry.Add<QuestManager, QuestArea, QuestAreaCamera, UIBaseQuest>();
    registry.Add<QuestManBasic, QuestManGraphic, QuestExtraReward>();
    registry.Add<QuestManHUD, QuestManCanvasWorld, QuestManCanvasWorldInfo, QuestManCanvasScreen>();
}

}  // namespace zarv
