/*
 * Adds the guidance components to the registry it is given: line drawers, the tapping hand, hint
 * areas and the hint actions. HintAction is abstract and so is not among them.
 */
#include "game/progression/guidance/components.h"

#include "engine/scene/registry.h"
#include "game/progression/guidance/draw_line_to_target.h"
#include "game/progression/guidance/hand_click.h"
#include "game/progression/guidance/hint_area.h"
#include "game/progression/guidance/quest_hint_actions.h"
#include "game/progression/guidance/two_point_line_drawer.h"

namespace zarv {

void RegisterGuidance(Registry& registry) {
    registry.Add<TwoPointLineDrawer, DrawLineToTarget, HandClick>();
    // HintCameraTimerAction answers no goal by itself, so one placed as it is runs only when
    // something calls Activate, as a HintArea does.
    registry.Add<HintArea, QuestManHintArea, HintCameraAction, HintCameraToggleAction, HintCameraTimerAction>();
    registry.Add<BaseHintCameraAction, BMarketHintCameraAction, CubShopHintCameraAction, NemoHintCameraAction>();
    registry.Add<FarmHintCameraAction, ControlPanelHintCameraAction, QuestManHintCameraAction>();
    registry.Add<SpawnerCameraHintAction, CurrencyHintCameraAction, CatchFishHintCameraAction>();
    registry.Add<PlayerUpgradeHintCameraAction>();
}

}  // namespace zarv
