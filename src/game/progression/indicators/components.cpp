/*
 * Hands the component types of the indicators to the scene registry in one call. It holds no state
 * of its own.
 */
#include "game/progression/indicators/components.h"

#include "engine/scene/registry.h"
#include "game/progression/indicators/arrow_ring.h"
#include "game/progression/indicators/base_indicator.h"
#include "game/progression/indicators/base_indicator_items.h"
#include "game/progression/indicators/player_rider.h"
#include "game/progression/indicators/puzzle_indicator_item.h"
#include "game/progression/indicators/quest_area_indicator_item.h"
#include "game/progression/indicators/quest_indicator_controller.h"
#include "game/progression/indicators/quest_indicator_items.h"
#include "game/progression/indicators/world_hud_positioner.h"

namespace zarv {

// Shared bases such as `IndicatorManager` and `BaseIndicatorItem` are not listed: the one has a
// protected constructor and the other a pure virtual method, so neither can be created by itself.
void RegisterIndicators(Registry& registry) {
    registry.Add<PlayerRider, ArrowRing, ArrowBadge, Pulse, BaseIndicator, WorldHUDPositioner>();
    registry.Add<QuestIndicatorController, QuestIndicator, QuestManCollection, ControlPanelCollection>();
    // The manager and the graphic add nothing to their bases, but they are types of their own, so
    // that `Construct` of a base item accepts only the manager of its own family.
    registry.Add<BaseIndicatorManager, BaseIndicatorGraphic, CoralSeaBaseIndicator, DeepSeaBaseIndicatorItem>();
    registry.Add<PuzzleIndicatorManager, PuzzleIndicatorGraphic, PuzzleIndicatorItem>();
    registry.Add<QuestIndicatorManager, QuestIndicatorGraphic, QuestManIndicatorItem, SpawnerIndicatorItem>();
    registry.Add<NemoIndicatorItem, NemoCinematicIndicatorItem, NemoCompositeIndicatorItem, RizidIndicatorItem>();
    registry.Add<SeismographIndicatorItem, SubmarineCompleteIndicatorItem, SubmarineIndicatorItem>();
    registry.Add<QuestAreaIndicatorItem>();
}

}  // namespace zarv
