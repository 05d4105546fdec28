/*
 * Spawns a small board from JSON, sets the number of seated slots and reads which child objects
 * are active. For a slot below the count the glow and the open model go on while the closed model
 * and its border go off.
 */
#include "game/puzzles/pieces/physical_slot_graphics.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

using PhysicalSlotsTest = EngineTest;

TEST_F(PhysicalSlotsTest, SeatedSlotsOpenUpToTheCountAndACountPastTheListsStopsAtTheirEnd) {
    // The component's lists refer to the children by name. The border list is one shorter than the
    // others, so each list needs its own bound.
    Object& board = Spawn(R"({ "name": "Board",
        "components": { "PhysicalPuzzleSlotGrapics": { "slotParticles": ["Glow0", "Glow1"], "slotOpenModels": ["Open0", "Open1"],
                                                       "slotCloseModels": ["Shut0", "Shut1"], "slotCloseBorderModels": ["Rim0"] } },
        "children": [{ "name": "Glow0", "active": false }, { "name": "Glow1", "active": false },
                     { "name": "Open0", "active": false }, { "name": "Open1", "active": false },
                     { "name": "Shut0" }, { "name": "Shut1" }, { "name": "Rim0" }] })");
    auto active = [&](std::string_view name) {
        return board.GetTransform().FindDescendant(name)->GetObject().ActiveSelf();
    };
    auto& graphics = board.Require<PhysicalPuzzleSlotGrapics>();

    // A count of 1 covers index 0 alone, so the second slot keeps its spawned look.
    graphics.SetParticles(1);
    EXPECT_TRUE(active("Glow0") && active("Open0"));
    EXPECT_FALSE(active("Shut0") || active("Rim0"));
    EXPECT_FALSE(active("Glow1") || active("Open1"));
    EXPECT_TRUE(active("Shut1"));

    // A saved count has no upper bound: one above every list touches each list to its end and no further.
    graphics.SetParticles(5);
    // The count of 5 meets lists of two and one entries.
    EXPECT_TRUE(active("Glow1") && active("Open1"));
    EXPECT_FALSE(active("Shut1"));
}

}  // namespace
}  // namespace zarv
