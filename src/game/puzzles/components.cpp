/*
 * Lists the puzzle module's types for the registry in one function, with components going through
 * Add and the steps of composite sequences through RegisterNodes.
 */
#include "game/puzzles/components.h"

#include "engine/scene/registry.h"
#include "game/composite/register_nodes.h"
#include "game/puzzles/breakable/breakable_items.h"
#include "game/puzzles/breakable/breakable_puzzle.h"
#include "game/puzzles/breakable/breakable_quest.h"
#include "game/puzzles/breakable/breakable_screens.h"
#include "game/puzzles/core/puzzle.h"
#include "game/puzzles/pieces/physical_balls.h"
#include "game/puzzles/pieces/physical_slot_graphics.h"
#include "game/puzzles/pieces/puzzle_building.h"
#include "game/puzzles/pieces/puzzle_carrying.h"
#include "game/puzzles/pieces/puzzle_hud_controller.h"
#include "game/puzzles/pieces/puzzle_piece_base.h"
#include "game/puzzles/pieces/puzzle_slots.h"
#include "game/puzzles/pieces/puzzle_spawner.h"

namespace zarv {

void RegisterPuzzles(Registry& registry) {
    // The concrete puzzles are listed, while the PuzzleCore logic that they share has no entry of
    // its own.
    registry.Add<BottlePuzzle, EnergyPuzzle, ShellPuzzle, TravelPuzzle, PhysicalPuzzle>();
    registry.Add<PuzzleConditionHandler>();
    // These two are run as steps of a sequence, one to set a puzzle's state and one to pay out
    // rewards, which is why they take the node path.
    RegisterNodes<PuzzleStateChangeComposite, PuzzleRewardComposite>(registry);
    registry.Add<UIPuzzleGrid, PuzzleHUDSettings, PuzzleHUDControllerBase, PhysicalPuzzleSlotGrapics>();
    registry.Add<PuzzlePieceJigsaw, PuzzlePiecePhysical, PuzzlePieceSlotData, PuzzlePieceSlotTrigger>();
    registry.Add<BottlePuzzlePieceSlotController, EnergyPuzzlePieceSlotController, ShellPuzzlePieceSlotController>();
    registry.Add<TravelPuzzlePieceSlotController, PhysicalPuzzlePieceSlotController>();
    registry.Add<PuzzleDetector, TentaclePuzzleController>();
    registry.Add<PuzzleSpawnerBottle, PuzzleSpawnerEnergy, PuzzleSpawnerShell, PuzzleSpawnerTravel>();
    registry.Add<PuzzleSpawnerPhysical>();
    // The chest's types start here: the puzzle itself, then its pieces, quest, spawner and
    // screens. The interface IBreakablePuzzleUI is left out because it is abstract; the timer,
    // complete button and progress classes that implement it are entered instead.
    registry.Add<BreakablePuzzle, BreakablePuzzleChestGraphic, BreakablePuzzleStateListener>();
    registry.Add<BreakablePuzzlePieceSlotController, BreakableQuestItem, BreakablePuzzlePiece>();
    registry.Add<BreakablePuzzleQuest, BreakableQuestPuzzleSpawner, BreakablePuzzleClaimButton>();
    registry.Add<BreakablePuzzleResetTimerUI, BreakablePuzzleWorldHUD, BreakableQuestCloser, BreakableQuestOpener>();
    registry.Add<BreakableQuestCompleteButton, UIBPuzzleProgress>();
    // The chest's own sequence steps, kept apart from its components because they too are
    // registered as nodes.
    RegisterNodes<KeyFlyToChest, KeyRotate, KeyChangeParentToTarget, BreakableCompleteEvent>(registry);
    RegisterNodes<BreakablePuzzleStateChanger>(registry);
    registry.Add<UICompleteButton, PuzzleActivator, CurrencyPuzzleBuilding>();
    registry.Add<PhysicalFakeBallSpawn, PhysicalBallNudge, PuzzleObstacleMovement>();
}

}  // namespace zarv
